/*
 * Edits one QuickList row and can fill both of its fields from an existing item. The item comes
 * from a picker called through a function pointer, which starts at the picker for the active
 * document and can be reset to it. Picking and OK both read the controls into the fields first.
 */
#include "dialogs/quicklist/QuickListItemDlg.h"

#include "dialogs/pickers/SelectMacroDlg.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/DataExchange.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

namespace {

COrbKeysDoc* ActiveDocument()
{
    // If the handle has no permanent window object, or one that is not an MDI frame, the cast
    // gives null and the function returns null.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(g_mainFrame.window));
    return frame ? dynamic_cast<COrbKeysDoc*>(frame->GetActiveDocument()) : nullptr;
}

CItem* PickActiveDocumentItem(CWnd* parent)
{
    CSelectMacroDlg dialog(parent);
    dialog.m_mode = SelectItems;
    dialog.m_document = ActiveDocument();
    return dialog.DoModal() == IDOK ? dialog.m_chosenItem : nullptr;
}

}  // namespace

CItem* (*g_quickListItemPicker)(CWnd* parent) = &PickActiveDocumentItem;

void ResetQuickListItemPicker()
{
    g_quickListItemPicker = &PickActiveDocumentItem;
}

CQuickListItemDlg::CQuickListItemDlg(CWnd* parent) : CDialog(IDD_QUICKLIST_ITEM, parent) {}

void CQuickListItemDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_QLIST_ITEM_NAME, m_name);
    DDX_Text(dx, IDC_QLIST_ITEM_SHORTCUT, m_shortcut);
}

BOOL CQuickListItemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::SetFocus(GetDlgItemHandle(IDC_QLIST_ITEM_NAME));
    // FALSE tells the dialog manager to leave the focus where it was just set.
    return FALSE;
}

BOOL CQuickListItemDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CMD_BROWSE) {
        OnPickItem();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CQuickListItemDlg::OnPickItem()
{
    if (!UpdateData(TRUE))
        return;
    // A cancelled picker returns null, and both controls keep their text.
    CItem* item = g_quickListItemPicker(this);
    if (!item)
        return;
    m_shortcut = item->m_textShortcut;
    m_name = item->m_name;
    UpdateData(FALSE);
}

void CQuickListItemDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}
