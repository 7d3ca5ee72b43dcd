#include "engine/ChooserTypeAhead.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<HWND, UINT>> g_posted;

void RecordPost(HWND list, UINT vk)
{
    g_posted.emplace_back(list, vk);
}

class ChooserTypeAheadTest : public testing::Test {
protected:
    void SetUp() override { g_posted.clear(); }

    ChooserTypeAhead typeAhead{RecordPost};
    HWND target = reinterpret_cast<HWND>(0x100);
    HWND dialog = reinterpret_cast<HWND>(0x200);
    HWND list = reinterpret_cast<HWND>(0x210);
};

// The road of "dd b" typed quickly: the b arrives while the target is still in front.
TEST_F(ChooserTypeAheadTest, KeysBeforeTheWindowExistsReachTheListInOrder)
{
    typeAhead.Open();
    EXPECT_TRUE(typeAhead.Take('B', 0, target));
    EXPECT_TRUE(typeAhead.Take(VK_RETURN, 0, target));
    EXPECT_TRUE(g_posted.empty());

    typeAhead.Attach(dialog, list);
    const std::vector<std::pair<HWND, UINT>> expected{{list, 'B'}, {list, VK_RETURN}};
    EXPECT_EQ(expected, g_posted);

    EXPECT_TRUE(typeAhead.Take(VK_ESCAPE, 1, target));   // not yet in front: posted at once
    EXPECT_EQ(3u, g_posted.size());
}

// Under Wine the key may still go to the disabled owner although the chooser is in front.
TEST_F(ChooserTypeAheadTest, KeysInFrontGoToTheListUntilTheUserLeavesTheChooser)
{
    typeAhead.Open();
    typeAhead.Attach(dialog, list);
    EXPECT_TRUE(typeAhead.Take('B', 0, dialog));
    EXPECT_FALSE(typeAhead.Take('B', 0, target));   // the user went elsewhere on purpose
    EXPECT_FALSE(typeAhead.Take('C', 0, target));
    EXPECT_TRUE(typeAhead.Take(VK_ESCAPE, 0, dialog));   // and came back
    const std::vector<std::pair<HWND, UINT>> expected{{list, 'B'}, {list, VK_ESCAPE}};
    EXPECT_EQ(expected, g_posted);
}

TEST_F(ChooserTypeAheadTest, OnlyChoiceKeysWhileOpen)
{
    EXPECT_FALSE(typeAhead.Take('B', 0, target));   // no chooser
    typeAhead.Open();
    struct Case {
        UINT vk;
        int modifiers;
        bool taken;
    } cases[] = {{'A', 0, true},  {'Z', 1, true},        {'B', 2, false},     {'B', 4, false},
                 {'1', 0, false}, {VK_CANCEL, 2, false}, {VK_SPACE, 0, false}, {VK_ESCAPE, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.taken, typeAhead.Take(c.vk, c.modifiers, target)) << c.vk << " " << c.modifiers;

    typeAhead.Close();
    EXPECT_FALSE(typeAhead.Take('B', 0, target));
    typeAhead.Open();
    typeAhead.Attach(dialog, list);
    EXPECT_TRUE(g_posted.empty());   // nothing kept from the chooser before
}

}  // namespace
