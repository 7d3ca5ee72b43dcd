// The capture rules of the key-shortcut edit, one row per key sequence: what is captured, whether
// the capture is complete, and which keys pass to the dialog.
#include "dialogs/pickers/HotKeyCaptureRules.h"
#include "model/HotkeyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WORD S = HotkeyShift, C = HotkeyCtrl, A = HotkeyAlt;

// One event: 'v' key down or '^' key up, the key, the modifiers held, whether it types a character.
struct Step {
    char kind;
    WORD key;
    // Each row states this instead of deriving it. For a modifier's own event it already includes
    // the change: Ctrl down carries C, Ctrl up carries 0.
    WORD held;
    bool character = false;
    bool extended = false;
};

struct Row {
    const char* name;
    std::vector<Step> steps;
    bool modifierKeysMode;
    // Zero in each row whose capture is not complete, even when a key is already noted, as in
    // {'A', C, false}.
    DWORD expected;            // CapturedHotKey afterwards
    HotKeyCapture state;       // the capture afterwards
    std::string verdicts;      // one letter per step: P passes, S swallowed
};

// The modifiers are fixed when the key goes down. In the third row K goes down with C | A, both
// modifiers are let go, and K comes up with 0 held; the result is still C | A with K. A refused
// key such as Enter clears what was captured before, while a new key down only takes away
// completeness.
const Row kRows[] = {
    {"Ctrl held with A pressed and released",
     {{'v', VK_CONTROL, C}, {'v', 'A', C, true}, {'^', 'A', C, true}},
     false, MakeHotkey(C, 'A'), {'A', C, true}, "SSS"},
    {"releasing Ctrl after A changes nothing",
     {{'v', VK_CONTROL, C}, {'v', 'A', C, true}, {'^', 'A', C, true}, {'^', VK_CONTROL, 0}},
     false, MakeHotkey(C, 'A'), {'A', C, true}, "SSSS"},
    {"modifiers released before the key stay in the shortcut",
     {{'v', VK_CONTROL, C}, {'v', VK_MENU, C | A}, {'v', 'K', C | A, true}, {'^', VK_CONTROL, A},
      {'^', VK_MENU, 0}, {'^', 'K', 0, true}},
     false, MakeHotkey(C | A, 'K'), {'K', C | A, true}, "SSSSSS"},
    {"a modifier pressed and released alone leaves none",
     {{'v', VK_CONTROL, C}, {'^', VK_CONTROL, 0}},
     false, 0, {0, 0, false}, "SS"},
    {"a key still held is not complete",
     {{'v', VK_CONTROL, C}, {'v', 'A', C, true}},
     false, 0, {'A', C, false}, "SS"},
    {"named keys without a character are taken",
     {{'v', VK_F5, S}, {'^', VK_F5, S}},
     false, MakeHotkey(S, VK_F5), {VK_F5, S, true}, "SS"},
    {"Tab and Esc pass and capture nothing",
     {{'v', VK_TAB, 0}, {'^', VK_TAB, 0}, {'v', VK_ESCAPE, 0}},
     false, 0, {0, 0, false}, "PPP"},
    {"Space is swallowed and refused",
     {{'v', VK_SPACE, 0, true}, {'^', VK_SPACE, 0, true}},
     false, 0, {0, 0, false}, "SS"},
    {"Enter wipes an earlier capture",
     {{'v', 'B', 0, true}, {'^', 'B', 0, true}, {'v', VK_RETURN, 0, true}, {'^', VK_RETURN, 0, true}},
     false, 0, {0, 0, false}, "SSSS"},
    {"numpad Enter (269) is refused too",
     {{'v', VK_RETURN, 0, true, true}, {'^', VK_RETURN, 0, true, true}},
     false, 0, {0, 0, false}, "SS"},
    {"Print Screen arriving as a key-up alone completes",
     {{'^', VK_SNAPSHOT, C}},
     false, MakeHotkey(C, VK_SNAPSHOT), {VK_SNAPSHOT, C, true}, "S"},
    {"a modifier alone is refused but its flag follows",
     {{'v', VK_CONTROL, C}},
     false, 0, {0, C, false}, "S"},
    {"a new key down makes an old capture incomplete",
     {{'v', 'A', C, true}, {'^', 'A', C, true}, {'v', VK_CONTROL, C}},
     false, 0, {'A', C, false}, "SSS"},
    {"modifier-keys mode: Ctrl alone is the key",
     {{'v', VK_CONTROL, C}, {'^', VK_CONTROL, 0}},
     true, MakeHotkey(C, VK_CONTROL), {VK_CONTROL, C, true}, "SS"},
    {"modifier-keys mode: a letter is refused",
     {{'v', 'A', 0, true}, {'^', 'A', 0, true}},
     true, 0, {0, 0, false}, "SS"},
    {"modifier-keys mode: a named key is refused",
     {{'v', VK_F5, 0}, {'^', VK_F5, 0}},
     true, 0, {0, 0, false}, "SS"},
    {"the modifiers of a complete capture stay when more are pressed",
     {{'v', 'K', C | A, true}, {'^', 'K', C | A, true}, {'^', VK_MENU, C}, {'^', VK_CONTROL, 0}},
     false, MakeHotkey(C | A, 'K'), {'K', C | A, true}, "SSSS"},
};

TEST(HotKeyCaptureRulesTest, KeySequences)
{
    for (const Row& row : kRows) {
        // A fresh capture for each row keeps the rows independent of their order, while the steps
        // within a row build on one another.
        HotKeyCapture capture;
        std::string verdicts;
        for (const Step& step : row.steps) {
            HotKeyEvent event;
            event.virtualKey = step.key;
            event.keyUp = step.kind == '^';
            event.modifiers = step.held;
            event.hasCharacter = step.character;
            event.extended = step.extended;
            // The call changes the capture and also returns the verdict. Anything other than Pass
            // is noted as 'S', and the string grows by one letter per step, so a mismatch shows
            // which step went wrong.
            verdicts += CaptureHotKey(capture, event, row.modifierKeysMode) == HotKeyVerdict::Pass ? 'P' : 'S';
        }
        EXPECT_EQ(CapturedHotKey(capture), row.expected) << row.name;
        EXPECT_EQ(capture.key, row.state.key) << row.name;
        EXPECT_EQ(capture.modifiers, row.state.modifiers) << row.name;
        EXPECT_EQ(capture.complete, row.state.complete) << row.name;
        EXPECT_EQ(verdicts, row.verdicts) << row.name;
    }
}

TEST(HotKeyCaptureRulesTest, HeldModifiersFollowEachKey)
{
    // A modifier going down adds its flag and one coming up removes it: C | A with Ctrl released
    // leaves A. Left and right Shift both count as S, and a letter leaves the held flags as they
    // were.
    struct {
        WORD held, key;
        bool up;
        WORD after;
    } const rows[] = {
        {0, VK_CONTROL, false, C},     {C, VK_MENU, false, C | A}, {C | A, VK_CONTROL, true, A},
        {A, VK_RSHIFT, false, A | S},  {S, VK_LSHIFT, true, 0},    {C, 'K', false, C},
        {C | A, 'K', true, C | A},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ModifiersAfterKey(row.held, row.key, row.up), row.after) << row.key << (row.up ? " up" : " down");
}

TEST(HotKeyCaptureRulesTest, FocusLossDiscardsOnlyAnIncompleteCapture)
{
    // A finished capture survives the loss of focus unchanged, so leaving the field keeps the
    // shortcut.
    EXPECT_EQ(CapturedHotKey(CaptureAfterFocusLoss({'A', C, true})), MakeHotkey(C, 'A'));
    // Ctrl was down with no key yet. Both parts must be cleared, or the flag would remain as half
    // a shortcut.
    HotKeyCapture dropped = CaptureAfterFocusLoss({0, C, false});
    EXPECT_EQ(dropped.key, 0);
    EXPECT_EQ(dropped.modifiers, 0);
}

TEST(HotKeyCaptureRulesTest, OnlyASingleModifierPrefixAloneIsHidden)
{
    // The trailing " + " with nothing after it marks a prefix without a key.
    for (const char* text : {"Shift + ", "Ctrl + ", "Alt + "})
        EXPECT_TRUE(IsLoneModifierText(text)) << text;
    // Two prefixes, a prefix with a key, the word for no shortcut and an empty text all fall
    // outside the rule.
    for (const char* text : {"Ctrl + Alt + ", "Ctrl + A", "None", ""})
        EXPECT_FALSE(IsLoneModifierText(text)) << text;
}

TEST(HotKeyCaptureRulesTest, ALoneModifierIsHeldBackOnlyWhileItIsBeingPressed)
{
    struct Row {
        const char* text;
        bool complete;
        bool shown;
    };
    // Text is held back only when it is a lone prefix and the capture is incomplete. "Ctrl + " is
    // therefore hidden while Ctrl is down but shown once complete, as happens when a modifier is
    // itself the key. "Ctrl + Alt + " is shown in either case because it is not a lone prefix.
    const Row rows[] = {
        {"Ctrl + ", false, false}, {"Ctrl + ", true, true}, {"Shift + ", true, true},
        {"Ctrl + Alt + ", false, true}, {"Ctrl + A", false, true}, {"None", true, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ShowsCaptureText(row.text, row.complete), row.shown) << row.text << row.complete;
}

} // namespace
