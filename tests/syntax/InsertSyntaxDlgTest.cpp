// The Insert syntax dialog for real under Wine: opened from the item page's "&Insert syntax"
// button, an entry chosen in its tree, inserted at the caret of the page's macro edit.
#include "dialogs/items/ItemPropertiesSheet.h"
#include "fw/DialogTestHook.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/TagSyntax.h"
#include "platform/AppState.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "tests/support/DialogDriving.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

struct Page : SheetPageScript<Page> {
    HWND page;
    HWND PageWindow() const { return page; }
};


// Looks through this thread's top-level windows for a visible one with the dialog's exact title;
// null when there is none. It can therefore be polled while the dialog is still on its way.
HWND FindInsertSyntaxDialog()
{
    HWND found = nullptr;
    // The callback must convert to a plain function pointer and so cannot capture; the result
    // travels through the LPARAM instead. Returning FALSE ends the enumeration at the first match.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            char title[64] = {};
            GetWindowTextA(window, title, sizeof(title));
            if (std::string(title) == "Insert syntax" && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(out) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The tree copies the label into the caller's buffer, at most 127 characters and a terminator. The
// buffer starts zeroed, so an item that cannot be read gives an empty text.
std::string ItemText(HWND tree, HTREEITEM item)
{
    char text[128] = {};
    TVITEMA data = {};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof(text);
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

// Compares the exact label of direct children, without descending, and finds them in collapsed
// branches too. A null parent means the top level, so a category that was not found, passed on as
// parent, searches the roots instead of failing.
HTREEITEM FindChild(HWND tree, HTREEITEM parent, const std::string& text)
{
    auto item = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    for (; item; item = reinterpret_cast<HTREEITEM>(
                     SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
        if (ItemText(tree, item) == text)
            return item;
    return nullptr;
}

// TVGN_CARET makes the item the selected one, as a click would, where other flags merely highlight
// or scroll.
void Select(HWND tree, HTREEITEM item)
{
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

// The Insert button carries IDOK, yet pressing it leaves the dialog open. BM_CLICK is sent, not
// posted, so the insertion is done on return.
void ClickInsert(HWND dialog)
{
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

class InsertSyntaxDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildTagSyntaxMap();
        ResetSeams();
        g_appState = StateActive;
        m_item = std::make_unique<CItem>();
        m_item->m_folder = &m_folder;
        m_item->m_name = "Greeting";
        m_item->m_macro = "Hello world";
    }
    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        ResetSeams();
    }

    // Opens the sheet, presses "&Insert syntax", and runs `script` with the page and the dialog.
    INT_PTR Run(const std::function<void(const Page&, HWND dialog, HWND tree)>& script)
    {
        CItemPropertiesSheet sheet(m_item.get(), TRUE);
        // Everything happens inside DoModal: the sheet's initialisation presses the button, waits
        // for the dialog, runs the script and ends with OK, so the item can be checked once Run
        // returns.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised)
                return;
            if (&dialog != &sheet) {
                // Any dialog other than the sheet that reports here gets this answer. A script
                // should therefore set it just before the insertion that needs it.
                if (m_commandDialog)
                    m_commandDialog(dialog.GetSafeHwnd());
                return;
            }
            Page p{{sheet.m_hWnd}, PropSheet_GetCurrentPageHwnd(sheet.m_hWnd)};
            p.Click(IDC_ITEM_INSERT_SYNTAX);
            HWND found = nullptr;
            // The condition stores the handle as well as testing it, so the script receives the
            // window that ended the wait.
            PumpPreTranslatedUntil([&] { return (found = FindInsertSyntaxDialog()) != nullptr; });
            // Without a dialog the script is skipped and Run still finishes. Tests therefore start
            // their flags at false, so a script that never ran shows up as a failure.
            if (found)
                script(p, found, GetDlgItem(found, IDC_SYNTAX_TREE));
            // OK is pressed only while the sheet still has a window and a current page, in case
            // the script has ended it.
            if (sheet.m_hWnd && PropSheet_GetCurrentPageHwnd(sheet.m_hWnd))
                p.ClickSheet(IDOK);
        });
        INT_PTR result = sheet.DoModal();
        SetDialogTestHook(nullptr);
        return result;
    }

    CFolder m_folder;
    std::unique_ptr<CItem> m_item;
    // Answers a command dialog opened from the Insert syntax dialog.
    std::function<void(HWND dialog)> m_commandDialog;
};

TEST_F(InsertSyntaxDlgTest, ShowsTheCatalogueCollapsedBesideTheSheet)
{
    int topLevel = 0;
    bool anyExpanded = false;
    RECT dialogRect = {}, sheetRect = {};
    bool opened = false;
    Run([&](const Page& p, HWND dialog, HWND tree) {
        opened = true;
        for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item;
             item = reinterpret_cast<HTREEITEM>(
                 SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
            ++topLevel;
            if (SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED)
                anyExpanded = true;
        }
        // Both rectangles are taken in the script, since neither window exists any more when Run
        // returns.
        GetWindowRect(dialog, &dialogRect);
        GetWindowRect(p.sheet, &sheetRect);
    });
    // Stops here if the script did not run; the zeroed rectangles below would otherwise be
    // compared as if measured.
    ASSERT_TRUE(opened);
    EXPECT_EQ(topLevel, 11);
    EXPECT_FALSE(anyExpanded);
    // The sheet at the screen's middle, or against the work area's right edge when it would run
    // past it there; the dialog against the sheet.
    RECT workArea;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const int middle = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int sheetWidth = sheetRect.right - sheetRect.left;
    // With a screen and work area 1024 wide and a sheet of 600, the middle is 512 but the sheet
    // would end at 1112, so it starts at 424.
    EXPECT_EQ(sheetRect.left, std::min<int>(middle, workArea.right - sheetWidth));
    EXPECT_LE(sheetRect.right, workArea.right);
    // A RECT's right edge is exclusive, so equal values mean the windows touch without
    // overlapping.
    EXPECT_EQ(dialogRect.right, sheetRect.left);
}

TEST_F(InsertSyntaxDlgTest, InsertPutsTheEntryAtTheCaretAndTheDialogStaysOpen)
{
    bool stillOpen = false;
    bool categoryInsertedNothing = false;
    Run([&](const Page& p, HWND dialog, HWND tree) {
        HTREEITEM keys = FindChild(tree, nullptr, "Keys (Alt, Home, etc...)");
        // A category inserts nothing.
        Select(tree, keys);
        ClickInsert(dialog);
        // Read straight after the click, before a real insertion changes the text.
        categoryInsertedNothing = p.Text(IDC_ITEM_MACRO) == "Hello world";
        // Caret after "Hello".
        SendMessageA(p.Control(IDC_ITEM_MACRO), EM_SETSEL, 5, 5);
        // The caret is set once, at 5. "<pgdn>" moves it to 11, where the second tag lands without
        // another EM_SETSEL.
        Select(tree, FindChild(tree, keys, "Page down"));
        ClickInsert(dialog);
        stillOpen = IsWindowVisible(dialog) != FALSE;
        // A request opens its dialog, whose tag goes in behind the first.
        m_commandDialog = [](HWND wait) {
            SetDlgItemTextA(wait, IDC_CMD_WAIT_TIME, "600");
            SendMessageA(GetDlgItem(wait, IDOK), BM_CLICK, 0, 0);
        };
        Select(tree, FindChild(tree, FindChild(tree, nullptr, "Wait-Pause"), "Wait"));
        ClickInsert(dialog);
    });
    EXPECT_TRUE(categoryInsertedNothing);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_item->m_macro, CString("Hello<pgdn><wx>(600) world"));
}

TEST_F(InsertSyntaxDlgTest, CloseEndsTheDialogAndTheButtonShowsItAgain)
{
    bool closed = false, reopened = false;
    Run([&](const Page& p, HWND dialog, HWND) {
        SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        // IsWindow tells a destroyed dialog from a hidden one, so the second click has to create a
        // new window.
        closed = !IsWindow(dialog);
        p.Click(IDC_ITEM_INSERT_SYNTAX);
        reopened = FindInsertSyntaxDialog() != nullptr;
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(reopened);
}

} // namespace
