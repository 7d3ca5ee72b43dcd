/*
 * Checks, on plain values, the decisions taken for key, mouse, shell and clipboard events: who
 * receives an event, whether it ends a pending wait, what an Alt+keypad run composes and which key
 * codes the hook has to wait for. Most calls are judged by their arguments alone, so the cases sit
 * in tables and a trace or message names the failing row. The Alt+keypad steps differ: they carry
 * an AltKeypadState from key to key, so the order of calls matters and each test starts with a
 * fresh one. Wait and Compose are small adapters that turn readable test input into the full
 * argument lists.
 */
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookEventRouting.h"
#include "hookdll/HookProtocol.h"
#include "engine/ShortcutMatcher.h"
#include "model/Item.h"
#include "model/ItemList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(KeyRouting, ExpandAfterKeyBySettingKeyAndCharacter)
{
    struct Case {
        int setting;
        UINT vk;
        int count;
        char ch;
        bool expected;
    };
    // Setting 0 goes by the key: 'A' yielding a space does not count. Setting 2 goes by the
    // character, so the same VK_OEM_PERIOD passes with '.' and fails with '>'. With a count of 0
    // the character passed along must be ignored, even when it is the right one.
    const Case cases[] = {
        {0, VK_SPACE, 1, ' ', true},
        {0, VK_SPACE, 0, '\0', true},  // the space bar counts whatever it produces
        {0, 'A', 1, ' ', false},
        {1, VK_TAB, 1, '\t', true},
        {1, VK_SPACE, 1, ' ', false},
        {2, VK_OEM_PERIOD, 1, '.', true},
        {2, VK_OEM_PERIOD, 1, '>', false},  // Shift held: the key gives ">"
        {2, VK_DECIMAL, 1, '.', true},      // the character decides, not the key
        {2, VK_OEM_PERIOD, 0, '.', false},  // no character produced
        {3, VK_OEM_COMMA, 1, ',', true},
        {4, VK_OEM_1, 1, ';', true},
        {4, VK_OEM_1, 1, ':', false},
        {5, VK_SPACE, 1, ' ', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " vk " << c.vk << " char " << c.ch);
        EXPECT_EQ(IsExpandAfterKey(c.setting, c.vk, c.count, c.ch), c.expected);
    }
}

TEST(KeyRouting, StateDecidesWhoGetsTheKey)
{
    EXPECT_EQ(RouteKeyByState(StateActive), KeyRoute::Matcher);
    EXPECT_EQ(RouteKeyByState(StatePlaying), KeyRoute::Halt);
    EXPECT_EQ(RouteKeyByState(StateRecording), KeyRoute::Recorder);
    // These states route the key nowhere. The state is streamed into the message because a failure
    // inside the loop would not otherwise tell which one broke.
    for (int state : {StateBusy, StateDialog, StateQuickList, StatePaused})
        EXPECT_EQ(RouteKeyByState(state), KeyRoute::None) << state;
}

// The low word holds the key and the modifiers start at bit 16. Ctrl with Alt gives 6, so 'A'
// (0x41) becomes 0x60041. Keypad Enter is 0x0D plus 0x100, and Shift adds 0x10000, which makes
// 0x1010D.
TEST(KeyRouting, PressedCodeCarriesModifiersAndTheKeypadEnter)
{
    EXPECT_EQ(PressedKeyCode('A', 0, ModCtrl | ModAlt), 0x60041u);
    EXPECT_EQ(PressedKeyCode(VK_RETURN, 0, 0), 0x0Du);
    EXPECT_EQ(PressedKeyCode(VK_RETURN, kKeyFlagExtended, ModShift), 0x1010Du);
    EXPECT_EQ(EffectiveKey(VK_RETURN, kKeyFlagExtended), kKeypadEnter);
    // The extended bit changes the code of Enter but not of Page Up, so the keypad and the
    // separate navigation key share one code here.
    EXPECT_EQ(EffectiveKey(VK_PRIOR, kKeyFlagExtended), UINT(VK_PRIOR));
}

// A small table of its own keeps the tag tests independent of the program's full key list. The
// 0x10D entry is what lets keypad Enter have a tag apart from "enter".
const KeyEntry kKeyNames[] = {
    {VK_RETURN, "enter", 0, 1}, {VK_ESCAPE, "esc", 0, 1}, {VK_TAB, "tab", 0, 1}, {0x10D, "numpadenter", 0, 1}};

// The length of chars becomes the character count and its first byte the character. An empty
// string therefore stands for a key that types nothing, such as F5: count 0 and character '\0'.
KeyWaitOutcome Wait(int waitState, const char* text, UINT vk, const char* chars, const char* keyText,
                    bool continueSet = false, LPARAM flags = 0)
{
    int count = static_cast<int>(strlen(chars));
    return DecideKeyWait(waitState, continueSet, text, vk, flags, count, chars[0], keyText, kKeyNames);
}

TEST(KeyRouting, KeyWaitsTable)
{
    struct Case {
        int waitState;
        const char* text;
        UINT vk;
        const char* chars;
        const char* keyText;
        KeyWaitOutcome expected;
    };
    // A tag must be taken as a whole: "<esc>x" accepts x but not s, although "esc" contains that
    // letter. Ctrl+Q types the control character 0x11, so it can match only through its key text.
    // The last two rows repeat an input that would satisfy WaitKey, to show that the wait state is
    // checked as well.
    const Case cases[] = {
        // <pause>: either Enter continues and is swallowed; another printable key goes on
        {WaitEnter, "", VK_RETURN, "\r", "Enter", KeyWaitOutcome::EnterSwallowed},
        {WaitEnter, "", VK_RETURN, "\r", "Ext + Enter", KeyWaitOutcome::EnterSwallowed},
        {WaitEnter, "", 'X', "x", "X", KeyWaitOutcome::OtherKeyInPause},
        {WaitEnter, "", VK_F5, "", "F5", KeyWaitOutcome::None},
        // <waitfor> KEY: key tags, characters, key texts
        {WaitKey, "<enter>", VK_RETURN, "\r", "Enter", KeyWaitOutcome::Satisfied},
        {WaitKey, "<enter>", 'E', "e", "E", KeyWaitOutcome::None},
        {WaitKey, "<esc>x", 'X', "x", "X", KeyWaitOutcome::Satisfied},
        {WaitKey, "<esc>x", 'S', "s", "S", KeyWaitOutcome::None},
        {WaitKey, "F5", VK_F5, "", "F5", KeyWaitOutcome::Satisfied},
        {WaitKey, "F5", VK_F6, "", "F6", KeyWaitOutcome::None},
        {WaitKey, "Ctrl + Q", 'Q', "\x11", "Ctrl + Q", KeyWaitOutcome::Satisfied},
        {WaitKey, "ctrl + q", 'Q', "\x11", "Ctrl + Q", KeyWaitOutcome::None},  // key texts are case-sensitive
        {WaitNone, "x", 'X', "x", "X", KeyWaitOutcome::None},
        {WaitLeftClick, "x", 'X', "x", "X", KeyWaitOutcome::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wait " << c.waitState << " text " << c.text << " key " << c.keyText);
        EXPECT_EQ(Wait(c.waitState, c.text, c.vk, c.chars, c.keyText), c.expected);
    }
}

// The relation is one-way. With the extended flag Enter satisfies both tags, while the main Enter,
// sent without the flag, does not satisfy "<numpadenter>".
TEST(KeyRouting, KeypadEnterAnswersToItsOwnTagAndToEnter)
{
    EXPECT_EQ(Wait(WaitKey, "<numpadenter>", VK_RETURN, "\r", "Ext + Enter", false, kKeyFlagExtended),
              KeyWaitOutcome::Satisfied);
    EXPECT_EQ(Wait(WaitKey, "<enter>", VK_RETURN, "\r", "Ext + Enter", false, kKeyFlagExtended),
              KeyWaitOutcome::Satisfied);
    EXPECT_EQ(Wait(WaitKey, "<numpadenter>", VK_RETURN, "\r", "Enter"), KeyWaitOutcome::None);
}

// The same key and text satisfy the wait when continueSet is false, so the flag alone makes the
// difference here.
TEST(KeyRouting, KeyWaitAlreadyMetIsNotServedAgain)
{
    EXPECT_EQ(Wait(WaitKey, "x", 'X', "x", "X", true), KeyWaitOutcome::None);
}

// Client-area and title-bar (NC) messages count alike. Each button is also tried against another
// button's wait, so a function that accepted every release would fail.
TEST(KeyRouting, ClickWaitsTakeTheReleasesAndDoubleClicksOfTheirButton)
{
    const UINT left[] = {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK};
    const UINT middle[] = {WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK};
    const UINT right[] = {WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK};
    for (UINT message : left) {
        EXPECT_TRUE(ClickSatisfiesWait(WaitLeftClick, message)) << message;
        EXPECT_FALSE(ClickSatisfiesWait(WaitRightClick, message)) << message;
    }
    for (UINT message : middle) {
        EXPECT_TRUE(ClickSatisfiesWait(WaitMiddleClick, message)) << message;
        EXPECT_FALSE(ClickSatisfiesWait(WaitLeftClick, message)) << message;
    }
    for (UINT message : right) {
        EXPECT_TRUE(ClickSatisfiesWait(WaitRightClick, message)) << message;
        EXPECT_FALSE(ClickSatisfiesWait(WaitMiddleClick, message)) << message;
    }
    // A press or a move leaves the wait open; the click counts once the button comes up.
    for (UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_NCLBUTTONDOWN})
        EXPECT_FALSE(ClickSatisfiesWait(WaitLeftClick, message)) << message;
    EXPECT_FALSE(ClickSatisfiesWait(WaitKey, WM_LBUTTONUP));
}

// The second argument matters in the active and quick list states, but recording ignores it and
// needs the third instead. A pending wait also keeps the mouse from the recorder, as the WaitEnter
// line shows.
TEST(KeyRouting, MouseRouteByStateActivationAndRecording)
{
    EXPECT_EQ(RouteMouseByState(StateActive, true, false, WaitNone), MouseRoute::Gesture);
    EXPECT_EQ(RouteMouseByState(StateActive, false, false, WaitNone), MouseRoute::None);
    EXPECT_EQ(RouteMouseByState(StateQuickList, true, false, WaitNone), MouseRoute::GestureQuickList);
    EXPECT_EQ(RouteMouseByState(StateQuickList, false, false, WaitNone), MouseRoute::None);
    EXPECT_EQ(RouteMouseByState(StateRecording, true, true, WaitNone), MouseRoute::Recorder);
    EXPECT_EQ(RouteMouseByState(StateRecording, false, true, WaitNone), MouseRoute::Recorder);
    EXPECT_EQ(RouteMouseByState(StateRecording, true, false, WaitNone), MouseRoute::None);
    EXPECT_EQ(RouteMouseByState(StateRecording, true, true, WaitEnter), MouseRoute::None);
    for (int state : {StateBusy, StateDialog, StatePlaying, StatePaused})
        EXPECT_EQ(RouteMouseByState(state, true, true, WaitNone), MouseRoute::None) << state;
}

TEST(KeyRouting, ShellEventsServeTheWindowWaits)
{
    struct Case {
        int kind;
        int waitState;
        bool matches;
        bool expected;
    };
    // Kind 1 serves the open wait, 2 the close wait and 4 both activation waits.
    // WaitWindowInactive reads the match the other way round: activating a window that does not
    // match is what ends it. The final row has that same false match but a key wait, so it must
    // stay unserved.
    const Case cases[] = {
        {1, WaitWindowOpen, true, true},       {1, WaitWindowOpen, false, false},
        {1, WaitWindowClose, true, false},     {2, WaitWindowClose, true, true},
        {2, WaitWindowClose, false, false},    {2, WaitWindowOpen, true, false},
        {4, WaitWindowActive, true, true},     {4, WaitWindowActive, false, false},
        {4, WaitWindowInactive, false, true},  {4, WaitWindowInactive, true, false},
        {1, WaitWindowActive, true, false},    {4, WaitNone, true, false},
        {4, WaitKey, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " wait " << c.waitState << " match " << c.matches);
        EXPECT_EQ(ShellEventSatisfiesWait(c.kind, c.waitState, c.matches), c.expected);
    }
}

TEST(KeyRouting, ClipboardSetWaitEndsOnlyAfterAChangeWasSeen)
{
    // The first line is the one combination that ends the wait. Each following line changes a
    // single argument, so each condition is shown to be needed by itself.
    EXPECT_TRUE(ClipboardSetWaitDone(WaitClipboardSet, true, false));
    EXPECT_FALSE(ClipboardSetWaitDone(WaitClipboardSet, false, false));
    EXPECT_FALSE(ClipboardSetWaitDone(WaitClipboardSet, true, true));
    EXPECT_FALSE(ClipboardSetWaitDone(WaitClipboardEmpty, true, false));
}

// Alt+keypad composition
std::vector<int> Compose(std::initializer_list<UINT> keys, bool numLockOn = true, LPARAM flags = 0)
{
    AltKeypadState state;
    std::vector<int> sent;
    // A step that returns no value is recorded as -2, which keeps it apart from -1, the result for
    // a key that resets the composition.
    for (UINT vk : keys)
        sent.push_back(StepAltKeypad(state, vk, flags, ModAlt, numLockOn, false).value_or(-2));
    return sent;
}

TEST(AltKeypad, LeadingZeroComposesAnsiOtherwiseCodePage437)
{
    // Each step returns the character for the digits so far, not just the last one. The leading 0
    // adds nothing to the number but selects ANSI, so 233 is passed through unmapped.
    EXPECT_EQ(Compose({VK_NUMPAD0, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD3}), (std::vector<int>{0, 2, 23, 233}));
    // 130 is é in code page 437: mapped to its ANSI code 233
    EXPECT_EQ(Compose({VK_NUMPAD1, VK_NUMPAD3, VK_NUMPAD0}), (std::vector<int>{1, 13, 233}));
    EXPECT_EQ(Compose({VK_NUMPAD6, VK_NUMPAD5}), (std::vector<int>{6, 65}));
}

TEST(AltKeypad, NavigationKeysAreDigitsOnlyWithNumLockOffAndWithoutTheExtendedBit)
{
    // With Num Lock off, Insert is 0, Page Up 9 and Page Down 3, hence 0, 9 and 9 * 10 + 3 = 93.
    EXPECT_EQ(Compose({VK_INSERT, VK_PRIOR, VK_NEXT}, false), (std::vector<int>{0, 9, 93}));
    EXPECT_EQ(KeypadDigit(VK_CLEAR, 0, false), 5);
    EXPECT_EQ(KeypadDigit(VK_HOME, 0, true), -1);
    EXPECT_EQ(KeypadDigit(VK_HOME, kKeyFlagExtended, false), -1);
    // Real numpad codes count even with the extended bit, whereas the digit row above the letters
    // never composes.
    EXPECT_EQ(KeypadDigit(VK_NUMPAD7, kKeyFlagExtended, true), 7);
    EXPECT_EQ(KeypadDigit('7', 0, false), -1);
}

// The leading 0 first switches the composition to ANSI, so finding oem at 1 afterwards proves that
// the reset restores the code page as well as the number. In the second half the key is a valid
// digit and the added Shift alone causes the reset.
TEST(AltKeypad, AnyOtherKeyOrModifierResetsTheComposition)
{
    AltKeypadState state;
    StepAltKeypad(state, VK_NUMPAD0, 0, ModAlt, true, false);
    StepAltKeypad(state, VK_NUMPAD1, 0, ModAlt, true, false);
    EXPECT_EQ(StepAltKeypad(state, 'A', 0, ModAlt, true, false), -1);
    EXPECT_EQ(state.code, 0);
    EXPECT_EQ(state.digits, 0);
    EXPECT_EQ(state.oem, 1);

    StepAltKeypad(state, VK_NUMPAD0, 0, ModAlt, true, false);
    EXPECT_EQ(StepAltKeypad(state, VK_NUMPAD1, 0, ModAlt | ModShift, true, false), -1);
    EXPECT_EQ(state.oem, 1);
}

// The release of 6 gives 6 and the release of 5 gives 65, so the 'A' pressed in between left the
// state untouched.
TEST(AltKeypad, WhileRecordingOnlyReleasesCount)
{
    AltKeypadState state;
    EXPECT_EQ(StepAltKeypad(state, VK_NUMPAD6, 0, ModAlt, true, true), std::nullopt);
    EXPECT_EQ(StepAltKeypad(state, VK_NUMPAD6, kKeyFlagRelease, ModAlt, true, true), 6);
    EXPECT_EQ(StepAltKeypad(state, 'A', 0, ModAlt, true, true), std::nullopt);  // a press resets nothing
    EXPECT_EQ(StepAltKeypad(state, VK_NUMPAD5, kKeyFlagRelease, ModAlt, true, true), 65);
}

TEST(AltKeypad, LongDigitRunsStayWithinACharacter)
{
    // The same value as the unbounded code modulo 256, without ever overflowing.
    AltKeypadState state;
    long long unbounded = 0;
    int sent = 0;
    for (int i = 0; i < 40; ++i) {
        int digit = (i * 7 + 3) % 10;
        sent = *StepAltKeypad(state, VK_NUMPAD0 + digit, 0, ModAlt, true, false);
        // Reducing after every digit gives the same remainder as reducing once at the end. The
        // digits begin 3, 0, 7, 4, so the code runs 3, 30, 307 - 256 = 51, then 514 - 512 = 2.
        unbounded = (unbounded * 10 + digit) % 256;
        EXPECT_GE(sent, 0);
        EXPECT_LE(sent, 255);
    }
    EXPECT_EQ(state.code, unbounded);
    // The run starts with 3 rather than 0, so it stays in code page 437: state.code keeps the raw
    // number and the returned value is its mapped form.
    EXPECT_EQ(sent, OemToAnsi(static_cast<int>(unbounded)));
}

// Pins both ends of the mapping, where an index off by one would show: 126 still maps to itself
// and 127 is the first of these values to change.
TEST(AltKeypad, OemTableEnds)
{
    EXPECT_EQ(OemToAnsi(126), 126);
    EXPECT_EQ(OemToAnsi(127), 166);
    EXPECT_EQ(OemToAnsi(254), 166);
    EXPECT_EQ(OemToAnsi(255), 160);
}

}  // namespace

namespace {

TEST(KeyWaits, KeysAreKeptForAWindowComingUpAndWaitWhereTheProgramMayTakeAny)
{
    struct Case {
        int state;
        bool typeAheadOpen;
        bool holding;
        bool legacyHook;
        int mode;
    };
    // While playing or in the quick list, an open type-ahead keeps keys as long as holding is set
    // and takes every key once it is not. The legacy flag turns the listed mode of the active
    // state into KeyWaitEvery.
    const Case cases[] = {
        {StateActive, false, false, false, KeyWaitListed},    // key shortcuts and hotkeys only
        {StatePlaying, false, false, false, KeyWaitListed},   // a busy playback holds no key
        {StatePlaying, true, true, false, KeyWaitKeepTypeAhead},  // the chooser is coming up
        {StatePlaying, true, false, false, KeyWaitEvery},     // and is in front: it takes typing keys
        {StateQuickList, true, true, false, KeyWaitKeepTypeAhead},
        {StateQuickList, true, false, false, KeyWaitEvery},
        {StateActive, false, false, true, KeyWaitEvery},      // Windows 98 and Me correct the modifiers while it waits
        {StateRecording, false, false, false, KeyWaitEvery},
        {StateQuickList, false, false, false, KeyWaitEvery},
        {StateDialog, false, false, false, KeyWaitEvery},
        {StateBusy, false, false, false, KeyWaitEvery},
        {StatePaused, false, false, false, KeyWaitEvery},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mode, KeyWaitModeFor(c.state, c.typeAheadOpen, c.holding, c.legacyHook))
            << "state " << c.state << " open " << c.typeAheadOpen << " holding " << c.holding << " legacy "
            << c.legacyHook;
    }
}

// The item without a shortcut adds no code, and the two items sharing one add it once. Passing a
// null default item is allowed and only drops its F9.
TEST(KeyWaits, CodesAreTheItemsTheDefaultItemsAndTheHotkeys)
{
    CItem shortcut, plain, same, defaults;
    shortcut.m_keyShortcut = 'Q' | 2u << 16;
    same.m_keyShortcut = 'Q' | 2u << 16;
    defaults.m_keyShortcut = VK_F9;
    ItemList items;
    items.AddTail(&shortcut);
    items.AddTail(&plain);
    items.AddTail(&same);
    MatcherSettings settings;
    settings.keyFindDialog = 'F' | 6u << 16;
    settings.keyAutoAdd = VK_F2;

    std::vector<DWORD> codes = CollectKeyWaitCodes(settings, items, &defaults);
    // Sorting makes the comparison independent of the order of collection. The expected lists are
    // ascending because modifiers sit above the key: plain F2 and F9 come before anything with a
    // modifier.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ((std::vector<DWORD>{VK_F2, VK_F9, 'Q' | 2u << 16, 'F' | 6u << 16}), codes);
    codes = CollectKeyWaitCodes(settings, items, nullptr);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ((std::vector<DWORD>{VK_F2, 'Q' | 2u << 16, 'F' | 6u << 16}), codes) << "no default item";
}

}  // namespace
