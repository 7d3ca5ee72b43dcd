/*
 * Checks both directions between a hotkey code and the text shown for it, and the maps built from
 * the key name tables. The fixture swaps the keyboard state and layout calls for fixed answers, so
 * results don't depend on the machine's own Num Lock or input language. Fixed cases pin the exact
 * wording, and the round-trip tests then feed the text of a code back through the parser. The
 * seams are global, so TearDown resets them before another test runs.
 */
#include "model/HotkeyText.h"

#include "platform/Seams.h"

#include <gtest/gtest.h>

namespace {

bool g_numLockOn = false;

BOOL FakeKeyboardState(BYTE* state)
{
    for (int i = 0; i < 256; ++i)
        state[i] = 0;
    // Windows reports a toggle key's on state in the low bit, and a held key in the high bit. The
    // value 1 therefore means Num Lock is lit but not pressed.
    state[VK_NUMLOCK] = g_numLockOn ? 1 : 0;
    return TRUE;
}

// A US layout in front, and Num Lock as the test says.
class HotkeyTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_numLockOn = false;
        g_keyboard.getKeyboardState = FakeKeyboardState;
        g_keyboard.foregroundLayout = []() -> HKL { return LoadKeyboardLayoutA("00000409", 0); };
    }
    void TearDown() override { ResetSeams(); }
};

constexpr DWORD kAllFlags = HotkeyCtrl | HotkeyAlt | HotkeyExt | HotkeyShift;

struct ToTextCase {
    HotkeyCode code;
    bool numLock;
    const char* text;
};

TEST_F(HotkeyTextTest, CodesReadAsTheUserSeesThem)
{
    // Windows turns some keys into others, and the text has to undo that. Ctrl + Break arrives as
    // VK_CANCEL and Ctrl + Num Lock as VK_PAUSE. With Num Lock on, Shift + keypad 9 arrives as
    // VK_PRIOR, so that code reads "Num 9" only when both Shift and Num Lock are present.
    const ToTextCase cases[] = {
        {0, false, "None"},
        {MakeHotkey(HotkeyCtrl, 'A'), false, "Ctrl + A"},
        {MakeHotkey(kAllFlags, VK_F10), false, "Ctrl + Alt + Ext + Shift + F10"},
        {MakeHotkey(HotkeyAlt | HotkeyShift, '1'), false, "Alt + Shift + 1"},
        {MakeHotkey(HotkeyCtrl, VK_CANCEL), false, "Ctrl + Pause"},
        {MakeHotkey(HotkeyCtrl, VK_PAUSE), false, "Ctrl + Num Lock"},
        {MakeHotkey(0, VK_PAUSE), false, "Pause"},
        {MakeHotkey(HotkeyShift, VK_PRIOR), true, "Shift + Num 9"},
        {MakeHotkey(HotkeyShift, VK_PRIOR), false, "Shift + Page Up"},
        {MakeHotkey(HotkeyShift, VK_DOWN), true, "Shift + Num 2"},
        {MakeHotkey(HotkeyShift, VK_CLEAR), true, "Shift + Num 5"},
        {MakeHotkey(0, VK_PRIOR), true, "Page Up"},
        {MakeHotkey(HotkeyShift, '7'), false, "Shift + 7"},
        {MakeHotkey(0, VK_TAB), false, "\t"},
        {MakeHotkey(HotkeyCtrl, VK_RETURN), false, "Ctrl + \r"},
        {MakeHotkey(0, VK_SPACE), false, " "},
        {MakeHotkey(HotkeyCtrl, VK_SHIFT), false, "Ctrl + "},   // no character in the layout
    };
    for (const ToTextCase& c : cases) {
        g_numLockOn = c.numLock;
        EXPECT_STREQ(HotkeyToText(c.code), c.text) << std::hex << c.code;
        EXPECT_STREQ(GetHotkeyText(c.code), c.text) << std::hex << c.code;
    }
}

struct FromTextCase {
    const char* text;
    HotkeyCode code;
};

TEST_F(HotkeyTextTest, TextsParseBackToCodes)
{
    // A plus sign or a space can be the key itself and not a separator. In "Ctrl + Num +" the last
    // plus belongs to the key name, and in "Ctrl +  " the one space left after "Ctrl + " is the
    // key. The plain numbers are virtual-key codes.
    const FromTextCase cases[] = {
        {"None", 0},
        {"", 0},
        {"A", 'A'},
        {"Shift + 7", MakeHotkey(HotkeyShift, '7')},
        {"Ctrl + F10", MakeHotkey(HotkeyCtrl, VK_F10)},
        {"Left Win", 91},
        {"Right Win", 92},
        {"Page Up", 33},
        {"Num Lock", 144},
        {"Ctrl + Num +", MakeHotkey(HotkeyCtrl, VK_ADD)},
        {"Ctrl + Alt + Ext + Shift + F1", MakeHotkey(kAllFlags, VK_F1)},
        {"Ctrl +  ", MakeHotkey(HotkeyCtrl, VK_SPACE)},
        {"whatever", 'w'},   // not a shortcut text: the first character still gives a key
    };
    for (const FromTextCase& c : cases)
        EXPECT_EQ(HotkeyFromText(c.text), c.code) << c.text;
}

TEST_F(HotkeyTextTest, EveryNamedKeyRoundTripsWithEachModifierSet)
{
    const DWORD modifierSets[] = {0, HotkeyCtrl, HotkeyAlt, HotkeyExt, HotkeyShift, kAllFlags};
    for (const HotkeyNameRow& row : HotkeyNameTable) {
        for (DWORD flags : modifierSets) {
            // Ctrl with Pause is shown as the Num Lock the user pressed, and reads back so.
            if ((flags & HotkeyCtrl) && row.key == VK_PAUSE)
                continue;
            HotkeyCode code = MakeHotkey(flags, row.key);
            EXPECT_EQ(HotkeyFromText(HotkeyToText(code)), code) << row.name << " flags " << flags;
        }
    }
}

TEST_F(HotkeyTextTest, LettersAndDigitsRoundTrip)
{
    for (WORD key = '0'; key <= 'Z'; ++key) {
        // The range from '0' (48) to 'Z' (90) also holds 58 to 64, which are neither digits nor
        // letters.
        if (key > '9' && key < 'A')
            continue;
        HotkeyCode code = MakeHotkey(HotkeyCtrl | HotkeyShift, key);
        EXPECT_EQ(HotkeyFromText(HotkeyToText(code)), code) << key;
    }
}

TEST_F(HotkeyTextTest, MapsHoldBothTables)
{
    BuildKeyNameMaps();
    BuildKeyNameMaps();   // again: harmless
    // Equal sizes also show that no key occurs twice within a table, since a repeated key would
    // leave the map smaller.
    EXPECT_EQ(HotkeyNameMap.size(), static_cast<size_t>(HotkeyNameTableSize));
    EXPECT_EQ(HotkeyExtraKeyMap.size(), static_cast<size_t>(HotkeyExtraKeyTableSize));
    EXPECT_STREQ(HotkeyExtraKeyMap[HotkeyNumEnterKey], "Num Enter");
    EXPECT_STREQ(HotkeyNameMap[232], "fls_ralt");
}

} // namespace
