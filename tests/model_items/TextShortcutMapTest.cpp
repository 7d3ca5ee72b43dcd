/*
 * Checks how items enter, move within and leave the global map from text shortcuts to items. The
 * first group goes through the items themselves, by setting texts, changing the template flag,
 * copying, reading and deleting; the second files items by hand to test the registry alone. The
 * last test checks the hash sieve that rules out texts before a lookup. All share one global map,
 * so each test has to leave it empty, either through the destruction of its items or by RemoveAll.
 */
#include "RecordBytes.h"

#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The items filed under text, in order; empty when the text has no entry.
TextShortcutList Listed(const char* text)
{
    // Lookup gives null for a text without items; turning that into an empty list lets the tests
    // compare without a null check.
    const TextShortcutList* list = TextShortcutMap.Lookup(text);
    return list ? *list : TextShortcutList();
}

class TextShortcutMapTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(TextShortcutMap.IsEmpty()); }
};

TEST_F(TextShortcutMapTest, ChangingTheShortcutMovesTheItem)
{
    CItem first, second;
    first.SetTextShortcut("ab");
    second.SetTextShortcut("ab");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces; lists of one item do without.
    EXPECT_EQ(Listed("ab"), (TextShortcutList{&first, &second}));

    first.SetTextShortcut("cd");
    EXPECT_EQ(Listed("ab"), TextShortcutList{&second});
    EXPECT_EQ(Listed("cd"), TextShortcutList{&first});

    // The last item leaves "ab", so the entry itself goes, and in "cd" the newcomer lines up
    // behind the item already there.
    second.SetTextShortcut("cd");
    EXPECT_EQ(TextShortcutMap.Lookup("ab"), nullptr);
    EXPECT_EQ(Listed("cd"), (TextShortcutList{&first, &second}));
}

TEST_F(TextShortcutMapTest, KeysAreCaseSensitiveAndTheEmptyTextIsAKey)
{
    CItem lower, upper, none;
    lower.SetTextShortcut("ab");
    upper.SetTextShortcut("AB");
    none.SetTextShortcut("");
    EXPECT_EQ(Listed("ab"), TextShortcutList{&lower});
    EXPECT_EQ(Listed("AB"), TextShortcutList{&upper});
    EXPECT_EQ(Listed(""), TextShortcutList{&none});
}

TEST_F(TextShortcutMapTest, SettingTheSameShortcutTwiceFilesTheItemOnce)
{
    CItem item;
    item.SetTextShortcut("ab");
    item.SetTextShortcut("ab");
    EXPECT_EQ(Listed("ab"), TextShortcutList{&item});
}

TEST_F(TextShortcutMapTest, ATemplateOnlyChangesItsText)
{
    CItem item;
    // Set before the text, so the item is never filed: a template keeps its shortcut but cannot be
    // found by it.
    item.SetTemplate(1);
    item.SetTextShortcut("ab");
    EXPECT_STREQ(item.GetTextShortcut(), "ab");
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

TEST_F(TextShortcutMapTest, TemplateFlagChangesAddAndRemove)
{
    CItem item;
    item.SetTextShortcut("ab");
    item.SetTemplate(1);
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
    // Changes the text while the item is out of the map; clearing the flag must then file it under
    // "cd", not under the earlier "ab".
    item.SetTextShortcut("cd");
    item.SetTemplate(0);
    EXPECT_EQ(Listed("cd"), TextShortcutList{&item});
}

// The flag or the text changed behind the map's back must not strand the item in it.
TEST_F(TextShortcutMapTest, DeletionUsesTheKeyTheItemWasFiledUnder)
{
    auto flagged = std::make_unique<CItem>();
    flagged->SetTextShortcut("ab");
    // Sets the field directly, past SetTemplate, so the item now claims to be a template while it
    // is still filed under "ab". Deletion must not rely on the flag, or a dead pointer would stay
    // in the map.
    flagged->m_isTemplate = 1;
    auto copied = std::make_unique<CItem>();
    copied->SetTextShortcut("cd");
    CItem source;
    source.m_textShortcut = "zz";
    // Changes the text to "zz" without refiling: the item stays under "cd", and its destructor has
    // to find it there.
    copied->CopyFrom(source);
    EXPECT_EQ(Listed("cd"), TextShortcutList{copied.get()});
    EXPECT_EQ(TextShortcutMap.Lookup("zz"), nullptr);

    flagged.reset();
    copied.reset();
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

TEST_F(TextShortcutMapTest, ReadRecordsEnterUnlessTemplates)
{
    CItem plain, templ;
    // Assigning the field files nothing, so the map is still empty after both records are written.
    plain.m_textShortcut = "ab";
    templ.m_textShortcut = "cd";
    templ.m_isTemplate = 1;
    const std::string bytes = StoreToBytes([&](CArchive& ar) { plain.Serialize(ar); templ.Serialize(ar); });
    EXPECT_TRUE(TextShortcutMap.IsEmpty());

    CItem readPlain, readTemplate;
    // Reading must take the item out from under "old" before filing it under the text it read.
    readPlain.SetTextShortcut("old");
    // Both records lie back to back, so the second one only reads correctly if the first consumed
    // exactly its own bytes.
    LoadFromBytes(bytes, [&](CArchive& ar) { readPlain.Serialize(ar); readTemplate.Serialize(ar); });
    EXPECT_EQ(TextShortcutMap.Lookup("old"), nullptr);
    EXPECT_EQ(Listed("ab"), TextShortcutList{&readPlain});
    EXPECT_EQ(TextShortcutMap.Lookup("cd"), nullptr);
    EXPECT_EQ(readTemplate.m_isTemplate, 1);
}

TEST_F(TextShortcutMapTest, TemplatesFileRecordsNeverEnter)
{
    CItem plain;
    plain.m_textShortcut = "ab";
    const std::string bytes = StoreToBytes([&](CArchive& ar) { plain.Serialize(ar); });
    CItem read;
    // Takes a record written by the ordinary Serialize. The stored flag is 0, yet the item ends up
    // as a template and stays out of the map.
    LoadFromBytes(bytes, [&](CArchive& ar) { read.SerializeTemplate(ar); });
    EXPECT_EQ(read.m_isTemplate, 1);
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
    read.SetTemplate(0);   // made into an ordinary item from the template
    EXPECT_EQ(Listed("ab"), TextShortcutList{&read});
}

TEST_F(TextShortcutMapTest, RegistryFunctionsReportTheirCases)
{
    // Added is 0 and NullItem is 1; the tests further down compare with the bare numbers.
    EXPECT_EQ(AddToTextShortcutMap(nullptr, "ab"), TextShortcutRegistry::NullItem);
    EXPECT_FALSE(RemoveFromTextShortcutMap(nullptr));
    CItem item;
    EXPECT_FALSE(RemoveFromTextShortcutMap(&item));
    EXPECT_EQ(AddToTextShortcutMap(&item, "ab"), TextShortcutRegistry::Added);
    EXPECT_TRUE(RemoveFromTextShortcutMap(&item));
    EXPECT_FALSE(RemoveFromTextShortcutMap(&item));
}

// Indexing gives a pointer, the form in which the map functions take items.
struct Items {
    CItem storage[4];
    CItem* operator[](int i) { return &storage[i]; }
};

// The registry on its own, items filed by hand.
class TextShortcutRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { TextShortcutMap.RemoveAll(); }
    // Runs before the member items are destroyed, so none of them is still filed when it dies.
    void TearDown() override { TextShortcutMap.RemoveAll(); }
    Items items;
};

TEST_F(TextShortcutRegistryTest, ListsKeepInsertionOrderAndMoveOnRefile)
{
    EXPECT_EQ(0, AddToTextShortcutMap(items[0], "ab"));
    EXPECT_EQ(0, AddToTextShortcutMap(items[1], "ab"));
    EXPECT_EQ(0, AddToTextShortcutMap(items[2], "AB"));
    const TextShortcutList* ab = LookupTextShortcut("ab");
    ASSERT_NE(nullptr, ab);
    EXPECT_EQ((TextShortcutList{items[0], items[1]}), *ab);
    EXPECT_EQ(1u, LookupTextShortcut("AB")->size());

    // Filing an item that is already in the map moves it: it leaves "ab" without a separate
    // removal and is never under two texts.
    EXPECT_EQ(0, AddToTextShortcutMap(items[0], "cd"));
    EXPECT_EQ((TextShortcutList{items[1]}), *LookupTextShortcut("ab"));
    EXPECT_EQ((TextShortcutList{items[0]}), *LookupTextShortcut("cd"));
}

TEST_F(TextShortcutRegistryTest, RemovalDropsEmptiedTextAndRefusesStrangers)
{
    AddToTextShortcutMap(items[0], "ab");
    EXPECT_TRUE(RemoveFromTextShortcutMap(items[0]));
    EXPECT_EQ(nullptr, LookupTextShortcut("ab"));
    EXPECT_FALSE(RemoveFromTextShortcutMap(items[0]));
    EXPECT_FALSE(RemoveFromTextShortcutMap(items[1]));
    EXPECT_EQ(1, AddToTextShortcutMap(nullptr, "ab"));
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

TEST_F(TextShortcutRegistryTest, EmptyTextIsAnOrdinaryKey)
{
    AddToTextShortcutMap(items[0], "");
    ASSERT_NE(nullptr, LookupTextShortcut(""));
    // Starts as something else, so that an empty result proves GetKey wrote it.
    CString key = "x";
    EXPECT_TRUE(TextShortcutMap.GetKey(items[0], key));
    EXPECT_EQ(CString(""), key);
    EXPECT_TRUE(items[0]->IsInTextShortcutMap());
}

TEST_F(TextShortcutRegistryTest, ItemLeavesUnderTheTextItWasFiledUnder)
{
    AddToTextShortcutMap(items[0], "ab");
    // The item's own text no longer matches the map, so removal has to go by the key remembered at
    // filing.
    items[0]->m_textShortcut = "changed behind the map's back";
    EXPECT_TRUE(RemoveFromTextShortcutMap(items[0]));
    EXPECT_EQ(nullptr, LookupTextShortcut("ab"));
    EXPECT_FALSE(items[0]->IsInTextShortcutMap());
}

TEST_F(TextShortcutRegistryTest, LongestKeyFollowsAdditionsAndRemovals)
{
    EXPECT_EQ(0, TextShortcutMap.GetLongestKey());
    AddToTextShortcutMap(items[0], "abcdef");
    AddToTextShortcutMap(items[1], "abcdef");
    AddToTextShortcutMap(items[2], "xy");
    EXPECT_EQ(6, TextShortcutMap.GetLongestKey());
    // A second item still holds "abcdef", so the length stays 6; only when that one goes too does
    // it fall to the 2 of "xy".
    RemoveFromTextShortcutMap(items[0]);
    EXPECT_EQ(6, TextShortcutMap.GetLongestKey());
    RemoveFromTextShortcutMap(items[1]);
    EXPECT_EQ(2, TextShortcutMap.GetLongestKey());
}

// Hashes from the last character to the first, so each step gives the hash of a longer tail: for
// "abc" first "c", then "bc", then the whole text. The index runs one ahead because a size_t
// cannot go below zero to end the loop.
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
    // This test has no fixture to empty the map for it.
    TextShortcutMap.RemoveAll();
    std::vector<std::unique_ptr<CItem>> items;
    for (int i = 0; i < 5000; ++i) {
        items.push_back(std::make_unique<CItem>());
        // The factor spreads the numbers, so the 5000 keys differ in length and in their endings;
        // the largest is k39587081.
        items.back()->SetTextShortcut(CString(("k" + std::to_string(i * 7919)).c_str()));
    }
    // Deletes every other item, leaving 2500, so the checks below run on a sieve that has grown
    // and then lost keys.
    for (int i = 0; i < 5000; i += 2)
        items[i].reset();
    for (int i = 1; i < 5000; i += 2) {
        const std::string text = "k" + std::to_string(i * 7919);
        ASSERT_TRUE(TextShortcutMap.MayBeAKey(TailHash(text))) << text;
        // Tries each tail from the last character up to the whole text, since one wrong denial
        // along the way would hide the key.
        for (size_t tail = 1; tail <= text.size(); ++tail)
            ASSERT_TRUE(TextShortcutMap.MayEndAKey(TailHash(text.substr(text.size() - tail)))) << text;
    }
    int denied = 0;
    // No filed key starts with "absent", so each of these may be denied; a sieve may still let
    // some through, here fewer than 100 of 1000.
    for (int i = 0; i < 1000; ++i)
        denied += !TextShortcutMap.MayBeAKey(TailHash("absent" + std::to_string(i)));
    EXPECT_GT(denied, 900);   // a sieve that lets everything through would save nothing
    items.clear();
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

}  // namespace
