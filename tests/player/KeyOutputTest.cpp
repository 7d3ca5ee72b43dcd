// Keystroke primitives: batches, single key events, characters, key tags and releases.
#include "tests/support/FakeDesktop.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/KeyboardInputArray.h"
#include "engine/MacroPlayer.h"
#include "engine/TagTables.h"
#include "hookdll/HookProtocol.h"
#include "model/Item.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new FakeDesktop, but the key table, the application state and the modifier
// flags are globals that outlive it. SetUp and TearDown therefore put them into a known state.
class KeyOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tag maps are global and may already have been filled by an earlier test, so they are
        // built just once.
        if (g_tagMap.empty())
            BuildTagMaps();
        // Typing needs the playing state and a cleared stop flag; with either one wrong the tests
        // would see no output.
        g_appState = StatePlaying;
        g_stopFlag = 0;
    }
    void TearDown() override
    {
        // A key left marked as held by a toggle tag would otherwise be taken for held in the next
        // test.
        for (int i = 0; i < g_keyTableCount; ++i)
            g_keyTable[i].held = 0;
        g_appState = StateActive;
        g_shiftDown = g_rightAlt = g_rightCtrl = 0;
    }

    // Returns what the desktop has collected since its events were last cleared, not just this
    // text. A test that checks several texts one by one clears the events in between.
    std::string TypeAll(const char* text)
    {
        TypeText(text, static_cast<int>(strlen(text)));
        return desktop.Typed();
    }

    FakeDesktop desktop;
};

// A press is a down and an up, so 300 presses fill the 600 slots. The next event throws the batch
// itself, and slot 599 must still hold X and not the refused Y.
TEST_F(KeyOutputTest, BatchHoldsSixHundredEventsAndThrowsItselfOnTheNext)
{
    KeyboardInputArray batch;
    batch.AddKeyPresses('X', 300);
    EXPECT_EQ(600, batch.m_count);
    try {
        batch.Add('Y', 0);
        FAIL() << "the 601st event must throw";
    } catch (const KeyboardInputArray& thrown) {
        EXPECT_EQ(600, thrown.m_count);
        EXPECT_EQ('X', thrown.m_inputs[599].ki.wVk);
    }
}

// Ctrl+V is four events (Ctrl down, V down, V up, Ctrl up), two backspaces are four more and the
// single Q event makes nine. Q is therefore event 8, the one given its own extra info of 77.
TEST_F(KeyOutputTest, CtrlVAndBackspacesGoOutAsOneMarkedSendInput)
{
    KeyboardInputArray batch;
    batch.AddCtrlV().AddBackspaces(2).Add('Q', 0, 0, 77).Send();
    ASSERT_EQ(1, desktop.BatchCount());
    EXPECT_EQ("^v{back}{back}q", desktop.Typed());
    ASSERT_EQ(9u, desktop.events.size());
    EXPECT_EQ(kOrbInputTag, desktop.events[0].extraInfo);
    EXPECT_EQ(77u, desktop.events[8].extraInfo);  // its own extra info is kept
}

TEST_F(KeyOutputTest, CharactersFollowTheLayoutAndLineEnds)
{
    struct Case {
        const char* text;
        const char* typed;
    } cases[] = {
        {"Hello, World!", "Hello, World!"},
        {"a\r\nb", "a{enter}b"},            // CR LF is one Enter
        {"a\r\rb", "a{enter}{enter}b"},
        {"a\tb", "a{tab}b"},
        {"(x)", "(x)"},
    };
    for (const Case& c : cases) {
        desktop.events.clear();
        EXPECT_EQ(c.typed, TypeAll(c.text)) << c.text;
        // The high bit 0x80 means the key is down. The first text ends with a shifted character on
        // a US layout, so a missing Shift release would show here.
        EXPECT_FALSE(desktop.keyState[VK_SHIFT] & 0x80) << "Shift left down after " << c.text;
    }
}

// A failed layout lookup yields -1, whose low byte reads as key 0xFF and whose high byte reads as
// modifiers. The player has to notice that and send the character itself.
TEST_F(KeyOutputTest, CharacterWithoutAKeyIsSentAsUnicode)
{
    EXPECT_EQ("a\xE9\x80z", TypeAll("a\xE9\x80z"));  // é and € (code page 1252)
    for (const FakeEvent& event : desktop.events) {
        EXPECT_NE(0xFF, event.vk) << "no key 0xFF with modifiers";
        // The kind is checked too, because in a Unicode event vk holds a character code that could
        // equal a modifier's key code.
        EXPECT_FALSE(event.kind == FakeEvent::Key && (event.vk == VK_CONTROL || event.vk == VK_MENU));
    }
    // Events 0 and 1 are the a and 2 and 3 the é, so event 4 is the press of €, byte 0x80 in the
    // text.
    EXPECT_EQ(0x20AC, desktop.events[4].vk);
}

// Either condition alone must block typing, so the stop flag is cleared again before the state is
// tried.
TEST_F(KeyOutputTest, NothingIsTypedWhenStoppedOrActive)
{
    g_stopFlag = 1;
    EXPECT_EQ("", TypeAll("ab"));
    g_stopFlag = 0;
    g_appState = StateActive;
    EXPECT_EQ("", TypeAll("ab"));
}

// The first tag puts Shift down and the second lets it go. The events are not cleared in between,
// so the final text covers both calls: "AB" under Shift, then "c".
TEST_F(KeyOutputTest, ModifierTagsToggleAndStayDownForCharacters)
{
    PressKeyTag(*g_shiftKey);
    TypeAll("ab");
    EXPECT_TRUE(desktop.keyState[VK_SHIFT] & 0x80) << "the toggle keeps Shift down";
    PressKeyTag(*g_shiftKey);
    TypeAll("c");
    EXPECT_EQ("ABc", desktop.Typed());
    EXPECT_EQ(0, g_shiftKey->held);
}

// Expects the same {enter} as from the main key. The lookup uses at(), which throws for an unknown
// name where [] would insert an empty entry.
TEST_F(KeyOutputTest, KeypadEnterSendsTheLowByte)
{
    PressKeyTag(*g_keyNameMap.at("numpadenter"));
    EXPECT_EQ("{enter}", desktop.Typed());
}

// Marks and key states are checked separately: clearing the marks alone would leave the keys down
// on the desktop.
TEST_F(KeyOutputTest, ReleaseHeldKeysReleasesAndClearsTheMarks)
{
    PressKeyTag(*g_ctrlKey);
    PressKeyTag(*g_altKey);
    ReleaseHeldKeys();
    EXPECT_EQ(0, g_ctrlKey->held);
    EXPECT_EQ(0, g_altKey->held);
    EXPECT_FALSE(desktop.keyState[VK_CONTROL] & 0x80);
    EXPECT_FALSE(desktop.keyState[VK_MENU] & 0x80);
}

// Modifier bits are 1 for Shift, 2 for Ctrl and 4 for Alt. The hotkey's own key is released first,
// then the modifiers in the order Alt, Ctrl, Shift as far as they are part of it.
TEST_F(KeyOutputTest, HotkeyReleaseOrderAndExtendedFlags)
{
    struct Case {
        DWORD modifiers;
        int rightCtrl, rightAlt;
        std::vector<std::pair<WORD, bool>> releases;  // key, extended
    } cases[] = {
        {2 | 1, 1, 0, {{'K', false}, {VK_CONTROL, true}, {VK_SHIFT, true}}},
        {4 | 1, 0, 0, {{'K', false}, {VK_MENU, false}, {VK_SHIFT, false}}},
        {4 | 2, 0, 1, {{'K', false}, {VK_MENU, true}, {VK_CONTROL, false}}},
    };
    for (const Case& c : cases) {
        desktop.events.clear();
        g_rightCtrl = c.rightCtrl;
        g_rightAlt = c.rightAlt;
        DWORD start = desktop.tick;
        // The key goes into the low word and the modifiers into the high word: K (0x4B) with Ctrl
        // and Shift (3) gives 0x3004B.
        ReleaseHotkeyKeys('K' | (c.modifiers << 16));
        ASSERT_EQ(c.releases.size(), desktop.events.size());
        for (size_t i = 0; i < c.releases.size(); ++i) {
            EXPECT_EQ(c.releases[i].first, desktop.events[i].vk);
            EXPECT_TRUE(desktop.events[i].up);
            EXPECT_EQ(c.releases[i].second, (desktop.events[i].flags & KEYEVENTF_EXTENDEDKEY) != 0);
        }
        // The call must also let at least 50 ms pass on the simulated clock.
        EXPECT_GE(desktop.tick - start, 50u);
    }
}

// Without auto-expand the key that triggered the expansion was typed as well: "abc" takes 3 + 1 =
// 4 backspaces, which is 8 key events. With auto-expand there is no such key and three are enough.
// When Shift is down, a Shift event goes out ahead of the backspaces, which makes the second
// batch.
TEST_F(KeyOutputTest, EraseAbbreviationCountsTheExpandAfterKey)
{
    CItem item;
    item.m_textShortcut = "abc";
    g_shiftDown = 1;
    EraseAbbreviation(&item);
    ASSERT_EQ(2, desktop.BatchCount());
    EXPECT_EQ(VK_SHIFT, desktop.events[0].vk);
    EXPECT_EQ(8u, desktop.KeyEvents(VK_BACK).size());

    desktop.events.clear();
    g_shiftDown = 0;
    item.m_autoExpand = 1;
    EraseAbbreviation(&item);
    EXPECT_EQ("{back}{back}{back}", desktop.Typed());
}

// A plain text follows its erasure at once (its keys queue up behind the backspaces); a macro with
// command tags, which may switch windows before typing, waits until the backspaces are through.
TEST_F(KeyOutputTest, OnlyAMacroWithCommandTagsWaitsAfterTheErasure)
{
    struct Case {
        const char* macro;
        bool waits;
    } cases[] = {{"plain text, no tags", false}, {"<actwin>(\"Notepad\", 0, 0, \"\")text", true}};
    for (const Case& c : cases) {
        CItem item;
        item.m_textShortcut = "ab";
        item.m_macro = c.macro;
        DWORD start = desktop.tick;
        EraseAbbreviation(&item);
        // Two letters and the expand key make three backspaces, so six events in both cases.
        EXPECT_EQ(6u, desktop.KeyEvents(VK_BACK).size()) << c.macro;
        // Compares two truth values, so a needless wait for plain text fails just as a missing one
        // does.
        EXPECT_EQ(desktop.tick - start >= 10, c.waits) << c.macro;
        desktop.events.clear();
    }
}

// An unknown tag does not count as a command. Neither does <ENTER> in capitals, although the
// player itself accepts key tags such as <SHIFT> in any case.
TEST_F(KeyOutputTest, CommandTagsAreFoundCaseSensitively)
{
    CItem item;
    item.m_macro = "plain text <nosuch>";
    EXPECT_TRUE(HasNoCommandTags(&item));
    item.m_macro = "wait <wx>(10)";
    EXPECT_FALSE(HasNoCommandTags(&item));
    item.m_macro = "<ENTER>";
    EXPECT_TRUE(HasNoCommandTags(&item));
}

} // namespace
