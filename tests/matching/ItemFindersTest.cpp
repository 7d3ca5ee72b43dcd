/*
 * Checks the lookups by text shortcut, name and key shortcut, and running an item by name. The
 * finders search DefaultItem and GlobalItemList, return a count and leave their matches in the
 * shared FoundItemList, which the tests empty between searches that found something.
 */
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/ItemFinders.h"
#include "engine/TagTables.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/PlainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ItemFindersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shares its name and shortcut with items added below, but is reached through DefaultItem
        // and not through the list.
        defaultItem.m_name = "same";
        defaultItem.SetTextShortcut("ds");
        DefaultItem = &defaultItem;
    }
    void TearDown() override
    {
        // The lists hold plain pointers to items this fixture owns, so they are emptied before the
        // members are destroyed.
        FoundItemList.RemoveAll();
        GlobalItemList.RemoveAll();
        DefaultItem = nullptr;
    }

    // Sets the key shortcut before AddTail, so the item is filed under it on arrival. A later
    // change has to go through SetItemKeyShortcut.
    CItem* Add(const char* name, const char* text, int deactivated = 0, DWORD key = 0)
    {
        items.push_back(std::make_unique<CItem>());
        CItem* item = items.back().get();
        item->m_name = name;
        item->SetTextShortcut(text);
        item->m_deactivated = deactivated;
        item->m_keyShortcut = key;
        GlobalItemList.AddTail(item);
        return item;
    }

    std::vector<CItem*> Found() const { return FoundItemList.Snapshot(); }

    CItem defaultItem;
    std::vector<std::unique_ptr<CItem>> items;
};

TEST_F(ItemFindersTest, TextShortcutFindsDeactivatedItemsButNotADeactivatedDefault)
{
    CItem* a = Add("a", "ds");
    CItem* off = Add("off", "ds", 1);
    // Differs in case alone and must not match.
    Add("other", "DS");
    EXPECT_EQ(3, FindItemsByTextShortcut("ds"));
    EXPECT_EQ((std::vector<CItem*>{&defaultItem, a, off}), Found());
    FoundItemList.RemoveAll();
    defaultItem.m_deactivated = 1;
    EXPECT_EQ(2, FindItemsByTextShortcut("ds"));
}

TEST_F(ItemFindersTest, NameFindersHonourDeactivationAsAsked)
{
    CItem* on = Add("same", "x");
    CItem* off = Add("same", "y", 1);
    EXPECT_EQ(2, FindItemsByName("same", FALSE));
    EXPECT_EQ((std::vector<CItem*>{&defaultItem, on}), Found());
    FoundItemList.RemoveAll();
    defaultItem.m_deactivated = 1;   // the default item is found by name whatever its state
    // TRUE admits deactivated items, so "off" joins the default and "on" to make three.
    EXPECT_EQ(3, FindItemsByName("same", TRUE));
    EXPECT_EQ(off, Found().back());
    FoundItemList.RemoveAll();
    EXPECT_EQ(1, FindItemsByNameAndShortcut("same", "x"));   // a deactivated default is left out
    EXPECT_EQ(on, Found().front());
}

TEST_F(ItemFindersTest, KeyShortcutFollowsArrivalOrderAndRefiledShortcuts)
{
    // The low word is the virtual key, 0x4A for J and 0x4B for K; the high word 2 is Ctrl.
    const DWORD ctrlJ = 0x0002004A, ctrlK = 0x0002004B;
    CItem* first = Add("first", "", 0, ctrlJ);
    CItem* moved = Add("moved", "", 0, ctrlK);
    CItem* third = Add("third", "", 0, ctrlJ);
    Add("off", "", 1, ctrlJ);
    // Re-filed last, yet found second: the order is that of arrival in the list, not of the
    // shortcut change.
    SetItemKeyShortcut(moved, ctrlJ);
    EXPECT_EQ(3, FindItemsByKeyShortcut(ctrlJ));
    EXPECT_EQ((std::vector<CItem*>{first, moved, third}), Found());
    FoundItemList.RemoveAll();

    third->m_keyShortcut = ctrlK;   // changed without re-filing: no longer trusted under Ctrl+J
    EXPECT_EQ(2, FindItemsByKeyShortcut(ctrlJ));
    FoundItemList.RemoveAll();
    // "third" carries Ctrl+K but was never filed there, so nothing is found even with a callback
    // that answers TRUE.
    EXPECT_EQ(0, FindItemsByKeyShortcut(ctrlK, [](const CItem*) -> BOOL { return TRUE; }));
    GlobalItemList.Remove(first);
    EXPECT_EQ(1, FindItemsByKeyShortcut(ctrlJ));
}

TEST_F(ItemFindersTest, RunItemByNamePlaysInThePlayingState)
{
    // The tag maps are shared by the process, and another test may have built them already.
    if (g_tagMap.empty())
        BuildTagMaps();
    FakeDesktop desktop;
    desktop.foreground = CreatePlainWindow("OrbRunByNameTarget");
    g_appState = StateActive;
    // Deactivated on purpose: running by name has to work for such an item too.
    Add("batch", "", 1)->m_macro = "ran";
    EXPECT_TRUE(RunItemByName("batch"));
    EXPECT_EQ("ran", desktop.Typed());
    EXPECT_EQ(StateActive, g_appState.load());
    EXPECT_FALSE(RunItemByName("missing"));
    DestroyWindow(desktop.foreground);
}

}  // namespace
