/*
 * Runs a modal chooser: it notes the foreground window, lists one row per offered item, comes to
 * the front and leaves the pick in m_chosenItem for the caller. A letter key and a double click
 * both end in OnOK, which reads the pick from the list's selection mark. Either way of closing
 * hands the focus back before the dialog ends.
 */
#include "engine/DuplicateItemsDlg.h"

#include "engine/ChooserTypeAhead.h"
#include "engine/DuplicateItemRows.h"
#include "engine/FocusHandBack.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <commctrl.h>

CDuplicateItemsDlg::CDuplicateItemsDlg(CWnd* parent) : CDialog(IDD, parent) {}

INT_PTR CDuplicateItemsDlg::DoModal()
{
    // Keys typed before the window exists are kept for it too; the list picks rows by key.
    TypeAheadScope typeAhead(PostTypeAheadKeyDown);
    // Read before the dialog exists, because afterwards the foreground window could be the dialog
    // itself.
    m_frontBefore = ::GetForegroundWindow();
    return CDialog::DoModal();
}

HWND CDuplicateItemsDlg::List() const
{
    return GetDlgItemHandle(IDC_DUPLICATE_LIST);
}

BOOL CDuplicateItemsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillList();
    PlaceAndShow();
    // Follows FillList, since a letter key handled while m_rows is empty picks nothing.
    AttachTypeAhead(m_hWnd, List());
    return FALSE;   // the focus stays on the list
}

// Each row keeps its own item: templates are skipped, so a row number is no index into the list
// the rows came from.
void CDuplicateItemsDlg::FillList()
{
    HWND list = List();
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    AddFittedListColumn(list, 0, "HotKey", 50);
    AddListColumn(list, 1, "Name", 100);
    AddListColumn(list, 2, "Shortcut", 100);
    m_rows = DuplicateRows(FoundItemList, g_gestureCandidates);
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        const CString letter = DuplicateRowLetter(row);
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = row;
        entry.pszText = const_cast<char*>(letter.GetString());
        entry.lParam = reinterpret_cast<LPARAM>(m_rows[row]);
        ListView_InsertItem(list, &entry);
        SetListCell(list, row, 1, m_rows[row]->m_name);
        SetListCell(list, row, 2, m_rows[row]->m_textShortcut);
    }
    if (m_rows.empty())
        return;
    // The first row is preselected, so Run works at once. The mark is set as well because
    // ItemAtSelectionMark starts from it.
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, 0);
    ::SetFocus(list);
}

// The chooser appears over whatever the user was typing into, so it must come to the front itself.
void CDuplicateItemsDlg::PlaceAndShow()
{
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - 100;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - 100;
    SetWindowPos(HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
    ShowWindow(SW_SHOW);
    TakeForeground(m_hWnd);
}

CItem* CDuplicateItemsDlg::ItemAtSelectionMark() const
{
    HWND list = List();
    const int mark = ListView_GetSelectionMark(list);
    // The mark can stay on a row whose selection was cleared, which counts as no choice; OnOK then
    // closes with a null item.
    if (mark < 0 || ListView_GetItemState(list, mark, LVIS_SELECTED) == 0)
        return nullptr;
    return reinterpret_cast<CItem*>(GetListRowParam(list, mark));
}

void CDuplicateItemsDlg::OnOK()
{
    m_chosenItem = ItemAtSelectionMark();
    // Must come before EndDialog, while this window still stands and holds the keyboard.
    HandFocusBackBeforeClose(m_frontBefore, m_hWnd);
    EndDialog(IDOK);
}

void CDuplicateItemsDlg::OnCancel()
{
    m_chosenItem = nullptr;
    HandFocusBackBeforeClose(m_frontBefore, m_hWnd);
    EndDialog(IDCANCEL);
}

BOOL CDuplicateItemsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != IDC_DUPLICATE_LIST)
        return CDialog::OnNotify(wParam, lParam, result);
    if (header->code == NM_DBLCLK) {
        OnOK();
        return TRUE;
    }
    if (header->code == LVN_KEYDOWN) {
        const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
        const int row = DuplicateRowForKey(key->wVKey, static_cast<int>(m_rows.size()));
        // With two or more rows, B gives row 1. It is selected and marked first because OnOK reads
        // the choice from the list and takes no row.
        if (row >= 0) {
            ListView_SetItemState(List(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_SetSelectionMark(List(), row);
            OnOK();
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}
