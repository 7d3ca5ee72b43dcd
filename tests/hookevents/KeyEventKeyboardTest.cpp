#include "engine/HookEventRouting.h"

#include "tests/support/HookFakes.h"

#include <gtest/gtest.h>

namespace {

class KeyEventKeyboardTest : public testing::Test {
protected:
    void SetUp() override { HookFake::Install(); }
    void TearDown() override { HookFake::Remove(); }

    static char Typed(UINT vk, LPARAM flags = 0)
    {
        KeyEventKeyboard keyboard = ReadKeyEventKeyboard(vk, flags);
        return TranslateKey(vk, keyboard.state, g_keyboard.foregroundLayout()).First();
    }
};

TEST_F(KeyEventKeyboardTest, ModifiersComeFromTheHookLibraryNotTheStaleSystemState)
{
    // The system has not seen Shift yet; the hook library has.
    HookFake::keybState = ModShift;
    KeyEventKeyboard keyboard = ReadKeyEventKeyboard('A', 0);
    EXPECT_EQ(keyboard.modifiers, ModShift);
    EXPECT_EQ(Typed('A'), 'A');

    // The other way round: the system still shows a Shift the hook library saw released.
    HookFake::keybState = 0;
    HookFake::systemKeys[VK_SHIFT] = 0x80;
    EXPECT_EQ(ReadKeyEventKeyboard('A', 0).modifiers, 0);
    EXPECT_EQ(Typed('A'), 'a');
}

TEST_F(KeyEventKeyboardTest, ToggleKeyPressCountsAtOnce)
{
    KeyEventKeyboard press = ReadKeyEventKeyboard(VK_CAPITAL, 0);
    EXPECT_EQ(press.state[VK_CAPITAL] & 1, 1);
    // An autorepeat of the held key toggles nothing.
    KeyEventKeyboard repeat = ReadKeyEventKeyboard(VK_CAPITAL, LPARAM(1) << 30);
    EXPECT_EQ(repeat.state[VK_CAPITAL] & 1, 0);

    HookFake::systemKeys[VK_CAPITAL] = 1;
    EXPECT_EQ(Typed('A'), 'A');
}

TEST_F(KeyEventKeyboardTest, KeysWithoutCharactersGiveNone)
{
    KeyEventKeyboard keyboard = ReadKeyEventKeyboard(VK_F5, 0);
    EXPECT_EQ(TranslateKey(VK_F5, keyboard.state, g_keyboard.foregroundLayout()).count, 0);
}

}  // namespace
