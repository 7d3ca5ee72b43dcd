#include "model/Item.h"
#include "model/ItemList.h"
#include "model/ItemRegistries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CItem*> Members(const ItemList& list)
{
    return {list.begin(), list.end()};
}

struct Items {
    CItem storage[4];
    CItem* operator[](int i) { return &storage[i]; }
};

// The list keeps its members in order, by pointer alone, and files them by key shortcut; emptying
// it (one by one or at once) gives its memory back, and it must work as before afterwards.
TEST(ItemList, KeepsOrderAndKeyShortcutsAcrossEmptying)
{
    Items items;
    items[0]->m_keyShortcut = 0x141;
    items[2]->m_keyShortcut = 0x141;
    ItemList list;
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(list.AddTail(items[0]));
        EXPECT_TRUE(list.AddTail(items[1]));
        EXPECT_TRUE(list.AddTail(items[2]));
        EXPECT_FALSE(list.AddTail(items[1])) << "a member keeps its place";
        EXPECT_FALSE(list.AddTail(nullptr));
        EXPECT_EQ(Members(list), (std::vector<CItem*>{items[0], items[1], items[2]})) << round;
        EXPECT_EQ(list.FindKeyShortcut(0x141), (std::vector<CItem*>{items[0], items[2]})) << round;
        EXPECT_TRUE(list.FindKeyShortcut(0).empty());

        EXPECT_TRUE(list.Remove(items[1]));
        EXPECT_FALSE(list.Remove(items[1]));
        EXPECT_FALSE(list.Remove(items[3]));
        EXPECT_FALSE(list.Contains(items[3]));
        EXPECT_EQ(list.GetHead(), items[0]);
        if (round == 1) {
            list.RemoveAll();
        } else {
            EXPECT_TRUE(list.Remove(items[0]));
            EXPECT_TRUE(list.Remove(items[2]));
        }
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_EQ(list.GetHead(), nullptr);
        EXPECT_TRUE(list.FindKeyShortcut(0x141).empty()) << round;
    }
}

// A stranger's address is only compared, never followed: it may belong to an item long gone.
TEST(ItemList, AnswersAboutAGoneItemWithoutFollowingIt)
{
    ItemList list;
    CItem kept;
    list.AddTail(&kept);
    const CItem* gone = nullptr;
    {
        CItem item;
        list.AddTail(&item);
        list.Remove(&item);
        gone = &item;
    }
    EXPECT_FALSE(list.Contains(gone));
    EXPECT_FALSE(list.Remove(gone));
    EXPECT_EQ(Members(list), std::vector<CItem*>{&kept});
}

// The text map also gives its memory back when it empties, and takes items again afterwards.
TEST(TextShortcutRegistryEmptying, FilesAgainAfterEmptying)
{
    TextShortcutMap.RemoveAll();
    Items items;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(0, AddToTextShortcutMap(items[0], "ab"));
        EXPECT_EQ(0, AddToTextShortcutMap(items[1], "ab"));
        EXPECT_EQ(0, AddToTextShortcutMap(items[2], "a long text shortcut past any short-string buffer"));
        ASSERT_NE(nullptr, LookupTextShortcut("ab"));
        EXPECT_EQ(*LookupTextShortcut("ab"), (TextShortcutList{items[0], items[1]}));
        EXPECT_EQ(TextShortcutMap.GetLongestKey(), 49);
        CString key;
        EXPECT_TRUE(TextShortcutMap.GetKey(items[2], key));
        EXPECT_EQ(key, CString("a long text shortcut past any short-string buffer"));
        if (round == 0) {
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(RemoveFromTextShortcutMap(items[i]));
        } else {
            TextShortcutMap.RemoveAll();
        }
        EXPECT_TRUE(TextShortcutMap.IsEmpty());
        EXPECT_EQ(TextShortcutMap.GetLongestKey(), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(TextShortcutMap.Contains(items[i])) << i;
        EXPECT_EQ(nullptr, LookupTextShortcut("ab"));
    }
}

} // namespace
