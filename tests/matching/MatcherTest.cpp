#include "MatcherFixture.h"

namespace {

using Decisions = std::vector<std::string>;

TEST_F(MatcherTest, TextShortcutExpandsOnTheExpandAfterKeyOnlyAsAWholeWord)
{
    Add("abc", "abc");
    Type("abc ");
    EXPECT_EQ((Decisions{"erase abc", "play abc"}), host.Decisions());
    EXPECT_EQ("", Typed());
    EXPECT_EQ(1, host.appState);

    host.log.clear();
    Type("xabc ");
    EXPECT_TRUE(host.Decisions().empty());
}

TEST_F(MatcherTest, WordBoundariesDecideWhereAWholeWordShortcutMayStart)
{
    struct Case {
        const char* typed;
        bool fires;
    } cases[] = {
        {"abc ", true},      {"xabc ", false},  {"x abc ", true},  {"x}abc ", true},
        {"x\tabc ", true},   {"x\rabc ", true}, {"ab c ", false},  {"ABC ", false},
        {"abx\bc ", true},   {"abc", false},
    };
    Add("abc", "abc");
    for (const Case& c : cases) {
        host.log.clear();
        buffer.Clear();
        Type(c.typed);
        EXPECT_EQ(c.fires, !host.Decisions().empty()) << c.typed;
    }
}

TEST_F(MatcherTest, PartOfWordItemFiresOnAnyTailAndLeavesTheRestTyped)
{
    Add("abc", "abc", {.partOfWord = true});
    Type("xabc ");
    EXPECT_EQ((Decisions{"erase abc", "play abc"}), host.Decisions());
}

TEST_F(MatcherTest, AutoExpandFiresOnItsLastCharacter)
{
    Add("qq", "qq", {.autoExpand = true});
    Type("q");
    EXPECT_TRUE(host.Decisions().empty());
    Type("q");
    EXPECT_EQ((Decisions{"erase qq", "play qq"}), host.Decisions());
    host.log.clear();
    Type("xqq");   // not part of a word: only at the start
    EXPECT_TRUE(host.Decisions().empty());
    host.log.clear();
    Type(" qq");   // the last word
    EXPECT_EQ((Decisions{"erase qq", "play qq"}), host.Decisions());
}

TEST_F(MatcherTest, TwoItemsWithOneShortcutOpenTheChooser)
{
    Add("first", "dup");
    Add("second", "dup");
    host.chosenRow = 1;
    Type("dup ");
    EXPECT_EQ((Decisions{"chooser", "erase second", "play second"}), host.Decisions());
    ASSERT_EQ(2u, host.choices.size());
    EXPECT_TRUE(FoundItemList.IsEmpty());

    host.log.clear();
    host.chosenRow = -1;   // Close
    Type("dup ");
    EXPECT_EQ((Decisions{"chooser"}), host.Decisions());
    EXPECT_EQ(1, host.appState);
}

// Typed into a window of our own, a hit arrives while our thread is reading that very input: a
// chooser opened then would never get a key or a click. The hits wait for the message loop, the
// state holds meanwhile, and the dispatch later chooses, erases and plays as usual.
TEST_F(MatcherTest, HitsTypedIntoOurOwnWindowWaitForTheMessageLoop)
{
    Add("first", "dup");
    CItem* second = Add("second", "dup");
    host.insideOwnInput = true;
    Type("dup ");
    EXPECT_EQ((Decisions{"deferred"}), host.Decisions());
    EXPECT_EQ(4, host.appState);
    EXPECT_EQ("", Typed());
    EXPECT_TRUE(FoundItemList.IsEmpty());
    ASSERT_EQ(1u, host.deferred.size());
    EXPECT_EQ(host.target, host.deferred[0].target);

    host.insideOwnInput = false;
    host.log.clear();
    host.chosenRow = 1;
    DispatchDeferredHits(host, buffer, host.deferred[0]);
    EXPECT_EQ((Decisions{"chooser", "erase second", "play second"}), host.Decisions());
    EXPECT_EQ(1, host.appState);
    EXPECT_TRUE(FoundItemList.IsEmpty());

    // An item deleted before the dispatch is no longer offered; with none left nothing plays.
    host.log.clear();
    GlobalItemList.Remove(second);
    DispatchDeferredHits(host, buffer, host.deferred[0]);
    EXPECT_EQ((Decisions{"erase first", "play first"}), host.Decisions());
    host.log.clear();
    GlobalItemList.RemoveAll();
    DispatchDeferredHits(host, buffer, host.deferred[0]);
    EXPECT_TRUE(host.Decisions().empty());
    EXPECT_EQ(1, host.appState);
}

TEST_F(MatcherTest, KeyShortcutInOurOwnWindowIsSwallowedAtOnceAndPlayedLater)
{
    const DWORD ctrlAltK = 0x0006004B;
    Add("k", "", {.key = ctrlAltK});
    host.insideOwnInput = true;
    EXPECT_EQ(1, Key('K', 6));
    EXPECT_EQ((std::vector<std::string>{"reply 1", "state 4", "deferred"}), host.log);
    host.insideOwnInput = false;
    host.log.clear();
    DispatchDeferredHits(host, buffer, host.deferred.at(0));
    EXPECT_EQ((Decisions{"release " + std::to_string(ctrlAltK), "play k"}), host.Decisions());
}

TEST_F(MatcherTest, DeactivatedItemsAndRefusedFoldersDoNotFire)
{
    Add("off", "off", {.deactivated = true});
    Add("abc", "abc");
    Type("off ");
    host.filter = [](const CItem*) -> BOOL { return FALSE; };
    Type("abc ");
    EXPECT_TRUE(host.Decisions().empty());
}

TEST_F(MatcherTest, KeyShortcutIsSwallowedAndPlayed)
{
    const DWORD ctrlAltK = 0x0006004B;
    Add("k", "", {.key = ctrlAltK});
    Type("ab");
    host.log.clear();
    EXPECT_EQ(1, Key('K', 6));
    EXPECT_EQ((Decisions{"release " + std::to_string(ctrlAltK), "play k"}), host.Decisions());
    EXPECT_EQ("reply 1", host.log.front());
    EXPECT_EQ("", Typed());   // emptied by the hit
}

TEST_F(MatcherTest, DeactivatedKeyShortcutPassesToTheApplication)
{
    Add("k", "", {.deactivated = true, .key = 0x0006004B});
    EXPECT_EQ(0, Key('K', 6));
    EXPECT_TRUE(host.Decisions().empty());
}

TEST_F(MatcherTest, DeleteKeyShortcutPlaysItsItem)
{
    Add("del", "", {.key = VK_DELETE});
    EXPECT_EQ(1, Key(VK_DELETE));
    EXPECT_EQ((Decisions{"release 46", "play del"}), host.Decisions());
}

TEST_F(MatcherTest, ProgramHotkeysSwallowTheKeyAndRespectDeactivation)
{
    settings.keyHideRestore = 0x00060048;     // Ctrl+Alt+H
    settings.keyStartStopMacro = 0x00060052;  // Ctrl+Alt+R
    host.activated = false;
    EXPECT_EQ(1, Key('H', 6));
    EXPECT_EQ(0, Key('R', 6));
    host.activated = true;
    EXPECT_EQ(1, Key('R', 6));
    EXPECT_EQ((Decisions{"hotkey " + std::to_string(static_cast<int>(ProgramHotkey::HideRestore)),
                         "hotkey " + std::to_string(static_cast<int>(ProgramHotkey::StartStopMacro))}),
              host.Decisions());
}

// Over a window of ours the hotkey's dialog (the recorder's options, the wizard) would open inside
// our thread's own reading of the key: the key is swallowed at once and the hotkey runs later.
TEST_F(MatcherTest, ProgramHotkeyInOurOwnWindowWaitsForTheMessageLoop)
{
    settings.keyStartStopMacro = 0x00060052;  // Ctrl+Alt+R
    host.insideOwnInput = true;
    EXPECT_EQ(1, Key('R', 6));
    EXPECT_EQ((std::vector<std::string>{"reply 1", "deferred hotkey " +
                                                       std::to_string(static_cast<int>(ProgramHotkey::StartStopMacro))}),
              host.log);
}

TEST_F(MatcherTest, CaretKeysBreakWordsAndFunctionKeysDoNot)
{
    Add("abc", "abc");
    Type("ab");
    Key(VK_LEFT);
    Type("c ");
    EXPECT_TRUE(host.Decisions().empty());
    EXPECT_EQ("ab c ", Typed());

    buffer.Clear();
    Type("ab");
    Key(VK_F5);
    Key(VK_SHIFT, 1);
    Type("c ");
    EXPECT_EQ((Decisions{"erase abc", "play abc"}), host.Decisions());
}

TEST_F(MatcherTest, WindowActivationBetweenHalvesLosesTheShortcut)
{
    Add("abc", "abc");
    Type("ab");
    buffer.Clear();   // what the shell event handler does on an activation
    Type("c ");
    EXPECT_TRUE(host.Decisions().empty());
}

TEST_F(MatcherTest, BufferKeepsTheLastTwentyCharacters)
{
    Type("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ("fghijklmnopqrstuvwxy", Typed());
}

TEST_F(MatcherTest, OtherExpandAfterKeysWorkIncludingTab)
{
    Add("abc", "abc");
    settings.expandAfterPressing = 2;
    Type("abc.");
    EXPECT_EQ((Decisions{"erase abc", "play abc"}), host.Decisions());

    host.log.clear();
    settings.expandAfterPressing = 1;
    Type("abc\t");
    EXPECT_EQ((Decisions{"erase abc", "play abc"}), host.Decisions());

    host.log.clear();
    Type("abc");
    Key(VK_TAB, 1, '\t');   // Shift+Tab still moves between fields
    EXPECT_TRUE(host.Decisions().empty());
}

TEST_F(MatcherTest, ExpandAfterKeyWithoutHitPlaysOnlyTheFocusedListItem)
{
    CItem* selected = Add("selected", "zzz");
    Type(" ");
    EXPECT_TRUE(host.Decisions().empty());
    host.focusedListItem = selected;
    Type(" ");
    EXPECT_EQ((Decisions{"play selected"}), host.Decisions());
    EXPECT_EQ(1, host.appState);
}

// Space in our own item list arrives inside our thread's reading of that key: a macro that waits
// for the user there (a pause, a QuickList) would never get its key. The run waits for the message
// loop, no other key fires meanwhile, and it then plays the item with nothing to erase, unless
// the item was deleted in between.
TEST_F(MatcherTest, ListItemRunInOurOwnWindowWaitsForTheMessageLoop)
{
    CItem* selected = Add("selected", "zzz");
    host.focusedListItem = selected;
    host.insideOwnInput = true;
    Type(" ");
    EXPECT_EQ((Decisions{"deferred"}), host.Decisions());
    EXPECT_EQ(4, host.appState);
    ASSERT_EQ(1u, host.deferred.size());
    EXPECT_TRUE(host.deferred[0].listItem);
    EXPECT_EQ(nullptr, host.deferred[0].target);

    host.insideOwnInput = false;
    host.log.clear();
    DispatchDeferredHits(host, buffer, host.deferred[0]);
    EXPECT_EQ((Decisions{"play selected"}), host.Decisions());
    EXPECT_EQ(1, host.appState);
    EXPECT_TRUE(FoundItemList.IsEmpty());

    host.log.clear();
    GlobalItemList.RemoveAll();
    DispatchDeferredHits(host, buffer, host.deferred[0]);
    EXPECT_TRUE(host.Decisions().empty());
    EXPECT_EQ(1, host.appState);
}

TEST_F(MatcherTest, SeparateProcessItemLeavesTheStateToItsThread)
{
    CItem* item = Add("bg", "bg");
    item->m_runInSeparateProcess = 1;
    Type("bg ");
    EXPECT_EQ((Decisions{"erase bg", "thread bg"}), host.Decisions());
    EXPECT_EQ(4, host.appState);
}

TEST_F(MatcherTest, DefaultItemKeyShortcutComesFirst)
{
    CItem defaultItem;
    defaultItem.m_name = "default";
    defaultItem.m_keyShortcut = 0x0002004A;
    DefaultItem = &defaultItem;
    Add("other", "", {.key = 0x0002004A});
    host.chosenRow = 0;
    Key('J', 2);
    ASSERT_EQ(2u, host.choices.size());
    EXPECT_EQ(&defaultItem, host.choices[0]);
}

TEST(TypedTextTest, LastSeparator)
{
    const char text[] = "a b}c\td";
    EXPECT_EQ(text + 5, FindLastSeparator(text, 7, ' '));
    EXPECT_EQ(text + 3, FindLastSeparator(text, 5, ' '));
    EXPECT_EQ(text + 1, FindLastSeparator(text, 3, ' '));
    EXPECT_EQ(nullptr, FindLastSeparator(text, 3, '.'));
    EXPECT_TRUE(IsTabOrNewline('\n'));
    EXPECT_FALSE(IsTabOrNewline('\r'));
}

}  // namespace
