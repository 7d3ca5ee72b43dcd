// Edit syntax on the item page: the button follows the caret, and pressing it reopens the command
// in its dialog and puts the edited one in its place.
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

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Aggregate filled as {{sheet}, page}: the inner braces set up the base, the second value is the
// page handle. That handle is read once, so a Page describes the page that was current when it was
// built.
struct Page : SheetPageScript<Page> {
    HWND page;
    HWND PageWindow() const { return page; }

    // The caret put at `index` with a click's release, as a person puts it there.
    void PutCaret(int index) const
    {
        // Equal ends make an empty selection, which is just a caret. EM_SETSEL sends no mouse or
        // key message, so the release must follow it; sent first, it would report the previous
        // caret.
        SendMessageA(Control(IDC_ITEM_MACRO), EM_SETSEL, static_cast<WPARAM>(index), index);
        SendMessageA(Control(IDC_ITEM_MACRO), WM_LBUTTONUP, 0, 0);
    }
    bool EditSyntaxEnabled() const { return IsWindowEnabled(Control(IDC_ITEM_EDIT_SYNTAX)) != FALSE; }
    std::pair<int, int> Selection() const
    {
        // EM_GETSEL also returns both ends packed into 16 bits each; the pointers give the full
        // values.
        DWORD start = 0, end = 0;
        SendMessageA(Control(IDC_ITEM_MACRO), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }
};

std::vector<std::string> g_messages;

// Takes the place of the message box and answers OK at once, so an error raised inside a click
// cannot leave the test waiting. The seam is a plain function pointer, hence the global list.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    return IDOK;
}

class EditSyntaxPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildTagSyntaxMap();
        // The reset comes before the recorder is installed, so that it cannot take the recorder
        // out again.
        ResetSeams();
        g_prompts.messageBox = &RecordMessage;
        g_messages.clear();
        g_appState = StateActive;
        m_item = std::make_unique<CItem>();
        m_item->m_folder = &m_folder;
        m_item->m_name = "Greeting";
    }
    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        ResetSeams();
    }

    // Opens the sheet on the item, runs `script` on its page, then OK.
    void Run(const std::function<void(const Page&)>& script)
    {
        CItemPropertiesSheet sheet(m_item.get(), TRUE);
        // DoModal blocks, so the script runs from this hook while the sheet is initialising. A
        // click in the script that opens a command dialog enters the hook a second time. It
        // captures locals by reference and must be removed before Run returns.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised)
                return;
            if (&dialog != &sheet) {
                // Recorded before the answer runs, because the answer usually closes the dialog.
                // With no answer set the dialog still counts, but nothing here closes it.
                m_commandDialogs.push_back(dialog.GetSafeHwnd());
                if (m_commandDialog)
                    m_commandDialog(dialog.GetSafeHwnd());
                return;
            }
            Page p{{sheet.m_hWnd}, PropSheet_GetCurrentPageHwnd(sheet.m_hWnd)};
            script(p);
            p.ClickSheet(IDOK);
        });
        sheet.DoModal();
        SetDialogTestHook(nullptr);
    }

    // Declared before m_item and so destroyed after it, since the item keeps this folder's
    // address.
    CFolder m_folder;
    std::unique_ptr<CItem> m_item;
    std::function<void(HWND dialog)> m_commandDialog;
    std::vector<HWND> m_commandDialogs;
};

TEST_F(EditSyntaxPageTest, TheButtonIsUsableOnlyWhileTheCaretIsInACommand)
{
    m_item->m_macro = "Hi <wx>(500) there";
    std::vector<bool> enabled;
    Run([&](const Page& p) {
        // The command occupies 3 up to 12: caret 3 is just before "<" and 11 just before ")", both
        // inside, while 12 is already behind it.
        for (int caret : {0, 3, 7, 11, 12, 15}) {
            p.PutCaret(caret);
            enabled.push_back(p.EditSyntaxEnabled());
        }
        // A key's release counts as well.
        SendMessageA(p.Control(IDC_ITEM_MACRO), EM_SETSEL, 5, 5);
        // The previous caret, 15, left the button disabled, so the last true can come only from
        // this release. The caret is already at 5; a key's release does not move it.
        SendMessageA(p.Control(IDC_ITEM_MACRO), WM_KEYUP, VK_RIGHT, 0);
        enabled.push_back(p.EditSyntaxEnabled());
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, true, false, false, true}));
}

TEST_F(EditSyntaxPageTest, TheEditedCommandTakesTheOldOnesPlace)
{
    m_item->m_macro = "Hi <wx>(500) there";
    std::string shown;
    m_commandDialog = [&](HWND wait) {
        char text[32] = {};
        GetDlgItemTextA(wait, IDC_CMD_WAIT_TIME, text, sizeof(text));
        // The old argument has to be read before the next line overwrites it.
        shown = text;
        SetDlgItemTextA(wait, IDC_CMD_WAIT_TIME, "1250");
        SendMessageA(GetDlgItem(wait, IDOK), BM_CLICK, 0, 0);
    };
    Run([&](const Page& p) {
        p.PutCaret(6);
        p.Click(IDC_ITEM_EDIT_SYNTAX);
    });
    EXPECT_EQ(shown, "500");
    EXPECT_EQ(m_item->m_macro, CString("Hi <wx>(1250) there"));
}

// The replacement is one step of the edit's undo: Ctrl+Z typed in the macro text brings the old
// command back, a second Ctrl+Z the edited one again.
TEST_F(EditSyntaxPageTest, CtrlZUndoesTheEditedCommand)
{
    m_item->m_macro = "Hi <wx>(500) there";
    m_commandDialog = [&](HWND wait) {
        SetDlgItemTextA(wait, IDC_CMD_WAIT_TIME, "1250");
        SendMessageA(GetDlgItem(wait, IDOK), BM_CLICK, 0, 0);
    };
    std::vector<std::string> texts;
    Run([&](const Page& p) {
        HWND edit = p.Control(IDC_ITEM_MACRO);
        // Reads the control, not the item: the macro reaches m_item with the sheet's OK, after the
        // script.
        auto text = [edit] {
            char buffer[256] = {};
            GetWindowTextA(edit, buffer, sizeof buffer);
            return std::string(buffer);
        };
        p.PutCaret(6);
        p.Click(IDC_ITEM_EDIT_SYNTAX);
        texts.push_back(text());
        SetFocus(edit);
        SendMessageA(edit, WM_CHAR, 'Z' - '@', 0);   // Ctrl+Z as the edit receives it
        texts.push_back(text());
        SendMessageA(edit, WM_CHAR, 'Z' - '@', 0);
        texts.push_back(text());
        // Undo is itself undone by the next one, so the third Ctrl+Z puts 500 back, and that is
        // what OK then stores.
        SendMessageA(edit, WM_CHAR, 'Z' - '@', 0);
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"Hi <wx>(1250) there", "Hi <wx>(500) there", "Hi <wx>(1250) there"}));
    EXPECT_EQ(m_item->m_macro, CString("Hi <wx>(500) there"));
}

TEST_F(EditSyntaxPageTest, CancelAndSyntaxErrorsLeaveTheTextAsItWas)
{
    m_item->m_macro = "<wx>(500) <winmove>(\"Note\" 1, 2, 3)";
    std::pair<int, int> selected;
    size_t dialogsAfterError = 0;
    m_commandDialog = [](HWND dialog) { SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); };
    Run([&](const Page& p) {
        p.PutCaret(2);
        p.Click(IDC_ITEM_EDIT_SYNTAX);
        // The command stays selected behind the message.
        p.PutCaret(15);
        p.Click(IDC_ITEM_EDIT_SYNTAX);
        // Taken while the sheet is open. The second command starts at 10 and is 25 characters
        // long, so its selection is 10 to 35. The missing comma after "Note" is reported before a
        // dialog opens, which keeps the count at the one cancelled earlier.
        selected = p.Selection();
        dialogsAfterError = m_commandDialogs.size();
    });
    EXPECT_EQ(m_commandDialogs.size(), 1u);
    EXPECT_EQ(dialogsAfterError, 1u);
    EXPECT_EQ(g_messages, std::vector<std::string>{"Syntax error."});
    EXPECT_EQ(selected, std::make_pair(10, 35));
    EXPECT_EQ(m_item->m_macro, CString("<wx>(500) <winmove>(\"Note\" 1, 2, 3)"));
}

} // namespace
