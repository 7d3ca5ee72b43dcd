// The command catalogue as data: its categories and entries, the tree item data, the requests
// ("?file:3") and the dialogs they open.
#include "dialogs/syntax/CommandCatalogue.h"
#include "dialogs/syntax/CommandDialogs.h"
#include "engine/RasApi.h"
#include "fw/CWnd.h"
#include "fw/DialogTestHook.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts caught by RecordMessage. The vector outlives a test, so a test that reads it clears it
// first; the unnamed namespace keeps it apart from the one of the same name in
// EditSyntaxDialogsTest.cpp.
std::vector<std::string> g_messages;

// Takes the place of the message box: it keeps the text, ignores caption and style, and answers
// IDOK at once, so that no real box holds up the test.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    return IDOK;
}

// Order matters as well as content, because item data refers to a category and an entry by their
// index.
TEST(CatalogueTest, ElevenCategoriesHoldTheirEntriesInOrder)
{
    // Indexed by category number in the loop below, so it needs a row for each of the
    // kCatalogueCategoryCount categories; a shorter list would be read past its end.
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
    // 52 + 15 + 6 + 5 + 8 + 11 + 11 + 2 + 10 + 3 + 5 = 128.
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
        // The entry sits in the high word and the category in the low word: entry 4 of category 2
        // gives 4 * 65536 + 2 = 262146.
        EXPECT_EQ(data, c.entry * 65536 + c.category);
        const CatalogueEntry* entry = CatalogueEntryFromData(data);
        // A null entry has to end the test here, since the next lines read through the pointer.
        ASSERT_NE(entry, nullptr) << c.display;
        EXPECT_STREQ(entry->display, c.display);
        EXPECT_STREQ(entry->insert, c.insert);
    }
    // A category item, and data past a category's end, name no entry.
    EXPECT_EQ(CatalogueEntryFromData(kCatalogueCategoryData), nullptr);
    // Category 7 (Message) has two entries, 0 and 1, so entry 2 is the first one past its end.
    EXPECT_EQ(CatalogueEntryFromData(CatalogueItemData(7, 2)), nullptr);
    // The eleven categories are numbered 0 to 10, so 11 is the first number without a category.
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
        // A new request for each case, so that nothing is carried over: text that is no request
        // must end with an empty category and action 0.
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
    // An id outside the frequent commands gives null, not an empty text.
    EXPECT_EQ(FrequentCommandText(IDOK), nullptr);
}

TEST(CatalogueTest, AnUnknownCategoryIsReportedAndInsertsNothing)
{
    ResetSeams();
    // Installed after the reset, so that the reset cannot undo it.
    g_prompts.messageBox = &RecordMessage;
    g_messages.clear();
    CommandRequest request;
    // Gives category "nosuch" and action 7, the two values that the message below must name.
    ParseCommandRequest("?nosuch:7", request);
    CString result;
    EXPECT_EQ(RunCommandRequest(nullptr, request, result), RequestOutcome::NoDialog);
    EXPECT_TRUE(result.IsEmpty());
    // Compared with a one-element list, so a second message would fail too. This stands before the
    // next request, which may add a message of its own.
    EXPECT_EQ(g_messages, std::vector<std::string>{"Run this dialog: nosuch with this action: 7"});
    // The comparison is exact: "ftp" is not "FTP".
    ParseCommandRequest("?ftp:1", request);
    // The request object is used again, so parsing has to replace "nosuch" and 7 with "ftp" and 1.
    EXPECT_EQ(RunCommandRequest(nullptr, request, result), RequestOutcome::NoDialog);
    ResetSeams();
}

// Every request of the catalogue and of the menu opens its dialog on its action; Cancel gives
// nothing, and "Insert" gives the dialog's tag.
TEST(CatalogueTest, EveryRequestOpensItsDialogOnItsAction)
{
    struct Case {
        const char* text;
        const char* caption;
        int action;   // the action list's selection; -2 for a dialog without one
    };
    const Case cases[] = {
        {"?file:0", "File", 0},
        {"?file:3", "File", 3},
        {"?dir:4", "Folder", 4},
        {"?apprun:0", "Execute application", -2},
        {"?internet:0", "Web Page", -2},
        {"?email:0", "Email", -2},
        {"?FTP:5", "FTP Transfer", 5},
        {"?actwin:0", "Activate window", -2},
        {"?window:2", "Window", 2},
        {"?system:6", "System", 6},
        {"?system:9", "System", 9},
        {"?beep:0]", "Sound File", -2},
        {"?message:0", "Message Box", -2},
        {"?mouse:0", "Mouse", -2},
        {"?wait:0", "Wait", -2},
        {"?pause:0", "Pause", -2},
        {"?waitfor:0", "Wait for", -2},
        {"?extmacro:0", "External macro", -2},
        {"?runmacro:0", "Run macro", -2},
        {"?insch:0", "Insert spaces", -2},
        {"?date:0", "Date", -2},
        {"?time:0", "Time", -2},
        {"?qlist:0", "Insert QuickList", -2},
    };
    for (const Case& c : cases) {
        std::string caption;
        // Stays -2 when the dialog has no action list. -1 would be ambiguous, because CB_GETCURSEL
        // returns CB_ERR (-1) for a list with nothing selected.
        int action = -2;
        // The hook is called while RunCommandRequest is still running and stores what it sees in
        // the locals above through references. It acts only once the dialog is initialised, when
        // its controls can be read.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised)
                return;
            HWND window = dialog.GetSafeHwnd();
            char text[64] = {};
            GetWindowTextA(window, text, sizeof(text));
            caption = text;
            if (HWND list = GetDlgItem(window, IDC_CMD_ACTION))
                action = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            // Cancel comes last: it closes the dialog, after which the caption and the selection
            // could no longer be read.
            SendMessageA(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
        });
        CommandRequest request;
        ASSERT_TRUE(ParseCommandRequest(c.text, request));
        CString result;
        EXPECT_EQ(RunCommandRequest(nullptr, request, result), RequestOutcome::Cancelled) << c.text;
        // The hook refers to locals of this loop pass, so it is removed before they go out of
        // scope.
        SetDialogTestHook(nullptr);
        EXPECT_EQ(caption, c.caption) << c.text;
        EXPECT_EQ(action, c.action) << c.text;
    }

    // This time OK is pressed without touching a field, so the tag shows the dialog's own starting
    // value, 250 for Wait.
    SetDialogTestHook([](CWnd& dialog, DialogTestEvent event) {
        if (event == DialogTestEvent::Initialised)
            SendMessageA(GetDlgItem(dialog.GetSafeHwnd(), IDOK), BM_CLICK, 0, 0);
    });
    CommandRequest wait;
    ParseCommandRequest("?wait:0", wait);
    CString result;
    EXPECT_EQ(RunCommandRequest(nullptr, wait, result), RequestOutcome::Insert);
    SetDialogTestHook(nullptr);
    EXPECT_STREQ(result, "<wx>(250)");
}

// Without the dial-up library the connection picker does not open; the user is told why.
TEST(CatalogueTest, DialUpWithoutTheServiceSaysSo)
{
    ResetSeams();
    g_prompts.messageBox = &RecordMessage;
    g_messages.clear();
    // Both the seam and the module handle are changed below and put back by hand at the end.
    RasSeam saved = g_ras;
    HMODULE savedModule = g_hRasApi32;
    // A library loaded earlier in the process would leave a handle here; with it cleared and
    // loadLibrary returning null, the service looks absent whether or not the machine has it.
    g_hRasApi32 = nullptr;
    g_ras.loadLibrary = [](const char*) -> HMODULE { return nullptr; };
    bool opened = false;
    // Only notes that a dialog appeared, to prove that none did; it presses no button.
    SetDialogTestHook([&](CWnd&, DialogTestEvent) { opened = true; });
    CommandRequest request;
    ParseCommandRequest("?dialup:0", request);
    CString result;
    // The outcome is Cancelled, as after the Cancel button, and not NoDialog, which is what an
    // unknown category gives.
    EXPECT_EQ(RunCommandRequest(nullptr, request, result), RequestOutcome::Cancelled);
    SetDialogTestHook(nullptr);
    g_ras = saved;
    g_hRasApi32 = savedModule;
    EXPECT_FALSE(opened);
    EXPECT_EQ(g_messages, std::vector<std::string>{
                              "Unable to launch dial-up dialog. There is no Remote Access Service (RAS) installed."});
    ResetSeams();
}

} // namespace
