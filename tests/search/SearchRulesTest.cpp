// The search's rules: which items match, which documents are searched, the result cells, the
// histories as stored and the criteria file, read and written.
#include "dialogs/search/SearchRules.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the search rules as plain functions, with no dialog, registry or file on disk. Items are
// filled from short tables and matched against criteria, directly or through an ItemIndex.
// Histories are joined to and split from their stored string, and criteria files are formatted and
// parsed in memory. SearchCriteria links the parts: the order of its fields, as used in the braced
// lists, is also the order of the lines in a criteria file.
struct Fields {
    const char* name;
    const char* textShortcut;
    DWORD keyShortcut;
    const char* description;
    const char* macro;
};

void Fill(CItem& item, const Fields& fields)
{
    item.m_name = fields.name;
    item.m_textShortcut = fields.textShortcut;
    item.m_keyShortcut = fields.keyShortcut;
    item.m_description = fields.description;
    item.m_macro = fields.macro;
}

std::vector<BYTE> Bytes(const std::string& text)
{
    // Built from the iterator range, so zero bytes inside the text are kept.
    return std::vector<BYTE>(text.begin(), text.end());
}

} // namespace

TEST(SearchMatching, EachCriterionAsTheUserMeansIt)
{
    // The word "wx" stands in this item's macro and in the name of the third, so one search finds
    // it in two different fields.
    const Fields ctrlMail = {"Mail", "sig", MakeHotkey(HotkeyCtrl, 'M'), "signature", "Best <wx>(500) regards"};
    const Fields plain = {"Plain", "", 0, "no shortcut", "hello"};
    const Fields wxName = {"the wx box", "xyz", MakeHotkey(HotkeyAlt, VK_F2), "", "text"};
    struct Case {
        const char* why;
        SearchCriteria criteria;
        bool ctrlMail, plain, wxName;
    };
    // Criteria match as parts of a field in any letter case. A key criterion is compared with the
    // shortcut's text: "+ m" is found in "Ctrl + M", and "no" is found in the "None" of an item
    // without a key.
    const Case cases[] = {
        {"all criteria empty match everything", {}, true, true, true},
        {"key criterion in any case finds the Ctrl modifier", {.keyShortcut = "ctrl"}, true, false, false},
        {"no finds items without a key shortcut (None)", {.keyShortcut = "no"}, false, true, false},
        {"search text in the macro, any case", {.text = "WX"}, true, false, true},
        {"search text in the description", {.text = "SHORTCUT"}, false, true, false},
        {"search text in the text shortcut", {.text = "YZ"}, false, false, true},
        {"a text-shortcut criterion never matches an item without one", {.textShortcut = "s"}, true, false, false},
        {"every criterion must hold", {.text = "hello", .keyShortcut = "ctrl"}, false, false, false},
        {"criteria together", {.text = "regards", .textShortcut = "SI", .keyShortcut = "+ m"}, true, false, false},
    };
    CItem a, b, c;
    Fill(a, ctrlMail);
    Fill(b, plain);
    Fill(c, wxName);
    for (const Case& test : cases) {
        EXPECT_EQ(ItemMatchesSearch(a, test.criteria), test.ctrlMail) << test.why;
        EXPECT_EQ(ItemMatchesSearch(b, test.criteria), test.plain) << test.why;
        EXPECT_EQ(ItemMatchesSearch(c, test.criteria), test.wxName) << test.why;
    }
}

TEST(SearchMatching, LookInTitleMustMatchExactlyUnlessAllAreSearched)
{
    EXPECT_TRUE(DocumentIsSearched("work.ujd", {.lookIn = "work.ujd"}));
    EXPECT_FALSE(DocumentIsSearched("work.ujd", {.lookIn = "Work.ujd"}));
    // An empty title is not a wildcard; only lookInAll searches every document, and then the title
    // is ignored.
    EXPECT_FALSE(DocumentIsSearched("work.ujd", {.lookIn = ""}));
    EXPECT_TRUE(DocumentIsSearched("work.ujd", {.lookIn = "other", .lookInAll = 1}));
}

TEST(SearchMatching, WalksEveryIndexedItemThoseWithoutTextShortcutIncluded)
{
    ItemIndex index;
    CItem named, unnamed, other;
    Fill(named, {"one", "abc", 0, "", "find me"});
    Fill(unnamed, {"two", "", 0, "", "find me too"});
    Fill(other, {"three", "abd", 0, "", "not this"});
    index.AddItem("abc", &named);
    index.AddItem("", &unnamed);
    index.AddItem("abd", &other);
    std::vector<CItem*> found = SearchItemIndex(index, {.text = "FIND"});
    // Count and membership are checked rather than positions, so the test does not depend on the
    // order of the walk.
    EXPECT_EQ(found.size(), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), &unnamed), found.end());
    EXPECT_EQ(SearchItemIndex(index, {}).size(), 3u);
    // The items are declared after the index and so are destroyed first. They are removed here so
    // that the index does not keep pointers to them.
    for (CItem* item : {&named, &unnamed, &other})
        index.RemoveItem(item);
}

TEST(SearchResults, CellsAreCutAndShowNoneForNoKey)
{
    CItem item;
    Fill(item, {"Name", "ts", 0, "desc", ""});
    // The macro is the fourth cell, and 300 characters are cut to 260.
    item.m_macro = CString(std::string(300, 'm').c_str());
    auto cells = SearchResultCells(item);
    EXPECT_STREQ(cells[0], "Name");
    EXPECT_STREQ(cells[1], "ts");
    EXPECT_STREQ(cells[2], "None");
    EXPECT_EQ(cells[3].GetLength(), 260);
    EXPECT_STREQ(cells[4], "desc");
}

TEST(SearchHistory, StoredValueKeepsTwelveEntriesEachFollowedByABar)
{
    EXPECT_STREQ(JoinSearchHistory({"a", "b"}), "a|b|");
    EXPECT_STREQ(JoinSearchHistory({}), "");
    std::vector<CString> thirteen;
    for (int i = 1; i <= 13; ++i)
        thirteen.push_back(CString(std::to_string(i).c_str()));
    // The thirteenth entry is dropped from the end; the front of the list is kept.
    EXPECT_STREQ(JoinSearchHistory(thirteen), "1|2|3|4|5|6|7|8|9|10|11|12|");

    struct Case {
        const char* value;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"a|b|", {"a", "b"}},
        {"|", {""}},                 // the first run: one empty entry
        {"a||b|tail", {"a", "", "b"}},  // empty pieces kept, text after the last bar dropped
        {"no bar", {}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> got;
        for (const CString& entry : SplitSearchHistory(test.value))
            got.push_back(entry.GetString());
        EXPECT_EQ(got, test.entries) << test.value;
    }
}

TEST(SearchHistory, ACriterionJoinsOnceInAnyLetterCase)
{
    std::vector<CString> entries = {"Mail", ""};
    EXPECT_FALSE(ShouldAddToHistory(entries, "MAIL"));
    EXPECT_FALSE(ShouldAddToHistory(entries, ""));
    // The whole entry is compared, not its beginning, so "Mai" is new beside "Mail".
    EXPECT_TRUE(ShouldAddToHistory(entries, "Mai"));
}

TEST(CriteriaFile, WrittenAsFiveFieldsWithoutALastLineEnd)
{
    CString text = FormatCriteriaFile({"mail", "work.ujd", "", "Ctrl + M", 0});
    EXPECT_EQ(std::string(text.GetString()), "mail\r\nwork.ujd\r\n\r\nCtrl + M\r\nFALSE");
    // With two characters for a line end: 4 + 2, 8 + 2, 0 + 2, 8 + 2 and 5 for FALSE make 33.
    EXPECT_EQ(text.GetLength(), 33);
    CString all = FormatCriteriaFile({.lookInAll = 1});
    EXPECT_EQ(std::string(all.GetString()), "\r\n\r\n\r\n\r\nTRUE");
}

TEST(CriteriaFile, ReadBackAndShortFiles)
{
    struct Case {
        const char* why;
        std::string bytes;
        SearchCriteria expected;
    };
    const Case cases[] = {
        {"round trip", "mail\r\nwork.ujd\r\n\r\nCtrl + M\r\nTRUE", {"mail", "work.ujd", "", "Ctrl + M", 1}},
        {"two lines leave the rest empty", "text\r\nlook", {"text", "look", "", "", 0}},
        {"true in small letters leaves the box unchecked", "a\r\nb\r\nc\r\nd\r\ntrue", {"a", "b", "c", "d", 0}},
        {"a last line end is no sixth line", "a\r\nb\r\nc\r\nd\r\nTRUE\r\n", {"a", "b", "c", "d", 1}},
        {"empty file", "", {}},
    };
    for (const Case& test : cases) {
        // The fields start out filled, so a line missing from the file has to clear its field; an
        // empty file is accepted and clears all five.
        SearchCriteria read = {"old", "old", "old", "old", 1};
        EXPECT_TRUE(ParseCriteriaFile(Bytes(test.bytes), read)) << test.why;
        EXPECT_EQ(read, test.expected) << test.why;
    }
}

TEST(CriteriaFile, ForeignOrDamagedFilesChangeNothing)
{
    // Each entry breaks one rule. The ini text has exactly five lines, so counting lines would not
    // be enough to refuse it, and the last entry is a single byte over the limit.
    const std::string foreign[] = {
        std::string("a\r\nb\0c\r\n", 8),                      // binary
        "1\r\n2\r\n3\r\n4\r\nFALSE\r\nsixth",                  // more than five lines
        "[Settings]\r\nA=1\r\nB=2\r\nC=3\r\nD=4",               // an ini file
        std::string(kCriteriaFileMaxBytes + 1, 'x'),          // far too long
    };
    for (const std::string& bytes : foreign) {
        SearchCriteria kept = {"t", "l", "s", "k", 1};
        EXPECT_FALSE(ParseCriteriaFile(Bytes(bytes), kept)) << bytes.substr(0, 20);
        // The first lines of a refused file may look valid, yet none of them may reach the
        // caller's criteria.
        EXPECT_EQ(kept, (SearchCriteria{"t", "l", "s", "k", 1}));
    }
}
