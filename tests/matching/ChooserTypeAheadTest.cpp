#include "engine/ChooserTypeAhead.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<HWND, UINT>> g_posted;

void RecordPost(HWND list, const TypeAheadKey& key)
{
    g_posted.emplace_back(list, key.vk);
}

TypeAheadKey Key(UINT vk)
{
    return {vk, '\0'};
}

class ChooserTypeAheadTest : public testing::Test {
protected:
    void SetUp() override { g_posted.clear(); }

    ChooserTypeAhead typeAhead;
    HWND target = reinterpret_cast<HWND>(0x100);
    HWND dialog = reinterpret_cast<HWND>(0x200);
    HWND list = reinterpret_cast<HWND>(0x210);
};

// The road of "dd b" typed quickly: the b arrives while the target is still in front, and the
// hook keeps the typing keys until the window has been in front.
TEST_F(ChooserTypeAheadTest, KeysBeforeTheWindowExistsReachTheListInOrder)
{
    typeAhead.Open(RecordPost);
    EXPECT_TRUE(typeAhead.Holding());
    EXPECT_TRUE(typeAhead.Take(Key('B'), 0, target, false));
    EXPECT_TRUE(typeAhead.Take(Key(VK_RETURN), 0, target, true));
    EXPECT_TRUE(g_posted.empty());

    typeAhead.Attach(dialog, list, target);   // built, but not in front yet
    const std::vector<std::pair<HWND, UINT>> expected{{list, 'B'}, {list, VK_RETURN}};
    EXPECT_EQ(expected, g_posted);
    EXPECT_TRUE(typeAhead.Holding());

    EXPECT_TRUE(typeAhead.Take(Key(VK_ESCAPE), 1, target, false));   // not yet in front: posted at once
    EXPECT_EQ(3u, g_posted.size());
    typeAhead.Take(Key('C'), 0, dialog, false);
    EXPECT_FALSE(typeAhead.Holding()) << "in front: the keys reach it by themselves";
}

// Under Wine the key may still go to the disabled owner although the chooser is in front.
TEST_F(ChooserTypeAheadTest, KeysInFrontGoToTheListUntilTheUserLeavesTheChooser)
{
    typeAhead.Open(RecordPost);
    typeAhead.Attach(dialog, list, dialog);
    EXPECT_FALSE(typeAhead.Holding());
    EXPECT_TRUE(typeAhead.Take(Key('B'), 0, dialog, false));
    EXPECT_FALSE(typeAhead.Take(Key('B'), 0, target, false));   // the user went elsewhere on purpose
    EXPECT_FALSE(typeAhead.Take(Key('C'), 0, target, false));
    // A key the hook kept while the window came up was typed for it: no application has it.
    EXPECT_TRUE(typeAhead.Take(Key('D'), 0, target, true));
    EXPECT_TRUE(typeAhead.Take(Key(VK_ESCAPE), 0, dialog, false));   // and came back
    const std::vector<std::pair<HWND, UINT>> expected{{list, 'B'}, {list, 'D'}, {list, VK_ESCAPE}};
    EXPECT_EQ(expected, g_posted);
}

TEST_F(ChooserTypeAheadTest, OnlyTypingKeysWhileOpen)
{
    EXPECT_FALSE(typeAhead.Take(Key('B'), 0, target, false));   // no window
    typeAhead.Open(RecordPost);
    struct Case {
        UINT vk;
        int modifiers;
        bool taken;
    } cases[] = {{'A', 0, true},         {'Z', 1, true},        {'B', 2, false},      {'B', 4, false},
                 {'1', 0, true},         {VK_DOWN, 0, true},    {VK_SPACE, 0, true},  {VK_ESCAPE, 0, true},
                 {VK_CANCEL, 2, false},  {VK_SHIFT, 1, false},  {VK_F4, 0, false},    {VK_CAPITAL, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.taken, typeAhead.Take(Key(c.vk), c.modifiers, target, false)) << c.vk << " " << c.modifiers;

    typeAhead.Close();
    EXPECT_FALSE(typeAhead.Holding());
    EXPECT_FALSE(typeAhead.Take(Key('B'), 0, target, false));
    EXPECT_FALSE(typeAhead.Take(Key('B'), 0, target, true)) << "nobody to take it: the caller types it on";
    typeAhead.Open(RecordPost);
    typeAhead.Attach(dialog, list, dialog);
    EXPECT_TRUE(g_posted.empty());   // nothing kept from the window before
}

}  // namespace
