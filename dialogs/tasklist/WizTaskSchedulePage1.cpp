/*
 * Lists one document's items at a time and hands the selected one to the shared wizard state. Each
 * tab carries its document pointer and each row its item pointer, so a selection leads straight
 * back to the object without a lookup by text. The list is filled once at the start and again on
 * each tab change; Next is the step that writes the state.
 */
#include "dialogs/tasklist/WizTaskSchedulePage1.h"

#include "dialogs/pickers/SelectMacroRows.h"
#include "dialogs/tasklist/ScheduledTasksRules.h"
#include "dialogs/tasklist/TaskWizardRules.h"
#include "fw/CPropertySheet.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "res/resource.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CWizTaskSchedulePage1, CPropertyPage)

CWizTaskSchedulePage1::CWizTaskSchedulePage1(TaskWizardState& state)
    : CPropertyPage(IDD_TASK_WIZ_ITEM), m_state(state)
{
}

HWND CWizTaskSchedulePage1::List() const
{
    return GetDlgItemHandle(IDC_TASK_WIZ_LIST);
}

HWND CWizTaskSchedulePage1::Tabs() const
{
    return GetDlgItemHandle(IDC_TASK_WIZ_TABS);
}

BOOL CWizTaskSchedulePage1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    HWND list = List();
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kTaskWizardItemColumns; ++column)
        AddListColumn(list, column, kTaskWizardItemColumnTable[column].title, kTaskWizardItemColumnTable[column].width);
    int tab = 0;
    for (COrbKeysDoc* document : SelectMacroDocuments(nullptr)) {
        const CString text = DocumentTabText(document->GetTitle());
        AddTab(Tabs(), tab++, text, reinterpret_cast<LPARAM>(document));
    }
    // Selecting a tab from code sends no TCN_SELCHANGE, so the first filling is called for
    // explicitly.
    TabCtrl_SetCurSel(Tabs(), 0);
    FillList(SelectedDocument());
    return TRUE;
}

COrbKeysDoc* CWizTaskSchedulePage1::SelectedDocument() const
{
    const int tab = TabCtrl_GetCurSel(Tabs());
    return reinterpret_cast<COrbKeysDoc*>(GetTabParam(Tabs(), tab));
}

void CWizTaskSchedulePage1::FillList(COrbKeysDoc* document)
{
    HWND list = List();
    // Cleared before the check below, so a missing document or index leaves an empty list instead
    // of the previous tab's rows.
    ListView_DeleteAllItems(list);
    if (!document || !document->m_itemIndex)
        return;
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (CItem* item : SelectMacroRows(*document->m_itemIndex, SelectItems)) {
        const auto cells = TaskWizardItemCells(*item);
        // Column 0 is inserted together with the item pointer; the cells must outlive the
        // insertion because pszText points into them. The remaining columns are set afterwards on
        // the row index the insertion returned, which can differ from iItem.
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = ListView_GetItemCount(list);
        entry.pszText = const_cast<char*>(cells[0].GetString());
        entry.lParam = reinterpret_cast<LPARAM>(item);
        // The list keeps its rows sorted: the row goes where the control puts it.
        const int row = ListView_InsertItem(list, &entry);
        for (int column = 1; column < kTaskWizardItemColumns; ++column)
            SetListCell(list, row, column, cells[static_cast<size_t>(column)]);
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

BOOL CWizTaskSchedulePage1::OnSetActive()
{
    // The tab control frames the list: the list stays above it.
    ::SetWindowPos(List(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // No Back button: this is the first page.
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

LRESULT CWizTaskSchedulePage1::OnWizardNext()
{
    HWND list = List();
    // The search starts before row 0 and finds the first selected row, or -1 when there is none. A
    // null row parameter counts as no choice, and returning -1 keeps the wizard on this page.
    const LPARAM chosen = GetListRowParam(list, ListView_GetNextItem(list, -1, LVNI_SELECTED));
    if (!chosen)
        return -1;
    m_state.chosenItem = reinterpret_cast<CItem*>(chosen);
    // A task exists only if the user came back from a later page; it moves to the new item at
    // once. On the first pass nothing is made yet, so leaving here adds no task to the item.
    if (m_state.newTask)
        EnsureWizardTask(m_state.newTask, *m_state.chosenItem);
    return 0;
}

BOOL CWizTaskSchedulePage1::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the change of tab is handled here; all other notifications go to the base class.
    if (header->idFrom == IDC_TASK_WIZ_TABS && header->code == TCN_SELCHANGE) {
        FillList(SelectedDocument());
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, result);
}
