// The command catalogue as data: its categories and entries, the tree item data, the requests
// ("?file:3") and what a request gives when its dialog is missing or unknown.
#include "dialogs/syntax/CommandCatalogue.h"
#include "dialogs/syntax/CommandDialogs.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_messages;

int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    return IDOK;
}

TEST(CatalogueTest, ElevenCategoriesHoldTheirEntriesInOrder)
{
    const std::vector<std::pair<std::string, int>> expected = {
        {"Keys (Alt, Home, etc...)", 52}, {"Date & Time", 15}, {"File", 6},   {"Folder", 5},
        {"Internet", 8},                  {"Window", 11},      {"System", 11}, {"Message", 2},
        {"Mouse", 10},                    {"Wait-Pause", 3},   {"Misc", 5}};
    int total = 0;
    for (int i = 0; i < kCatalogueCategoryCount; ++i) {
        EXPECT_EQ(g_commandCatalogue[i].name, expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(CatalogueEntryCount(g_commandCatalogue[i]), expected[static_cast<size_t>(i)].second);
        total += CatalogueEntryCount(g_commandCatalogue[i]);
    }
    EXPECT_EQ(total, 128);
}

TEST(CatalogueTest, ItemDataFindsTheEntryAgain)
{
    struct Case {
        int category, entry;
        const char* display;
        const char* insert;
    };
    const Case cases[] = {
        {0, 14, "Page down", "<pgdn>"},
        {0, 51, "Print Screen", "<printscreen>"},
        {2, 4, "Move", "?file:3"},
        {4, 7, "FTP Delete directory", "?FTP:5"},
        {6, 8, "Play sound", "?beep:0]"},
        {10, 4, "Exit macro", "<exitmacro>"},
    };
    for (const Case& c : cases) {
        LPARAM data = CatalogueItemData(c.category, c.entry);
        EXPECT_EQ(data, c.entry * 65536 + c.category);
        const CatalogueEntry* entry = CatalogueEntryFromData(data);
        ASSERT_NE(entry, nullptr) << c.display;
        EXPECT_STREQ(entry->display, c.display);
        EXPECT_STREQ(entry->insert, c.insert);
    }
    // A category item, and data past a category's end, name no entry.
    EXPECT_EQ(CatalogueEntryFromData(kCatalogueCategoryData), nullptr);
    EXPECT_EQ(CatalogueEntryFromData(CatalogueItemData(7, 2)), nullptr);
    EXPECT_EQ(CatalogueEntryFromData(CatalogueItemData(11, 0)), nullptr);
}

TEST(CatalogueTest, RequestsSplitIntoCategoryAndAction)
{
    struct Case {
        const char* text;
        bool isRequest;
        const char* category;
        int action;
    };
    const Case cases[] = {
        {"?file:3", true, "file", 3},
        {"?FTP:5", true, "FTP", 5},
        {"?beep:0]", true, "beep", 0},     // the last character is not a digit: action 0
        {"?system:9", true, "system", 9},
        {"?qlist", true, "", 0},           // no ':': no category
        {"?", true, "", 0},
        {"<enter>", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        CommandRequest request;
        EXPECT_EQ(ParseCommandRequest(c.text, request), c.isRequest) << c.text;
        EXPECT_EQ(request.category, c.category) << c.text;
        EXPECT_EQ(request.action, c.action) << c.text;
    }
}

TEST(CatalogueTest, FrequentCommandsNameTheirTextOrRequest)
{
    EXPECT_STREQ(FrequentCommandText(ID_FREQ_ENTER), "<enter>");
    EXPECT_STREQ(FrequentCommandText(ID_FREQ_CLOSE_MESSAGE), "<msgoff>");
    EXPECT_STREQ(FrequentCommandText(ID_FREQ_CONTROL_PANEL), "?system:9");
    EXPECT_STREQ(FrequentCommandText(ID_FREQ_FILE), "?file:0");
    EXPECT_STREQ(FrequentCommandText(ID_FREQ_TIME), "?time:0");
    EXPECT_EQ(FrequentCommandText(IDOK), nullptr);
}

TEST(CatalogueTest, AnUnknownCategoryIsReportedAndInsertsNothing)
{
    ResetSeams();
    g_prompts.messageBox = &RecordMessage;
    g_messages.clear();
    CommandRequest request;
    ParseCommandRequest("?nosuch:7", request);
    CString result;
    EXPECT_EQ(RunCommandRequest(nullptr, request, result), RequestOutcome::NoDialog);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(g_messages, std::vector<std::string>{"Run this dialog: nosuch with this action: 7"});
    // The comparison is exact: "ftp" is not "FTP".
    ParseCommandRequest("?ftp:1", request);
    EXPECT_EQ(RunCommandRequest(nullptr, request, result), RequestOutcome::NoDialog);
    ResetSeams();
}

TEST(CatalogueTest, EveryRequestOfTheCatalogueAndMenuHasADialogOrItsPlainSyntax)
{
    std::vector<const char*> texts;
    for (const CatalogueCategory& category : g_commandCatalogue)
        for (int i = 0; i < CatalogueEntryCount(category); ++i)
            texts.push_back(category.entries[i].insert);
    for (UINT id : {ID_FREQ_DATE, ID_FREQ_TIME, ID_FREQ_INSERT_CHARACTERS, ID_FREQ_SYSTEM, ID_FREQ_QUICKLIST})
        texts.push_back(FrequentCommandText(id));
    for (const char* text : texts) {
        CommandRequest request;
        if (!ParseCommandRequest(text, request))
            continue;
        const char* plain = PlainSyntaxFor(request);
        ASSERT_NE(plain, nullptr) << text;
        EXPECT_EQ(plain[0], '<') << text;
    }
}

} // namespace
