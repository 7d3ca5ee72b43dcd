/*
 * Lists the candidate items of one open document at a time and hands the selected one to the sheet
 * on Next. Document and item pointers travel as the lParam of the tabs and rows, so a choice is
 * read back from the controls and no parallel array has to be kept in step. m_document decides
 * what ListDocument shows; it comes from the sheet before the page opens and from the selected tab
 * afterwards.
 */
#include "dialogs/mouse/MouseActiveWizPage1.h"

#include "dialogs/mouse/MouseActivationRules.h"
#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "dialogs/pickers/SelectMacroRows.h"
#include "kit/ListViewCells.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "res/resource.h"

#include <commctrl.h>

CMouseActiveWizPage1::CMouseActiveWizPage1(CMouseActiveWizSheet& sheet)
    : CPropertyPage(IDD_MOUSE_WIZ_ITEM), m_sheet(sheet)
{
}

HWND CMouseActiveWizPage1::List() const
{
    return GetDlgItemHandle(IDC_MA_WIZ_LIST);
}

HWND CMouseActiveWizPage1::Tabs() const
{
    return GetDlgItemHandle(IDC_MA_WIZ_TABS);
}

BOOL CMouseActiveWizPage1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    HWND list = List();
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kCandidateColumns; ++column)
        AddListColumn(list, column, kCandidateColumnTable[column].title, kCandidateColumnTable[column].width);
    int tab = 0;
    m_tab = 0;
    // For documents A, B and C with m_document at B, m_tab ends as 1. It stays 0 when m_document
    // is null or matches none of them.
    for (COrbKeysDoc* document : SelectMacroDocuments(nullptr)) {
        const CString& title = document->GetTitle();
        AddTab(Tabs(), tab, title, reinterpret_cast<LPARAM>(document));
        // The chosen item's document is shown; without one, the first document.
        if (document == m_document)
            m_tab = tab;
        ++tab;
    }
    TabCtrl_SetCurSel(Tabs(), m_tab);
    // Read back from the tab because m_document may still be null here, when the opener named no
    // item.
    m_document = TabDocument(m_tab);
    ListDocument();
    return FALSE;   // the focus is on the list
}

BOOL CMouseActiveWizPage1::OnSetActive()
{
    // The buttons belong to the sheet and not to the page, so they are set at each activation;
    // coming back from the second page takes Back away again.
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

COrbKeysDoc* CMouseActiveWizPage1::TabDocument(int tab) const
{
    return reinterpret_cast<COrbKeysDoc*>(GetTabParam(Tabs(), tab));
}

void CMouseActiveWizPage1::ListDocument()
{
    HWND list = List();
    // Emptied before the test below, so a tab without a document or an item index shows no rows of
    // the previous tab.
    ListView_DeleteAllItems(list);
    if (!m_document || !m_document->m_itemIndex)
        return;
    int chosenRow = -1;
    int row = 0;
    for (CItem* item : CandidateItems(*m_document->m_itemIndex)) {
        std::array<CString, kCandidateColumns> cells = CandidateCells(*item);
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = row;
        entry.pszText = const_cast<char*>(cells[0].GetString());
        entry.lParam = reinterpret_cast<LPARAM>(item);
        // The list control copies the text, so cells need to live only for this pass. Column 0
        // goes in with the row itself, the other columns follow as subitems.
        ListView_InsertItem(list, &entry);
        for (int column = 1; column < kCandidateColumns; ++column)
            SetListCell(list, row, column, cells[column]);
        if (item == m_chosenItem)
            chosenRow = row;
        ++row;
    }
    if (chosenRow >= 0) {
        ListView_SetItemState(list, chosenRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetSelectionMark(list, chosenRow);
        ListView_EnsureVisible(list, chosenRow, FALSE);
    }
    ::SetFocus(list);
}

CItem* CMouseActiveWizPage1::SelectedItem() const
{
    HWND list = List();
    // The search starts at -1, before the first row, and gives -1 when no row is selected.
    return reinterpret_cast<CItem*>(GetListRowParam(list, ListView_GetNextItem(list, -1, LVNI_SELECTED)));
}

LRESULT CMouseActiveWizPage1::OnWizardNext()
{
    CItem* item = SelectedItem();
    // Returning -1 keeps the wizard on this page.
    if (!item)
        return -1;
    // Has to run before the page changes: it sets the second page's m_item, which that page reads
    // as it becomes active.
    m_sheet.ChooseItem(item, m_document);
    return CPropertyPage::OnWizardNext();
}

BOOL CMouseActiveWizPage1::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_MA_WIZ_TABS && header->code == TCN_SELCHANGE) {
        // TCN_SELCHANGE arrives after the selection has moved, so the current tab is already the
        // new one.
        m_tab = TabCtrl_GetCurSel(Tabs());
        m_document = TabDocument(m_tab);
        ListDocument();
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, result);
}
