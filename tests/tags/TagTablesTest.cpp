/*
 * Checks the tag tables and the lookups over them. LookupTagName takes a bare name in any letter
 * case and gives an executor or a key, while FindTagSyntax and FindFirstCommandTag use a separate
 * table whose entries keep their angle brackets and exact case. BuildTagMaps has to run before the
 * maps and the modifier pointers are read; it runs once for the suite, which is enough because the
 * tests only read them.
 */
#include "engine/TagExecutors.h"
#include "engine/TagTables.h"
#include "model/TagTokenizer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

class TagTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildTagMaps(); }

    static TagLookupResult Lookup(const std::string& name) { return LookupTagName(name.data(), name.size()); }
};

TEST_F(TagTablesTest, MapsHoldEveryRowOnce)
{
    EXPECT_EQ(g_tagMap.size(), 80u);
    EXPECT_EQ(g_keyNameMap.size(), 54u);
    EXPECT_EQ(g_keyVkMap.size(), 54u);
    EXPECT_EQ(g_tagSyntaxMap.size(), 98u);   // "<enter>" stands twice
    EXPECT_EQ(g_keyTableCount, 54);
    // The row just past the count has an empty tag and marks the end of the table.
    EXPECT_STREQ(g_tagSyntaxTable[kTagSyntaxCount].tag, "");
    // A set keeps each pointer once, so the number below counts different executors and not rows.
    std::set<TagHandler> executors;
    for (const TagHandlerEntry& entry : g_tagHandlerTable)
        executors.insert(entry.handler);
    EXPECT_EQ(executors.size(), 79u);
}

TEST_F(TagTablesTest, ModifierPointersAreTheirRows)
{
    // Asserted, because the next line reads through the pointer.
    ASSERT_NE(g_shiftKey, nullptr);
    EXPECT_STREQ(g_shiftKey->name, "shift");
    EXPECT_STREQ(g_ctrlKey->name, "ctrl");
    EXPECT_STREQ(g_altKey->name, "alt");
    // The std::string makes this a comparison of texts; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(g_keyVkMap.at(kVkNumpadEnter)->name, std::string("numpadenter"));
    EXPECT_EQ(g_keyVkMap.at(0xE7)->name, std::string("fls_rctrl"));
}

TEST_F(TagTablesTest, LookupRule)
{
    // A result holds an executor, a key or neither. A trailing blank is not trimmed, so "wx "
    // finds nothing. EXPECT_STREQ takes two null pointers as equal, which lets nullptr stand for
    // no key.
    struct Case { const char* name; TagHandler handler; const char* key; } cases[] = {
        {"wx", ExecWx, nullptr},
        {"WX", ExecWx, nullptr},
        {"wX", ExecWx, nullptr},
        {"ct:A.M.P.M.", ExecCtAmPm, nullptr},
        {"ct:a.m.p.m.", ExecCtAmPm, nullptr},
        {"pause", ExecPause, nullptr},        // the executor wins over the Pause key
        {"'", ExecComment, nullptr},
        {"Enter", nullptr, "enter"},
        {"NUMPAD+", nullptr, "numpad+"},
        {"f12", nullptr, "f12"},
        {"nosuchtag", nullptr, nullptr},
        {"wx ", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const TagLookupResult result = Lookup(c.name);
        EXPECT_EQ(result.handler ? result.handler->handler : nullptr, c.handler) << c.name;
        EXPECT_STREQ(result.key ? result.key->name : nullptr, c.key) << c.name;
    }
}

TEST_F(TagTablesTest, LookupStopsAtTheGivenLengthAndMissesLongNames)
{
    // The length decides where the name ends, so "wxyz" cut at 2 is found as wx.
    EXPECT_NE(LookupTagName("wxyz", 2).handler, nullptr);
    // Two characters over the limit and beginning with a real name: it must not be cut down to wx
    // and found.
    const std::string longName = "wx" + std::string(kMaxTagNameLength, ' ');
    EXPECT_EQ(Lookup(longName).handler, nullptr);
    EXPECT_EQ(Lookup(longName).key, nullptr);
    const std::string longest(kMaxTagNameLength, 'a');
    EXPECT_EQ(Lookup(longest).handler, nullptr);
}

TEST_F(TagTablesTest, SyntaxTableIsUsedExactlyAsListed)
{
    struct Case { const char* tag; const char* arguments; } cases[] = {
        {"<winmove>", "sddd"},
        {"<td:dow>", "s"},
        {"<pause>", ""},
        {"<enter>", ""},
        {"<insch>", "sd"},
        {"<ct:A.M.P.M.>", "d"},
    };
    for (const Case& c : cases) {
        const TagSyntaxEntry* entry = FindTagSyntax(c.tag, std::strlen(c.tag));
        ASSERT_NE(entry, nullptr) << c.tag;
        EXPECT_STREQ(entry->arguments, c.arguments) << c.tag;
    }
    // The lower-case form of a listed tag, or a name without its brackets, is a miss here although
    // LookupTagName accepts both.
    for (const char* absent : {"<ct:a.m.p.m.>", "<winmax>", "<dialup>", "<f1>", "<numpad0>", "<printscreen>",
                               "<WX>", "wx"})
        EXPECT_EQ(FindTagSyntax(absent, std::strlen(absent)), nullptr) << absent;
}

TEST_F(TagTablesTest, FirstCommandTag)
{
    // An opening bracket that starts no listed tag is passed over: in "a<b<wx>" the search goes on
    // from the second one. Key names such as <f1> are not in this table, so they do not count as
    // command tags.
    struct Case { const char* text; const char* found; } cases[] = {
        {"Hello<tab>world<enter>", "<tab>"},
        {"a<b<wx>", "<wx>"},
        {"<b> then <esc>", "<esc>"},
        {"<f1><numpad1>", nullptr},
        {"<enter", nullptr},
        {"enter>", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const TagSyntaxEntry* entry = FindFirstCommandTag(c.text, std::strlen(c.text));
        EXPECT_STREQ(entry ? entry->tag : nullptr, c.found) << c.text;
    }
}

}  // namespace
