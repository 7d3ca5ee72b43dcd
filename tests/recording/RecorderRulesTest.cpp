// The recorder's decisions as tables: the stop tests, the text of key and mouse events, positions,
// the stop key's trim, the filters of a new item's text and the options dialog's rules.

#include "dialogs/recording/RecordMacroRules.h"
#include "engine/HookEventRouting.h"
#include "engine/RecorderRules.h"
#include "engine/TagTables.h"
#include "model/HotkeyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A hotkey code keeps the virtual key in the low word and the modifiers in the high word. The
// shift binds tighter than the outer |, so only the modifiers are moved up.
constexpr DWORD kCtrlAltR = 'R' | (ModCtrl | ModAlt) << 16;
constexpr DWORD kCtrlShiftA = 'A' | (ModCtrl | ModShift) << 16;

// Turns the text into a std::string, so that EXPECT_EQ compares contents and prints them readably
// on failure.
std::string S(const CString& text)
{
    return text.GetString();
}

// Several facts can hold at once, so the order of the tests matters. Ctrl+Break stops even as the
// first key of an AutoRecord start, whereas the start/stop hotkey is let through at that moment.
TEST(RecorderRules, StopTestsInTheirOrder)
{
    struct Case {
        const char* what;
        RecordStopFacts facts;
        bool stops;
        DWORD stopKey;
    };
    // Both hotkeys are configured in every case; only the key pressed and the flags set below
    // vary.
    auto facts = [](UINT vk, DWORD code) {
        RecordStopFacts f;
        f.vk = vk;
        f.code = code;
        f.startStopHotkey = kCtrlAltR;
        f.autoAddHotkey = kCtrlShiftA;
        return f;
    };
    RecordStopFacts autoStart = facts('R', kCtrlAltR);
    autoStart.autoRecordStart = true;
    RecordStopFacts autoAdd = facts('A', kCtrlShiftA);
    autoAdd.autoAddMode = true;
    // Copied from autoAdd, so auto-add mode is on here too and the guard alone turns a stop into
    // no stop.
    RecordStopFacts autoAddFirst = autoAdd;
    autoAddFirst.autoAddKeyGuard = true;
    RecordStopFacts autoAddKeyInNormal = facts('A', kCtrlShiftA);
    RecordStopFacts escOwn = facts(VK_ESCAPE, VK_ESCAPE);
    escOwn.ownWindowInFront = true;
    // Same virtual key as plain Esc, but the Shift in the high word makes the code different, and
    // that is enough not to stop.
    RecordStopFacts shiftEscOwn = facts(VK_ESCAPE, VK_ESCAPE | ModShift << 16);
    shiftEscOwn.ownWindowInFront = true;
    RecordStopFacts breakInAutoStart = facts(VK_CANCEL, VK_CANCEL | ModCtrl << 16);
    breakInAutoStart.autoRecordStart = true;
    // Only the start/stop hotkey reports a stop key. That code is the kind of value the stop key
    // trim takes to find the toggles to cut, so the other stops leave it at 0.
    const Case cases[] = {
        {"a letter", facts('X', 'X'), false, 0},
        {"Ctrl+Break", facts(VK_CANCEL, VK_CANCEL | ModCtrl << 16), true, 0},
        {"Ctrl+Break as the first key of an AutoRecord start", breakInAutoStart, true, 0},
        {"the start/stop hotkey", facts('R', kCtrlAltR), true, kCtrlAltR},
        {"the start/stop hotkey as the first key of an AutoRecord start", autoStart, false, 0},
        {"the auto-add hotkey in auto-add mode", autoAdd, true, 0},
        {"the auto-add hotkey as the first key of auto-add", autoAddFirst, false, 0},
        {"the auto-add hotkey in a normal recording", autoAddKeyInNormal, false, 0},
        {"Esc into another window", facts(VK_ESCAPE, VK_ESCAPE), false, 0},
        {"Esc in the program's own window", escOwn, true, 0},
        {"Shift+Esc in the program's own window", shiftEscOwn, false, 0},
    };
    for (const Case& c : cases) {
        RecordStop stop = DecideRecordingStop(c.facts);
        EXPECT_EQ(stop.stops, c.stops) << c.what;
        EXPECT_EQ(stop.stopKey, c.stopKey) << c.what;
    }
}

// The recorded text depends on held marks kept in global modifier entries, so one event's result
// can depend on the events before it.
class RecordedKeyTextTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first SetUp, which already dereferences the modifier entries.
    static void SetUpTestSuite() { BuildTagMaps(); }
    void SetUp() override { g_shiftKey->held = g_ctrlKey->held = g_altKey->held = 0; }

    // Here modifiers is the state after the event: a Shift press passes ModShift and its release
    // passes 0.
    static std::string Event(UINT vk, bool release, int modifiers, const char* chars = "", bool autoAdd = false)
    {
        RecordKeyFacts key;
        key.vk = vk;
        key.flags = release ? kKeyFlagRelease : 0;
        key.modifiers = modifiers;
        key.charCount = static_cast<int>(strlen(chars));
        key.chars = chars;
        key.autoAddMode = autoAdd;
        return S(RecordedKeyText(key));
    }
};

// The same tag opens and closes a modifier, and the held mark decides whether it is due. The first
// Shift press writes <shift> and sets the mark, the repeat finds it set and writes nothing, and
// the release writes <shift> again and clears it.
TEST_F(RecordedKeyTextTest, ModifierTogglesFollowTheMarks)
{
    struct Step {
        UINT vk;
        bool release;
        int modifiers;
        const char* chars;
        const char* text;
    };
    // Shift held for A only, then b; then Ctrl+Alt pressed together and let go in the other order.
    const Step steps[] = {
        {VK_LSHIFT, false, ModShift, "", "<shift>"},
        {VK_LSHIFT, false, ModShift, "", ""},   // auto-repeat of the held Shift
        {'A', false, ModShift, "A", "A"},
        {'A', true, ModShift, "", ""},
        {VK_LSHIFT, true, 0, "", "<shift>"},
        {'B', false, 0, "b", "b"},
        {VK_LCONTROL, false, ModCtrl, "", "<ctrl>"},
        {VK_LMENU, false, ModCtrl | ModAlt, "", "<alt>"},
        {VK_LCONTROL, true, ModAlt, "", "<ctrl>"},
        {VK_LMENU, true, 0, "", "<alt>"},
    };
    // The steps form one sequence and cannot be reordered, since each relies on the marks left by
    // the one before.
    for (const Step& step : steps)
        EXPECT_EQ(Event(step.vk, step.release, step.modifiers, step.chars), step.text) << step.vk;
    EXPECT_EQ(g_shiftKey->held + g_ctrlKey->held + g_altKey->held, 0);
}

TEST_F(RecordedKeyTextTest, KeyTagsCharactersAndAutoAdd)
{
    struct Case {
        UINT vk;
        LPARAM flags;
        const char* chars;
        bool autoAdd;
        const char* text;
    };
    // Without auto-add a key's tag takes precedence over its character, so Enter gives <enter>
    // although "\r" came with it. A key without a tag counts only if it produced exactly one
    // character. The extended flag tells the numeric pad's Enter from the main one.
    const Case cases[] = {
        {VK_ESCAPE, 0, "\x1b", false, "<esc>"},
        {VK_RETURN, 0, "\r", false, "<enter>"},
        {VK_RETURN, kKeyFlagExtended, "\r", false, "<numpadenter>"},
        {VK_NUMPAD7, 0, "7", false, "<numpad7>"},
        {VK_F5, 0, "", false, "<f5>"},
        {VK_PAUSE, 0, "", false, ""},   // the pause marker stands for it
        {'Q', 0, "q", false, "q"},
        {'Q', 0, "", false, ""},        // a dead key
        {'Q', 0, "qq", false, ""},      // two characters: neither is taken
        {'Q', 0, "q", true, "q"},
        {VK_RETURN, 0, "\r", true, "\r"},   // auto-add keeps the character of a key with a tag
        {VK_F5, 0, "", true, ""},
    };
    for (const Case& c : cases) {
        RecordKeyFacts key;
        key.vk = c.vk;
        key.flags = c.flags;
        key.charCount = static_cast<int>(strlen(c.chars));
        key.chars = c.chars;
        key.autoAddMode = c.autoAdd;
        EXPECT_EQ(S(RecordedKeyText(key)), c.text) << c.vk;
    }
    // Auto-add writes no toggles, and leaves the marks alone.
    EXPECT_EQ(Event(VK_LSHIFT, false, ModShift, "", true), "");
    EXPECT_EQ(g_shiftKey->held, 0);
}

TEST(RecorderRules, MouseTagsAndPositions)
{
    // A double-click message stands for the second press, so it gives the same "down" tag as a
    // plain press. Non-client messages, such as those from a title bar, give the same tags as
    // client ones, and moves and the wheel give none.
    const std::pair<UINT, const char*> tags[] = {
        {WM_LBUTTONDOWN, "<mlbd>"},    {WM_LBUTTONDBLCLK, "<mlbd>"}, {WM_NCLBUTTONDOWN, "<mlbd>"},
        {WM_NCLBUTTONDBLCLK, "<mlbd>"}, {WM_LBUTTONUP, "<mlbu>"},    {WM_NCLBUTTONUP, "<mlbu>"},
        {WM_RBUTTONDOWN, "<mrbd>"},    {WM_RBUTTONUP, "<mrbu>"},     {WM_NCRBUTTONUP, "<mrbu>"},
        {WM_MBUTTONDBLCLK, "<mmbd>"},  {WM_MBUTTONUP, "<mmbu>"},     {WM_MOUSEMOVE, ""},
        {WM_MOUSEWHEEL, ""},
    };
    for (const auto& [message, tag] : tags)
        EXPECT_STREQ(MouseButtonTag(message), tag) << message;

    // In window mode the window's top left corner is subtracted: 300 - 100 = 200 and 250 - 50 =
    // 200.
    const POINT cursor{300, 250};
    const RECT window{100, 50, 400, 350};
    // With a left edge of -8, or of 2001 in the next rectangle, the position falls back to screen
    // coordinates, just as it does with no window at all.
    const RECT offScreen{-8, 50, 400, 350};
    const RECT farRight{2001, 50, 2400, 350};
    struct Case {
        int mode;
        const RECT* window;
        const char* tag;
    };
    const Case cases[] = {
        {MouseModeAbsolute, &window, "<mm>(300,250)"},
        {MouseModeWindow, &window, "<mm>(200,200)"},
        {MouseModeWindow, nullptr, "<mm>(300,250)"},
        {MouseModeWindow, &offScreen, "<mm>(300,250)"},
        {MouseModeWindow, &farRight, "<mm>(300,250)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(MousePositionTag(RecordedPosition(cursor, c.mode, c.window))), c.tag);
}

TEST(RecorderRules, StartTexts)
{
    // Activating a target and capturing a window both write <actwin>, but with a different third
    // argument, 3 against 0. An empty captured title gives a warning text in place of the tag.
    EXPECT_EQ(S(TargetActivationText("Notepad")), "<actwin>(\"Notepad\", 0, 3, \"\")");
    EXPECT_EQ(S(WindowCaptureText("Calc")), "<actwin>(\"Calc\", 0, 0, \"\")");
    EXPECT_EQ(S(WindowCaptureText("")), "<'>Warning: Failed to capture window title<'>");
    EXPECT_EQ(S(CoordinateModeTag(MouseModeAbsolute)), "<mousemove_absolute>");
    EXPECT_EQ(S(CoordinateModeTag(MouseModeWindow)), "<mousemove_relative_win>");
    EXPECT_EQ(S(RecordedDelay(5250, 5000)), "<wx>(250)");
    // The start value is 100 ticks before the 32-bit counter wraps and the end is 100 after it, so
    // unsigned subtraction still gives 200.
    EXPECT_EQ(S(RecordedDelay(100, 0xFFFFFF9C)), "<wx>(200)");   // across the counter's wrap
}

// Pressing the stop hotkey leaves its own modifier toggles at the end of the recording, and these
// are what gets cut.
TEST(RecorderRules, StopKeyTrim)
{
    struct Case {
        const char* text;
        DWORD stopKey;
        const char* trimmed;
    };
    // In the first case the cut begins at <ctrl>, and the delay between the two toggles goes with
    // them, while the earlier <wx>(10) stays. In the second, the finished <ctrl>c<ctrl> pair
    // survives because only the last <ctrl> belongs to the stop key. Toggles of a modifier that
    // the stop key lacks, such as <shift>, are left alone.
    const Case cases[] = {
        {"x<wx>(10)<ctrl><wx>(5)<alt>", kCtrlAltR, "x<wx>(10)"},
        {"<ctrl>c<ctrl>x<alt><wx>(5)<ctrl>", kCtrlAltR, "<ctrl>c<ctrl>x"},
        // Toggles missing from the text are passed over: nothing is cut for them.
        {"abc", kCtrlAltR, "abc"},
        {"ab<alt>", kCtrlAltR, "ab"},
        {"<shift>A<shift>b<ctrl>", 'S' | ModCtrl << 16, "<shift>A<shift>b"},
        {"<shift>A<shift>b", 'S' | ModCtrl << 16, "<shift>A<shift>b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(TrimStopKeyToggles(c.text, GetHotkeyText(c.stopKey))), c.trimmed) << c.text;
}

TEST(RecorderRules, NewItemFilters)
{
    // Only a complete tag with a single character after "numpad" is replaced by that character.
    // Enter, the two-digit "12" and a tag without its closing ">" stay as they are.
    const std::pair<const char*, const char*> numpad[] = {
        {"<numpad7><wx>(40)<numpad+>", "7<wx>(40)+"},
        {"<numpadenter><numpad.>", "<numpadenter>."},
        {"<numpad", "<numpad"},
        {"<numpad7", "<numpad7"},
        {"x<numpad12>", "x<numpad12>"},
    };
    for (const auto& [text, replaced] : numpad)
        EXPECT_EQ(S(ReplaceNumpadTags(text)), replaced) << text;

    // The tag is dropped only when the flag is set and it ends the text; with an "x" after it
    // nothing changes.
    EXPECT_EQ(S(DropTrailingLeftDown("<mm>(1,2)<mlbd>", true)), "<mm>(1,2)");
    EXPECT_EQ(S(DropTrailingLeftDown("<mm>(1,2)<mlbd>", false)), "<mm>(1,2)<mlbd>");
    EXPECT_EQ(S(DropTrailingLeftDown("<mlbd>x", true)), "<mlbd>x");
}

TEST(RecordMacroRules, Enabling)
{
    struct Case {
        int keyboard, mouse, activation;
        bool mouseOn, movesOn, ok, edit, combo;
    };
    // Capture switches the mouse choices off, and a ticked mouse then no longer counts: with the
    // keyboard off, OK is disabled, and with it on, OK stays enabled. Mouse moves also need the
    // mouse ticked. The title edit and the title combo each belong to one activation mode.
    const Case cases[] = {
        {1, 0, ActivationNone, true, false, true, false, false},
        {1, 1, ActivationNone, true, true, true, false, false},
        {0, 1, ActivationDefaultTitle, true, true, true, true, false},
        {0, 0, ActivationNone, true, false, false, false, false},
        {0, 1, ActivationCapture, false, false, false, false, false},
        {1, 1, ActivationCapture, false, false, true, false, false},
        {1, 0, ActivationSelectTitle, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        RecordOptionsEnabling e = DecideRecordOptionsEnabling(c.keyboard, c.mouse, c.activation);
        EXPECT_EQ(e.mouse, c.mouseOn);
        EXPECT_EQ(e.mouseMoves, c.movesOn);
        EXPECT_EQ(e.ok, c.ok);
        EXPECT_EQ(e.defaultTitle, c.edit);
        EXPECT_EQ(e.titleCombo, c.combo);
    }
    // The bits are keyboard 1, mouse 2 and mouse moves 4, so keyboard with moves packs to 1 + 4 =
    // 5, and 6 unpacks to mouse and moves without the keyboard.
    EXPECT_EQ(PackRecordKM(1, 1, 1), 7);
    EXPECT_EQ(PackRecordKM(1, 0, 1), 5);
    RecordKM km = UnpackRecordKM(6);
    EXPECT_EQ(km.keyboard, 0);
    EXPECT_EQ(km.mouse, 1);
    EXPECT_EQ(km.mouseMoves, 1);
}

TEST(RecordMacroRules, TitleHistory)
{
    // Each "|" ends an entry instead of separating two. A lone "|" is therefore one empty title,
    // an empty string is no title at all, and text after the last "|" is ignored.
    EXPECT_EQ(ParseTitleHistory("|"), std::vector<CString>{""});
    EXPECT_EQ(ParseTitleHistory("a|b|c|"), (std::vector<CString>{"a", "b", "c"}));
    EXPECT_EQ(ParseTitleHistory("a||b|rest"), (std::vector<CString>{"a", "", "b"}));
    EXPECT_TRUE(ParseTitleHistory("").empty());
    EXPECT_EQ(S(BuildTitleHistory({"a", "b", "c"})), "a|b|c|");

    std::vector<CString> titles;
    // Fills the history to its limit with the newest in front, so it reads t12 down to t1.
    for (int i = 1; i <= kMaxTitleHistory; ++i)
        titles.insert(titles.begin(), CString("t") + std::to_string(i).c_str());
    // The title is trimmed and put in front even though the list is full. The limit is applied
    // when the history is built into text, so thirteen titles are held here and twelve are
    // written, without t1.
    AddTitleToHistory(titles, "  newest  ");
    AddTitleToHistory(titles, "t5");    // already listed: stays where it is
    // Nothing is left of this one after trimming, so it is not added.
    AddTitleToHistory(titles, "   ");
    // Fatal, so that front() is not called on an empty list.
    ASSERT_EQ(titles.size(), 13u);
    EXPECT_EQ(S(titles.front()), "newest");
    // The oldest of thirteen is not saved.
    EXPECT_EQ(S(BuildTitleHistory(titles)), "newest|t12|t11|t10|t9|t8|t7|t6|t5|t4|t3|t2|");
    // A title holding "|" comes back as two entries.
    EXPECT_EQ(ParseTitleHistory(BuildTitleHistory({"left|right"})), (std::vector<CString>{"left", "right"}));
}

} // namespace
