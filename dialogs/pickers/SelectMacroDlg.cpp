/*
 * Runs a modal picker with one tab per document and a list of that document's items. Tabs and rows
 * carry raw document and item pointers in their lParam, so a selection leads straight back to its
 * object without a lookup by name. Opening the dialog or changing the tab refills the list through
 * ListDocument, and OnOK copies the selected pair into the public members for the opener.
 */
#include "dialogs/pickers/SelectMacroDlg.h"

#include "dialogs/tasklist/ScheduledTasksDlg.h"
#include "dialogs/tasklist/WizTaskScheduleSheet.h"
#include "dialogs/tasks/MyPropertySheet.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <commctrl.h>

CSelectMacroDlg::CSelectMacroDlg(CWnd* parent) : CDialog(IDD_SELECT_MACRO, parent)
{
    // The state follows the lifetime of the object, not of the window: it is already set before
    // DoModal and lasts until the destructor.
    ChangeAppState(StateDialog);
}

CSelectMacroDlg::~CSelectMacroDlg()
{
    // This sets StateActive whatever the state was before construction.
    ChangeAppState(StateActive);
}

HWND CSelectMacroDlg::List() const
{
    return GetDlgItemHandle(IDC_SELECT_MACRO_LIST);
}

HWND CSelectMacroDlg::Tabs() const
{
    return GetDlgItemHandle(IDC_SELECT_MACRO_TABS);
}

BOOL CSelectMacroDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    int tab = 0;
    // A document set in m_document by the opener restricts the tabs to that one; null offers them
    // all.
    for (COrbKeysDoc* document : SelectMacroDocuments(m_document)) {
        const CString& title = document->GetTitle();
        AddTab(Tabs(), tab++, title, reinterpret_cast<LPARAM>(document));
    }
    HWND list = List();
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kSelectMacroColumns; ++column)
        AddListColumn(list, column, kSelectMacroColumnTable[column].title, kSelectMacroColumnTable[column].width);
    // TabCtrl_SetCurSel sends no TCN_SELCHANGE, so the first document has to be listed explicitly.
    TabCtrl_SetCurSel(Tabs(), 0);
    ListDocument(SelectedDocument());
    if (m_mode == SelectItems)
        SetWindowText("Select Macro name");
    // Returning TRUE lets the dialog give the focus to its default control, as there is no row to
    // select.
    if (ListView_GetItemCount(list) == 0)
        return TRUE;
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, 0);
    ::SetFocus(list);
    return FALSE;   // the focus stays on the list
}

COrbKeysDoc* CSelectMacroDlg::SelectedDocument() const
{
    int tab = TabCtrl_GetCurSel(Tabs());
    return reinterpret_cast<COrbKeysDoc*>(GetTabParam(Tabs(), tab));
}

void CSelectMacroDlg::ListDocument(COrbKeysDoc* document)
{
    HWND list = List();
    ListView_DeleteAllItems(list);
    // The list is already cleared, so a missing document or index leaves it empty rather than
    // showing the previous tab's rows.
    if (!document || !document->m_itemIndex)
        return;
    std::vector<CItem*> rows = SelectMacroRows(*document->m_itemIndex, m_mode);
    // Tens of thousands of rows go in without a repaint each.
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    // Room for all rows is reserved once, so the list need not grow repeatedly during the inserts.
    ListView_SetItemCountEx(list, static_cast<int>(rows.size()), LVSICF_NOINVALIDATEALL);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        std::array<CString, kSelectMacroColumns> cells = SelectMacroCells(*rows[row]);
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = row;
        entry.pszText = const_cast<char*>(cells[0].GetString());
        // The row keeps the item's address, not a copy, so the item must outlive the row.
        entry.lParam = reinterpret_cast<LPARAM>(rows[row]);
        ListView_InsertItem(list, &entry);
        for (int column = 1; column < kSelectMacroColumns; ++column)
            SetListCell(list, row, column, cells[column]);
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

// The list takes one row at a time, and the row that counts is the selected one: the selection
// mark may stay on a row whose selection was taken away.
CItem* CSelectMacroDlg::SelectedItem() const
{
    HWND list = List();
    return reinterpret_cast<CItem*>(GetListRowParam(list, ListView_GetNextItem(list, -1, LVNI_SELECTED)));
}

void CSelectMacroDlg::OnOK()
{
    CItem* item = SelectedItem();
    // Without an item the dialog stays open, so after IDOK m_chosenItem is not null.
    if (!item)
        return;
    m_chosenItem = item;
    // The member now holds a result: running this same object again would offer only this
    // document.
    m_document = SelectedDocument();
    CDialog::OnOK();
}

BOOL CSelectMacroDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_SELECT_MACRO_TABS && header->code == TCN_SELCHANGE) {
        ListDocument(SelectedDocument());
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CSelectMacroDlg::OnScheduledItems()
{
    // Modal to the picker: with the main window as its owner, the picker would stay usable under
    // the list.
    CScheduledTasksDlg list(this, [](CScheduleItem* task) { return RunTaskProperties(task, &RunTaskWizard); });
    list.DoModal();
}

BOOL CSelectMacroDlg::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != IDC_SELECT_MACRO_SCHEDULED)
        return CDialog::OnCmdMsg(id, ui);
    // A state query passes a non-null ui and is answered without opening the list.
    if (!ui)
        OnScheduledItems();
    return TRUE;
}
