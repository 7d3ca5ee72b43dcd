// Which keys the keyboard hook holds for the program's answer, and what a posted key carries.
#include "hookdll/KeyDelivery.h"

#include "engine/HookEventRouting.h"

#include <gtest/gtest.h>

namespace {

// Each row fills in the facts of one key and compares the one answer DecideKeyDelivery gives. The
// Pass rows for the program's own input, a disabled hook, a missing window and a release start
// from 'Q' with waitEveryKey and listed both set, so they also prove that these reasons win over
// the ones for waiting.
TEST(KeyDeliveryTest, OnlyKeysThatMayBeSwallowedWaitForTheAnswer)
{
    struct Case {
        const char* what;
        KeyDeliveryFacts facts;
        KeyDelivery expected;
    };
    // Gives a key the hook could act on: hook enabled, main window there. Fields not assigned here
    // keep their initial values, and the rows count on those meaning a press without modifiers,
    // outside recording.
    auto key = [](UINT vk, bool waitEveryKey, bool listed) {
        KeyDeliveryFacts facts;
        facts.enabled = facts.hasWindow = true;
        facts.vk = vk;
        facts.waitEveryKey = waitEveryKey;
        facts.listed = listed;
        return facts;
    };
    // Takes the facts by value, so a row alters its own copy, and hands the copy back so that the
    // whole row stays one expression.
    auto with = [](KeyDeliveryFacts facts, auto change) {
        change(facts);
        return facts;
    };
    // The rows with keepTypeAhead also set waitEveryKey, so a key that is not kept falls back to
    // Send, not Post. 'B' with modifiers 1 (Shift) is kept, while with modifiers 2 (Ctrl) it is
    // sent.
    const Case cases[] = {
        {"a plain letter", key('A', false, false), KeyDelivery::Post},
        {"a listed key shortcut", key('Q', false, true), KeyDelivery::Send},
        {"every key waits (recording, QuickList, chooser)", key('A', true, false), KeyDelivery::Send},
        {"Enter may end a pause", key(VK_RETURN, false, false), KeyDelivery::Send},
        {"Ctrl+Break halts a playback", key(VK_CANCEL, false, false), KeyDelivery::Send},
        {"a window of the program in front",
         with(key('S', false, false), [](auto& f) { f.ownWindowInFront = true; }), KeyDelivery::Send},
        {"the program's own input", with(key('Q', true, true), [](auto& f) { f.ownInput = true; }),
         KeyDelivery::Pass},
        {"hook disabled", with(key('Q', true, true), [](auto& f) { f.enabled = false; }), KeyDelivery::Pass},
        {"no main window", with(key('Q', true, true), [](auto& f) { f.hasWindow = false; }), KeyDelivery::Pass},
        {"a release, not recording", with(key('Q', true, true), [](auto& f) { f.up = true; }), KeyDelivery::Pass},
        {"a release while recording",
         with(key('A', false, false), [](auto& f) { f.up = f.recording = true; }), KeyDelivery::Send},
        // A QuickList or the chooser is coming up: typing keys are kept for it, the rest waits.
        {"a letter for a window coming up", with(key('B', true, false), [](auto& f) { f.keepTypeAhead = true; }),
         KeyDelivery::Keep},
        {"Shift+letter for it", with(key('B', true, false), [](auto& f) { f.keepTypeAhead = true; f.modifiers = 1; }),
         KeyDelivery::Keep},
        {"Enter for it", with(key(VK_RETURN, true, false), [](auto& f) { f.keepTypeAhead = true; }),
         KeyDelivery::Keep},
        {"a Ctrl chord is no typing", with(key('B', true, false), [](auto& f) { f.keepTypeAhead = true; f.modifiers = 2; }),
         KeyDelivery::Send},
        {"Shift itself", with(key(VK_SHIFT, true, false), [](auto& f) { f.keepTypeAhead = true; }), KeyDelivery::Send},
        {"Ctrl+Break", with(key(VK_CANCEL, true, false), [](auto& f) { f.keepTypeAhead = true; f.modifiers = 2; }),
         KeyDelivery::Send},
        {"a function key", with(key(VK_F5, true, false), [](auto& f) { f.keepTypeAhead = true; }), KeyDelivery::Send},
        {"the release of a kept key", with(key('B', true, false), [](auto& f) { f.keepTypeAhead = f.up = true; }),
         KeyDelivery::Pass},
        {"the program's own input", with(key('B', true, false), [](auto& f) { f.keepTypeAhead = f.ownInput = true; }),
         KeyDelivery::Pass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, DecideKeyDelivery(c.facts)) << c.what;
}

// The hook and the program each work out a key's code on their own. If the two differed for some
// key, the hook would look up another code than the one the program listed.
TEST(KeyDeliveryTest, TheHooksCodeIsTheProgramsCodeAndEveryCodeHasItsOwnBit)
{
    struct Case {
        UINT vk;
        bool extended;
        int modifiers;
    };
    // The rows mix plain and extended keys, no modifier up to all three at once, and a virtual key
    // near the top of the byte range.
    const Case cases[] = {
        {'A', false, 0}, {'Q', false, ModCtrl | ModAlt}, {VK_RETURN, false, 0}, {VK_RETURN, true, ModShift},
        {VK_F12, false, ModShift | ModCtrl | ModAlt}, {VK_PRIOR, true, ModCtrl}, {0xFE, false, 0},
    };
    for (const Case& c : cases) {
        DWORD code = KeyWaitCode(c.vk, c.extended, c.modifiers);
        // One side takes the extended state as a bool, the other as the flag bit of a key message,
        // hence the conversion.
        EXPECT_EQ(PressedKeyCode(c.vk, c.extended ? kKeyFlagExtended : 0, c.modifiers), code) << c.vk;
        // This must be an ASSERT: a code without a bit gives -1, which would pass the upper bound
        // check below.
        ASSERT_GE(KeyWaitBit(code), 0) << c.vk;
        EXPECT_LT(KeyWaitBit(code), static_cast<int>(kKeyWaitCodes));
    }
    // The two Enter keys differ only in the extended state, so the bit number has to depend on it.
    EXPECT_NE(KeyWaitBit(KeyWaitCode(VK_RETURN, false, 0)), KeyWaitBit(KeyWaitCode(VK_RETURN, true, 0)));
    EXPECT_NE(KeyWaitBit(KeyWaitCode('A', false, ModShift)), KeyWaitBit(KeyWaitCode('A', false, ModCtrl)));
    // A code no key gives (modifier bits beyond the three) has no bit: such a key would always wait.
    EXPECT_EQ(-1, KeyWaitBit(0x80041));
    // Only bit 10 is set here: the low byte names no key and the high word, where the modifiers
    // sit, is empty. It has to be turned down as well, not mapped onto the bit of a real key.
    EXPECT_EQ(-1, KeyWaitBit(0x400));
}

TEST(KeyDeliveryTest, ModifiersRideInTheReservedFlagBitsAndLeaveTheOthers)
{
    // A key message's flags with repeat count 1, scan code 0x1E, and the extended, Alt and release
    // bits set. The fields on both sides of the reserved bits are filled, so a modifier spilling
    // over would show. The reserved bits themselves are clear, which the last check in the loop
    // needs.
    const LPARAM plain = 1 | (LPARAM(0x1E) << 16) | kKeyFlagExtended | (LPARAM(1) << 29) | kKeyFlagRelease;
    EXPECT_EQ(-1, CarriedModifiers(plain)) << "a key the hook sent the old way carries nothing";
    // 0 to 7 covers every combination of the three modifier bits. 0 matters most: it must read
    // back as 0, no modifier held, and not as the -1 of flags that carry nothing.
    for (int modifiers = 0; modifiers < 8; ++modifiers) {
        LPARAM carried = CarryModifiers(plain, modifiers);
        EXPECT_EQ(modifiers, CarriedModifiers(carried));
        // Masking the carried bits away must give back the exact flags that went in.
        EXPECT_EQ(plain, carried & ~kKeyFlagCarriedBits);
    }
}

} // namespace
