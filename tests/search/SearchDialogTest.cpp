// The search dialog driven through its controls: the search over the open documents, the
// histories kept in the registry, criteria files, and what is done with the results.
#include "tests/support/DialogDriving.h"
#include "tests/support/FileBytes.h"
#include "dialogs/search/SearchDlg.h"
#include "dialogs/search/SearchResultFiles.h"
#include "fw/CDocTemplate.h"
#include "fw/CProfile.h"
#include "fw/DialogTestHook.h"
#include "model/ClipboardRecords.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/TextExport.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the real search dialog modally and plays the user from inside it. SetUp puts two documents
// with four items in place, and Run opens the dialog and calls the test's scenario from the test
// hook once the window exists. The scenario clicks and types through window messages and reads the
// controls back. What the dialog would show or ask elsewhere ends up in g_messages and g_shown or
// is answered from g_chosenFile, which SetUp empties for each test. The histories go through the
// registry, so that section is cleared before and after.
std::vector<std::string> g_messages;
std::vector<std::pair<COrbKeysDoc*, CItem*>> g_shown;
std::string g_chosenFile;

// Given to the dialog as its way to show an item. The stored pointers are good only until TearDown
// deletes the items and documents.
void RecordShown(COrbKeysDoc& document, CItem* item)
{
    g_shown.emplace_back(&document, item);
}

// Answers the dialog's file prompts for both loading and saving. An empty g_chosenFile plays the
// user who cancels: FALSE is returned and the path is left alone.
BOOL ChooseScriptedFile(HWND, BOOL, const char*, const char*, CString& path)
{
    if (g_chosenFile.empty())
        return FALSE;
    path = g_chosenFile.c_str();
    return TRUE;
}

// GetTempPathA returns a path that ends in a backslash, so the name is simply appended. A name
// with a missing subfolder gives a path that can be neither opened nor created.
std::string TempPath(const char* name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

class SearchDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        ResetTextExportPrompts();
        g_appState = StateActive;
        g_messages.clear();
        g_shown.clear();
        g_chosenFile.clear();
        // The stub answers at once, so no real message box waits for a user, and keeps the text
        // for the test to compare.
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            g_messages.push_back(text);
            return IDOK;
        };
        AppProfile().SetRegistryKey("OrbKeysSearchTests");
        AppProfile().SetProfileName("ORB Keys 3");
        // A null entry name clears the whole section, so the dialog starts with the histories of a
        // first run.
        AppProfile().WriteProfileString("Search", nullptr, nullptr);
        m_work = Open("work.ujd");
        m_home = Open("home.ujd");
        // Three of the four macros contain "mail". Zeta is added before alpha and the names mix
        // upper and lower case, so neither the order of adding nor a case-sensitive sort would
        // give the expected lists.
        Add(m_work, "Zeta", "zz", MakeHotkey(HotkeyCtrl, 'Z'), "mail signature");
        Add(m_work, "alpha", "", 0, "Send mail now");
        Add(m_work, "Other", "oo", 0, "nothing");
        Add(m_home, "Beta", "bb", 0, "mail at home");
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        AppProfile().WriteProfileString("Search", nullptr, nullptr);
        // The items were made with new in Add and the index holds plain pointers to them, so each
        // one leaves the index before it is deleted.
        for (auto& document : m_documents) {
            for (CItem* item : document->m_itemIndex->GetAllItems()) {
                document->m_itemIndex->RemoveItem(item);
                delete item;
            }
        }
        // The documents go while m_template, which was given their plain pointers, still exists.
        m_documents.clear();
        ResetSeams();
    }

    COrbKeysDoc* Open(const char* title)
    {
        // The documents are held by unique_ptr, so the pointers handed out stay valid when the
        // vector grows.
        m_documents.push_back(std::make_unique<COrbKeysDoc>());
        COrbKeysDoc* document = m_documents.back().get();
        m_template.AddDocument(document);
        document->SetTitle(title);
        return document;
    }

    CItem* Add(COrbKeysDoc* document, const char* name, const char* textShortcut, DWORD key, const char* macro)
    {
        auto* item = new CItem;
        item->m_name = name;
        item->m_textShortcut = textShortcut;
        item->m_keyShortcut = key;
        item->m_macro = macro;
        // The shortcut passed here is the index key and must agree with m_textShortcut above.
        // Items with an empty shortcut are indexed as well. TearDown deletes the item.
        document->m_itemIndex->AddItem(textShortcut, item);
        return item;
    }

    // Runs the dialog opened from `opener`; the scenario runs once it is up.
    INT_PTR Run(COrbKeysDoc* opener, const std::function<void(CSearchDlg&)>& scenario)
    {
        CSearchDlg dialog(nullptr, &RecordShown);
        dialog.m_openerDocument = opener;
        dialog.m_chooseFile = &ChooseScriptedFile;
        // DoModal returns only when the dialog closes, so the scenario has to run inside it, from
        // the hook. A failed ASSERT in a scenario leaves just that lambda: the dialog is still
        // closed below and the test goes on after Run.
        SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
            if (&window == &dialog && event == DialogTestEvent::Initialised) {
                scenario(dialog);
                // A scenario may already have closed the dialog, as the display test does.
                // Otherwise it is cancelled here, or DoModal would not return.
                if (dialog.m_hWnd && ::IsWindowVisible(dialog.m_hWnd))
                    Click(dialog, IDCANCEL);
            }
        });
        INT_PTR result = dialog.DoModal();
        // The hook refers to the local dialog and scenario, so it must not outlive this call.
        SetDialogTestHook(nullptr);
        return result;
    }

    // SendMessage returns after the click has been handled, so a test can check the outcome on its
    // next line.
    static void Click(CWnd& dialog, int id) { ::SendMessageA(dialog.GetDlgItemHandle(id), BM_CLICK, 0, 0); }
    static void Type(CWnd& dialog, int id, const char* text) { ::SetWindowTextA(dialog.GetDlgItemHandle(id), text); }
    static std::string Text(CWnd& dialog, int id) { return dialog.GetDlgItemText(id).GetString(); }
    static bool Enabled(CWnd& dialog, int id) { return ::IsWindowEnabled(dialog.GetDlgItemHandle(id)) != FALSE; }

    // Reads column 0, the name, from top to bottom, so a comparison checks the order of the rows
    // as well.
    static std::vector<std::string> Names(CWnd& dialog)
    {
        HWND list = dialog.GetDlgItemHandle(IDC_SEARCH_RESULTS);
        std::vector<std::string> names;
        for (int row = 0; row < ListView_GetItemCount(list); ++row) {
            char text[300] = "";
            ListView_GetItemText(list, row, 0, text, sizeof text);
            names.push_back(text);
        }
        return names;
    }

    // Reads the drop-down list, not the text in the edit part. CB_GETLBTEXT takes no buffer size,
    // so an entry has to fit in 300 bytes with its terminator.
    static std::vector<std::string> Entries(CWnd& dialog, int id)
    {
        HWND combo = dialog.GetDlgItemHandle(id);
        std::vector<std::string> entries;
        for (int i = 0; i < ::SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
            char text[300] = "";
            ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        return entries;
    }

    static void SelectRow(CWnd& dialog, int row)
    {
        HWND list = dialog.GetDlgItemHandle(IDC_SEARCH_RESULTS);
        // Row -1 addresses all rows, so an earlier selection is cleared before the one row is
        // selected.
        ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetSelectionMark(list, row);
    }

    CMultiDocTemplate m_template{0, nullptr, nullptr, nullptr};
    std::vector<std::unique_ptr<COrbKeysDoc>> m_documents;
    COrbKeysDoc* m_work = nullptr;
    COrbKeysDoc* m_home = nullptr;
};

} // namespace

TEST_F(SearchDialogTest, FindsInTheOpenersDocumentOrInAllAndListsByName)
{
    Run(m_work, [&](CSearchDlg& d) {
        EXPECT_EQ(Text(d, IDC_SEARCH_LOOK_IN), "work.ujd") << "the opener's document is chosen";
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_STOP));
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_CREATE));
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_EXPORT));

        Type(d, IDC_SEARCH_TEXT, "MAIL");
        Click(d, IDOK);
        EXPECT_EQ(Names(d), (std::vector<std::string>{"alpha", "Zeta"})) << "sorted by name, work.ujd only";
        EXPECT_TRUE(Enabled(d, IDC_SEARCH_CREATE));
        EXPECT_TRUE(Enabled(d, IDC_SEARCH_EXPORT));
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_STOP));
        EXPECT_TRUE(Enabled(d, IDOK));
        // The empty entry is the one a first run starts with; it stays below the new criterion.
        EXPECT_EQ(Entries(d, IDC_SEARCH_TEXT), (std::vector<std::string>{"MAIL", ""})) << "new criterion on top";

        Type(d, IDC_SEARCH_TEXT, "mail");
        Click(d, IDC_SEARCH_LOOK_IN_ALL);
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_LOOK_IN));
        Click(d, IDOK);
        EXPECT_EQ(Names(d), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
        EXPECT_EQ(Entries(d, IDC_SEARCH_TEXT).size(), 2u) << "the same criterion in other case is not added";

        // The second click on the box clears it again, so the look-in title counts for the next
        // searches.
        Click(d, IDC_SEARCH_LOOK_IN_ALL);
        ::SendMessageA(d.GetDlgItemHandle(IDC_SEARCH_LOOK_IN), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        Type(d, IDC_SEARCH_LOOK_IN, "Work.ujd");
        Click(d, IDOK);
        EXPECT_TRUE(Names(d).empty()) << "the title must match in case";
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_CREATE));

        Type(d, IDC_SEARCH_LOOK_IN, "work.ujd");
        // The search text is still "mail", so both criteria must hold: alpha has the word but no
        // key, and Zeta has Ctrl in its shortcut.
        Type(d, IDC_SEARCH_KEY_SHORTCUT, "ctrl");
        Click(d, IDOK);
        EXPECT_EQ(Names(d), (std::vector<std::string>{"Zeta"}));

        Click(d, IDC_SEARCH_NEW);
        EXPECT_TRUE(Names(d).empty());
        EXPECT_EQ(Text(d, IDC_SEARCH_TEXT), "");
        EXPECT_EQ(Text(d, IDC_SEARCH_KEY_SHORTCUT), "");
        EXPECT_EQ(Text(d, IDC_SEARCH_LOOK_IN), "work.ujd") << "the look-in text stays";
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_EXPORT));
    });
}

TEST_F(SearchDialogTest, HistoriesAreKeptInTheRegistryTwelveEach)
{
    // The history starts full, so the criterion added below has to push one out.
    AppProfile().WriteProfileString("Search", "Text", "1|2|3|4|5|6|7|8|9|10|11|12|");
    Run(m_work, [&](CSearchDlg& d) {
        EXPECT_EQ(Entries(d, IDC_SEARCH_TEXT).size(), 12u);
        EXPECT_EQ(Entries(d, IDC_SEARCH_KEY_SHORTCUT), (std::vector<std::string>{""})) << "first run";
        Type(d, IDC_SEARCH_TEXT, "new");
        Type(d, IDC_SEARCH_KEY_SHORTCUT, "Alt");
        Click(d, IDOK);
    });
    // "new" goes to the front and the oldest entry, "12", falls off the end.
    EXPECT_STREQ(AppProfile().GetProfileString("Search", "Text"), "new|1|2|3|4|5|6|7|8|9|10|11|");
    // Two entries, "Alt" and the empty one of the first run, each followed by a bar. The empty
    // text-shortcut criterion was already in its list, so that value stays a single bar.
    EXPECT_STREQ(AppProfile().GetProfileString("Search", "KeyShortcut"), "Alt||");
    EXPECT_STREQ(AppProfile().GetProfileString("Search", "TextShortcut"), "|");
}

TEST_F(SearchDialogTest, CriteriaFilesAreSavedAndLoadedAndForeignOnesChangeNothing)
{
    const std::string saved = TempPath("orb-search-test.cri");
    const std::string foreign = TempPath("orb-search-foreign.cri");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    WriteFileBytes(foreign.c_str(), std::string("MZ\x90\0\x03\0\0\0", 8));
    Run(m_work, [&](CSearchDlg& d) {
        Type(d, IDC_SEARCH_TEXT, "mail");
        Type(d, IDC_SEARCH_KEY_SHORTCUT, "Ctrl + M");
        Click(d, IDC_SEARCH_LOOK_IN_ALL);
        g_chosenFile = saved;
        Click(d, IDC_SEARCH_SAVE_CRITERIA);
        // The look-in title is written even though all documents are searched. The blank line is
        // the empty text shortcut.
        EXPECT_EQ(ReadFileBytes(saved.c_str()), "mail\r\nwork.ujd\r\n\r\nCtrl + M\r\nTRUE");

        Click(d, IDC_SEARCH_NEW);
        // New leaves the box ticked, so this click clears it. Any trace of the foreign file would
        // then show in the empty fields and the cleared box.
        Click(d, IDC_SEARCH_LOOK_IN_ALL);
        g_chosenFile = foreign;
        Click(d, IDC_SEARCH_LOAD_CRITERIA);
        ASSERT_EQ(g_messages.size(), 1u);
        EXPECT_EQ(g_messages[0], "Can't read file. It is not a search criteria file.");
        EXPECT_EQ(Text(d, IDC_SEARCH_TEXT), "");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SEARCH_LOOK_IN_ALL), 0u);

        g_chosenFile = saved;
        Click(d, IDC_SEARCH_LOAD_CRITERIA);
        EXPECT_EQ(Text(d, IDC_SEARCH_TEXT), "mail");
        EXPECT_EQ(Text(d, IDC_SEARCH_KEY_SHORTCUT), "Ctrl + M");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SEARCH_LOOK_IN_ALL), 1u);
        EXPECT_FALSE(Enabled(d, IDC_SEARCH_LOOK_IN));

        // The folder does not exist, so loading and saving both fail. The messages add up over the
        // scenario: one from the foreign file and two from here.
        g_chosenFile = TempPath("no-such-folder-orb\\x.cri");
        Click(d, IDC_SEARCH_LOAD_CRITERIA);
        Click(d, IDC_SEARCH_SAVE_CRITERIA);
        ASSERT_EQ(g_messages.size(), 3u);
        EXPECT_EQ(g_messages[1], "Can't open file.");
        EXPECT_EQ(g_messages[2], "Can't create file.");
    });
    DeleteFileA(saved.c_str());
    DeleteFileA(foreign.c_str());
}

TEST_F(SearchDialogTest, ExportLendsTheFoundItemsAsSearchResultsAndKeepsThem)
{
    g_textExportPrompts.chooseFields = [](UINT& fields) {
        fields = ExportFolderName;
        return TRUE;
    };
    // ShellExecute reports success with a value above 32, so 42 passes for a file that was opened,
    // and no program starts.
    g_system.shellExecute = [](HWND, const char*, const char*, const char*, const char*, int) {
        return reinterpret_cast<HINSTANCE>(42);
    };
    CItem* alpha = m_work->m_itemIndex->GetAllItems()[0];
    // The exported file names a folder that the items are not in. The folder is noted here to
    // check that the export puts it back.
    CFolder* folderBefore = alpha->m_folder;
    Run(m_work, [&](CSearchDlg& d) {
        Type(d, IDC_SEARCH_TEXT, "mail");
        Click(d, IDOK);
        Click(d, IDC_SEARCH_EXPORT);
    });
    // Only the folder name was chosen as a field, so the other columns are left as bare tabs after
    // the item name.
    EXPECT_EQ(ReadFileBytes(GetTextExportPath()),
              "\r\n************ Folder: Search Results *************\r\nalpha\t\t\t\t\t\t\t\t\r\nZeta\t\t\t\t\t\t\t\t\r\n");
    EXPECT_EQ(alpha->m_folder, folderBefore);
    EXPECT_EQ(m_work->m_itemIndex->GetItemCount(), 3);
    DeleteFileA(GetTextExportPath());
}

TEST_F(SearchDialogTest, CreateDocumentWritesCopiesUnderOneRootFolder)
{
    const std::string path = TempPath("orb-search-results.ujd");
    // A file left by an earlier run must not be mistaken for this run's output.
    DeleteFileA(path.c_str());
    g_chosenFile = path;
    Run(m_work, [&](CSearchDlg& d) {
        Type(d, IDC_SEARCH_TEXT, "mail");
        Click(d, IDOK);
        Click(d, IDC_SEARCH_CREATE);
    });
    std::string bytes = ReadFileBytes(path.c_str());
    // The comparison below needs five 4-byte integers, 20 bytes, at the front of the file.
    ASSERT_GE(bytes.size(), 20u);
    const int head[5] = {0, 0, 300, 100, 1};
    EXPECT_EQ(bytes.substr(0, 20), std::string(reinterpret_cast<const char*>(head), 20));
    EXPECT_NE(bytes.find("Search Results"), std::string::npos);
    EXPECT_NE(bytes.find("Send mail now"), std::string::npos);
    EXPECT_NE(bytes.find("mail signature"), std::string::npos);
    // This is the macro of the item that did not match, so its absence shows that only found items
    // are written.
    EXPECT_EQ(bytes.find("nothing"), std::string::npos);
    EXPECT_TRUE(g_messages.empty());
    DeleteFileA(path.c_str());

    g_chosenFile = TempPath("no-such-folder-orb\\found.ujd");
    Run(m_work, [&](CSearchDlg& d) {
        // No criterion is typed, since any result will do; Create stays disabled until something
        // is found.
        Click(d, IDOK);
        Click(d, IDC_SEARCH_CREATE);
    });
    EXPECT_EQ(g_messages, (std::vector<std::string>{"Can't create file."})) << "a failed write is told, not skipped";
}

TEST_F(SearchDialogTest, DisplayShowsTheItemInItsDocumentAndCloses)
{
    INT_PTR result = Run(m_work, [&](CSearchDlg& d) {
        Click(d, IDC_SEARCH_LOOK_IN_ALL);
        Type(d, IDC_SEARCH_TEXT, "home");
        Click(d, IDOK);
        // The opener is work.ujd but the item lives in home.ujd, so the check on g_shown below can
        // tell the item's document from the opener's.
        ASSERT_EQ(Names(d), (std::vector<std::string>{"Beta"}));
        SelectRow(d, 0);
        ::SendMessageA(d.m_hWnd, WM_COMMAND, ID_SEARCH_DISPLAY, 0);
        // Ending a modal dialog hides the window before it is destroyed, so either state counts as
        // closed.
        EXPECT_FALSE(::IsWindow(d.m_hWnd) && ::IsWindowVisible(d.m_hWnd)) << "the dialog closes";
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].first, m_home);
    EXPECT_EQ(g_shown[0].second->m_name, "Beta");
}

TEST_F(SearchDialogTest, OpeningSetsTheDialogStateAndBackToActive)
{
    // -1 shows that the stub was not called at all.
    int stateInside = -1;
    static int* s_state;
    // The lambda below captures nothing, so it reaches the local variable through a static
    // pointer.
    s_state = &stateInside;
    g_searchDialog = [](COrbKeysDoc&) { *s_state = g_appState; };
    m_work->OnSearch();
    EXPECT_EQ(stateInside, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    // The stub would otherwise stay installed with a pointer to a local that is gone.
    g_searchDialog = nullptr;
}

TEST_F(SearchDialogTest, CopyPutsTheSelectedRowsOnTheClipboardAsItemRecords)
{
    std::vector<std::string> copied;
    Run(m_work, [&](CSearchDlg& d) {
        Type(d, IDC_SEARCH_TEXT, "mail");
        Click(d, IDOK);
        HWND list = d.GetDlgItemHandle(IDC_SEARCH_RESULTS);
        // Row -1 selects all rows at once.
        ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
        ::SendMessageA(d.m_hWnd, WM_COMMAND, ID_EDIT_COPY, 0);
        ASSERT_TRUE(::OpenClipboard(d.m_hWnd));
        std::vector<CItem*> items;
        // The handle belongs to the clipboard, so the records are read before it is closed. The
        // items made from them belong to the test, which deletes them below.
        EXPECT_TRUE(ReadItemBlock(::GetClipboardData(GetItemClipboardFormat()), items));
        ::CloseClipboard();
        for (CItem* item : items) {
            copied.push_back(item->m_name.GetString());
            delete item;
        }
    });
    EXPECT_EQ(copied, (std::vector<std::string>{"alpha", "Zeta"}));
}

TEST_F(SearchDialogTest, TheResultListGrowsWithTheDialog)
{
    Run(m_work, [&](CSearchDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_SEARCH_RESULTS);
        RECT before = {}, after = {}, dialog = {};
        ::GetWindowRect(list, &before);
        // Measured before the resize. SWP_NOMOVE keeps the dialog's corner in place, so its left
        // edge can still be used afterwards.
        d.GetWindowRect(&dialog);
        ::SetWindowPos(d.m_hWnd, nullptr, 0, 0, dialog.right - dialog.left + 60, dialog.bottom - dialog.top + 40,
                       SWP_NOMOVE | SWP_NOZORDER);
        ::GetWindowRect(list, &after);
        EXPECT_EQ(after.right - after.left, before.right - before.left + 60);
        EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 40);
        EXPECT_EQ(after.left - dialog.left, before.left - dialog.left) << "its corner stays";
    });
}
