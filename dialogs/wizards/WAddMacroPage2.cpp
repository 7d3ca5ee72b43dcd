/*
 * Edits the macro text of the wizard's item and inserts command tags into it. The insert button
 * saves the edit's selection, picks a dialog by the action chosen earlier and puts the dialog's
 * tag where the selection was; simple commands go through a popup first, whose choice comes back
 * to OnSimpleCommand. The saved selection is the state these steps share, so it has to be read
 * before a dialog or popup opens. The text reaches the item only on Next.
 */
#include "dialogs/wizards/WAddMacroPage2.h"

#include "dialogs/commands/DateDlg.h"
#include "dialogs/commands/EmailDlg.h"
#include "dialogs/commands/ExecuteAppDlg.h"
#include "dialogs/commands/FileActionDlg.h"
#include "dialogs/commands/FolderActionDlg.h"
#include "dialogs/commands/SystemActionDlg.h"
#include "dialogs/commands/TimeDlg.h"
#include "dialogs/commands/WebPageDlg.h"
#include "dialogs/commands/WindowActionDlg.h"
#include "dialogs/wizards/MacroWizardRules.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "kit/CPopupMenu.h"
#include "model/Item.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWAddMacroPage2, CMyBCGPropertyPage)

namespace {

const CommandEntry<CWAddMacroPage2> kCommands[] = {
    {.first = IDC_WIZ_INSERT_COMMAND, .onCommand = &CWAddMacroPage2::OnInsertCommand},
    {.first = ID_WIZ_SIMPLE_DATE, .last = ID_WIZ_SIMPLE_TIME, .onRange = &CWAddMacroPage2::OnSimpleCommand},
};

// Runs a command dialog; its tag when the user inserted one, else empty.
template <class Dialog>
CString RunCommandDialog(Dialog& dialog)
{
    return dialog.DoModal() == IDOK ? dialog.m_result : CString();
}

// For dialogs that need nothing set between construction and DoModal. The control-panel case
// builds its own dialog, because it has to set the action first.
template <class Dialog>
CString RunCommandDialog(CWnd* owner)
{
    Dialog dialog(owner);
    return RunCommandDialog(dialog);
}

} // namespace

CWAddMacroPage2::CWAddMacroPage2() : CMyBCGPropertyPage(IDD_WIZ_MACRO) {}

void CWAddMacroPage2::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_WIZ_MACRO, m_macro);
}

BOOL CWAddMacroPage2::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CMyBCGPropertyPage::OnCmdMsg(id, ui);
}

BOOL CWAddMacroPage2::OnSetActive()
{
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    FocusWizardControl(*this, IDC_WIZ_MACRO);
    return CMyBCGPropertyPage::OnSetActive();
}

LRESULT CWAddMacroPage2::OnWizardBack()
{
    // The popup's callback refers to this page, so the popup is not left open when the user moves
    // to another one. Back stores nothing in the item.
    ClosePopup();
    return 0;
}

LRESULT CWAddMacroPage2::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    // The Properties page looks for command tags in the item's macro when it becomes active, so
    // the text has to be stored before that page shows.
    if (m_item)
        m_item->m_macro = m_macro;
    ClosePopup();
    return 0;
}

// Closes whichever popup is active and does nothing when there is none.
void CWAddMacroPage2::ClosePopup()
{
    if (CPopupMenu* popup = CPopupMenu::GetActive())
        popup->Close();
}

// The command dialogs are owned by the wizard, so that it waits under them.
void CWAddMacroPage2::OnInsertCommand()
{
    RememberSelection();
    CWnd* owner = GetParentSheet();
    CString tag;
    // Without a link to the sheet's action the page acts as if simple commands were chosen.
    switch (InsertCommandFor(m_sheetAction ? *m_sheetAction : ActionSimpleCommands)) {
    case InsertCommand::SimplePopup:
        // There is no tag to pass on here: the popup's choice goes to OnSimpleCommand, which does
        // its own insert.
        OpenSimplePopup();
        return;
    case InsertCommand::ExecuteApp:
        tag = RunCommandDialog<CExecuteAppDlg>(owner);
        break;
    case InsertCommand::WebPage:
        tag = RunCommandDialog<CWebPageDlg>(owner);
        break;
    case InsertCommand::Email:
        tag = RunCommandDialog<CEmailDlg>(owner);
        break;
    case InsertCommand::Window:
        tag = RunCommandDialog<CWindowActionDlg>(owner);
        break;
    case InsertCommand::File:
        tag = RunCommandDialog<CFileActionDlg>(owner);
        break;
    case InsertCommand::Folder:
        tag = RunCommandDialog<CFolderActionDlg>(owner);
        break;
    case InsertCommand::ControlPanel: {
        CSystemActionDlg dialog(owner);
        dialog.m_action = kControlPanelSystemAction;
        tag = RunCommandDialog(dialog);
        break;
    }
    case InsertCommand::Nothing:
        return;
    }
    InsertText(tag);
}

void CWAddMacroPage2::OpenSimplePopup()
{
    HMENU menu = ::LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_WIZ_SIMPLE_MENU));
    if (!menu)
        return;
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    // A loaded menu resource is a menu bar, so its first submenu is what can be shown as a popup.
    CPopupMenu::Open(::GetSubMenu(menu, 0), cursor, m_hWnd, [this](UINT command) { OnSimpleCommand(command); });
    ::DestroyMenu(menu);
}

// Reached from the popup's callback and, through the command table, from OnCmdMsg. Either way the
// tag goes to the selection that OnInsertCommand saved last; other command ids do nothing.
void CWAddMacroPage2::OnSimpleCommand(UINT command)
{
    CWnd* owner = GetParentSheet();
    if (command == ID_WIZ_SIMPLE_DATE) {
        CDateDlg dialog(owner);
        if (dialog.DoModal() == IDOK)
            InsertText(dialog.m_result);
    } else if (command == ID_WIZ_SIMPLE_TIME) {
        CTimeDlg dialog(owner);
        if (dialog.DoModal() == IDOK)
            InsertText(dialog.m_result);
    }
}

void CWAddMacroPage2::RememberSelection()
{
    ::SendMessageA(GetDlgItemHandle(IDC_WIZ_MACRO), EM_GETSEL, reinterpret_cast<WPARAM>(&m_selectionStart),
                   reinterpret_cast<LPARAM>(&m_selectionEnd));
}

void CWAddMacroPage2::InsertText(const CString& text)
{
    // A cancelled dialog arrives here as an empty text; going on with it would delete the text the
    // user had selected.
    if (text.IsEmpty())
        return;
    // The saved selection is put back before the replacement. With "abcdef" and a selection from 3
    // to 5, the tag takes the place of "de"; with equal ends it is inserted at that position and
    // nothing is removed.
    HWND edit = GetDlgItemHandle(IDC_WIZ_MACRO);
    ::SendMessageA(edit, EM_SETSEL, m_selectionStart, static_cast<LPARAM>(m_selectionEnd));
    ::SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.GetString()));
    ::SetFocus(edit);
}
