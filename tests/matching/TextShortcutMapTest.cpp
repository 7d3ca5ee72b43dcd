/*
 * Checks the global TextShortcutMap, which files items under their text, and its sieve, which
 * tells from a hash whether a text may be a filed one or the end of one. The map outlives each
 * test, so the fixture empties it before and after, and the sieve test clears it itself. Items go
 * in and out through the free functions, SetTextShortcut or their own destruction, and the tests
 * then read the lists, the longest key or the sieve.
 */
#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Indexing yields a pointer, so items[0] fits the CItem* parameters; the array never moves, so the
// pointers the map keeps stay valid. Indexes run from 0 to 3.
struct Items {
    CItem storage[4];
    CItem* operator[](int i) { return &storage[i]; }
};

class TextShortcutMapTest : public ::testing::Test {
protected:
    void SetUp() override { TextShortcutMap.RemoveAll(); }
    void TearDown() override { TextShortcutMap.RemoveAll(); }
    Items items;
};

TEST_F(TextShortcutMapTest, ListsKeepInsertionOrderAndMoveOnRefile)
{
    EXPECT_EQ(0, AddToTextShortcutMap(items[0], "ab"));
    EXPECT_EQ(0, AddToTextShortcutMap(items[1], "ab"));
    EXPECT_EQ(0, AddToTextShortcutMap(items[2], "AB"));
    const TextShortcutList* ab = LookupTextShortcut("ab");
    ASSERT_NE(nullptr, ab);
    EXPECT_EQ((TextShortcutList{items[0], items[1]}), *ab);
    EXPECT_EQ(1u, LookupTextShortcut("AB")->size());

    // Filing an item again moves it: it leaves "ab", where only items[1] stays.
    EXPECT_EQ(0, AddToTextShortcutMap(items[0], "cd"));
    EXPECT_EQ((TextShortcutList{items[1]}), *LookupTextShortcut("ab"));
    EXPECT_EQ((TextShortcutList{items[0]}), *LookupTextShortcut("cd"));
}

TEST_F(TextShortcutMapTest, RemovalDropsEmptiedTextAndRefusesStrangers)
{
    AddToTextShortcutMap(items[0], "ab");
    EXPECT_TRUE(RemoveFromTextShortcutMap(items[0]));
    EXPECT_EQ(nullptr, LookupTextShortcut("ab"));
    EXPECT_FALSE(RemoveFromTextShortcutMap(items[0]));
    EXPECT_FALSE(RemoveFromTextShortcutMap(items[1]));
    // 1 is the failure result, and the refused null item leaves no empty list for "ab" behind.
    EXPECT_EQ(1, AddToTextShortcutMap(nullptr, "ab"));
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

TEST_F(TextShortcutMapTest, EmptyTextIsAnOrdinaryKey)
{
    AddToTextShortcutMap(items[0], "");
    ASSERT_NE(nullptr, LookupTextShortcut(""));
    // Starts as "x" so an empty result proves that GetKey wrote it.
    CString key = "x";
    EXPECT_TRUE(TextShortcutMap.GetKey(items[0], key));
    EXPECT_EQ(CString(""), key);
    EXPECT_TRUE(items[0]->IsInTextShortcutMap());
}

TEST_F(TextShortcutMapTest, ItemLeavesUnderTheTextItWasFiledUnder)
{
    AddToTextShortcutMap(items[0], "ab");
    // Assigned directly, so the map is not told; removal must use the key it filed the item under.
    items[0]->m_textShortcut = "changed behind the map's back";
    EXPECT_TRUE(RemoveFromTextShortcutMap(items[0]));
    EXPECT_EQ(nullptr, LookupTextShortcut("ab"));
    EXPECT_FALSE(items[0]->IsInTextShortcutMap());
}

TEST_F(TextShortcutMapTest, LongestKeyFollowsAdditionsAndRemovals)
{
    EXPECT_EQ(0, TextShortcutMap.GetLongestKey());
    AddToTextShortcutMap(items[0], "abcdef");
    AddToTextShortcutMap(items[1], "abcdef");
    AddToTextShortcutMap(items[2], "xy");
    EXPECT_EQ(6, TextShortcutMap.GetLongestKey());
    // The second item still holds the six-letter key; only when it goes too does the longest fall
    // to "xy", length 2.
    RemoveFromTextShortcutMap(items[0]);
    EXPECT_EQ(6, TextShortcutMap.GetLongestKey());
    RemoveFromTextShortcutMap(items[1]);
    EXPECT_EQ(2, TextShortcutMap.GetLongestKey());
}

// Hashes from the last character to the first, so the value after n steps is the hash of the last
// n characters. Empty text gives the seed.
unsigned TailHash(const std::string& text)
{
    unsigned hash = TextShortcutRegistry::kTailHashSeed;
    for (size_t i = text.size(); i > 0; --i)
        hash = TextShortcutRegistry::ExtendTailHash(hash, text[i - 1]);
    return hash;
}

// The matcher trusts a FALSE answer of the sieve, so it must never give one for a filed text or
// one of its tails, also after the sieve grew and after removals.
TEST(TextShortcutSieveTest, NeverDeniesAFiledTextOrItsTails)
{
    TextShortcutMap.RemoveAll();
    std::vector<std::unique_ptr<CItem>> items;
    for (int i = 0; i < 5000; ++i) {
        items.push_back(std::make_unique<CItem>());
        items.back()->SetTextShortcut(CString(("k" + std::to_string(i * 7919)).c_str()));
    }
    // Destroying an item takes it out of the map; the 2500 odd ones remain.
    for (int i = 0; i < 5000; i += 2)
        items[i].reset();
    for (int i = 1; i < 5000; i += 2) {
        const std::string text = "k" + std::to_string(i * 7919);
        ASSERT_TRUE(TextShortcutMap.MayBeAKey(TailHash(text))) << text;
        // For "k7919" this tries "9", "19", "919", "7919" and the whole text.
        for (size_t tail = 1; tail <= text.size(); ++tail)
            ASSERT_TRUE(TextShortcutMap.MayEndAKey(TailHash(text.substr(text.size() - tail)))) << text;
    }
    int denied = 0;
    for (int i = 0; i < 1000; ++i)
        denied += !TextShortcutMap.MayBeAKey(TailHash("absent" + std::to_string(i)));
    EXPECT_GT(denied, 900);   // a sieve that lets everything through would save nothing
    items.clear();
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

}  // namespace
