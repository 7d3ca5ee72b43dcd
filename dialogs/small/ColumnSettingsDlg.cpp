/*
 * Lets the user show, hide, reorder and resize columns in a check list backed by m_rows. List row
 * i stands for m_rows[i], and both must keep the same order. Widths go into m_rows as they are
 * typed, while check marks live in the list until ReadChecks fetches them, before a move and on
 * OK. Setting the list or the edit from code raises the same notifications as the user's input, so
 * m_filling is held meanwhile and OnListClick and OnWidthChange then do nothing.
 */
#include "dialogs/small/ColumnSettingsDlg.h"

#include "fw/DataExchange.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

constexpr DWORD_PTR kColumnSettingsHelpContext = 100;

} // namespace

CColumnSettingsDlg::CColumnSettingsDlg(CWnd* parent) : CHelpDialog(IDD_COLUMN_SETTINGS, parent) {}

HWND CColumnSettingsDlg::List() const
{
    return GetDlgItemHandle(IDC_COLUMN_LIST);
}

void CColumnSettingsDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_COLUMN_WIDTH, m_width);
}

BOOL CColumnSettingsDlg::OnInitDialog()
{
    HWND list = List();
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.pszText = const_cast<char*>("");
    column.cx = 150;
    ListView_InsertColumn(list, 0, &column);
    // The check box style has to be there before the rows go in, because ShowRow sets their marks
    // through it. Mask and value are equal, so other extended styles are left alone.
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES,
                                        LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    // Inserting rows and setting marks sends LVN_ITEMCHANGED while the list is only partly filled.
    m_filling = true;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(m_rows[static_cast<size_t>(row)].title.GetString());
        ListView_InsertItem(list, &item);
        ShowRow(row);
    }
    m_filling = false;
    return CHelpDialog::OnInitDialog();
}

// Puts row `row` of m_rows into the list (text and check mark; the width stays in m_rows).
void CColumnSettingsDlg::ShowRow(int row)
{
    const ColumnRow& entry = m_rows[static_cast<size_t>(row)];
    HWND list = List();
    ListView_SetItemText(list, row, 0, const_cast<char*>(entry.title.GetString()));
    ListView_SetCheckState(list, row, entry.shown ? TRUE : FALSE);
}

// The check boxes of the list belong to the user: they are taken back before rows move.
void CColumnSettingsDlg::ReadChecks()
{
    HWND list = List();
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        m_rows[static_cast<size_t>(row)].shown = ListView_GetCheckState(list, row) != 0;
}

int CColumnSettingsDlg::SelectedRow() const
{
    // The search starts before the first row; the result is -1 when no row is selected, which the
    // callers test for.
    return ListView_GetNextItem(List(), -1, LVNI_SELECTED);
}

BOOL CColumnSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    // A non-zero lParam is the handle of the sending control; menu and accelerator commands carry
    // zero and go to the base class.
    if (lParam && id == IDC_COLUMN_WIDTH && code == EN_CHANGE) {
        OnWidthChange();
        return TRUE;
    }
    if (lParam && code == BN_CLICKED) {
        switch (id) {
        case IDC_COLUMN_SHOW:
            SetShown(true);
            return TRUE;
        case IDC_COLUMN_HIDE:
            SetShown(false);
            return TRUE;
        case IDC_COLUMN_UP:
            Move(-1);
            return TRUE;
        case IDC_COLUMN_DOWN:
            Move(+1);
            return TRUE;
        default:
            break;
        }
    }
    return CHelpDialog::OnCommand(wParam, lParam);
}

BOOL CColumnSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_COLUMN_LIST) {
        // A click, and a selection moved with the keyboard, show the row's width.
        if (header->code == NM_CLICK) {
            OnListClick();
            return TRUE;
        }
        if (header->code == LVN_ITEMCHANGED) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            // Only the change from not selected to selected counts, so check mark and focus
            // changes do not reload the width.
            if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
                !(change->uOldState & LVIS_SELECTED))
                OnListClick();
        }
    }
    return CHelpDialog::OnNotify(wParam, lParam, result);
}

void CColumnSettingsDlg::OnListClick()
{
    int row = SelectedRow();
    if (row < 0 || m_filling)
        return;
    // SetDlgItemInt makes the edit send EN_CHANGE before it returns; without the flag
    // OnWidthChange would take this for typing.
    m_filling = true;
    m_width = m_rows[static_cast<size_t>(row)].width;
    ::SetDlgItemInt(m_hWnd, IDC_COLUMN_WIDTH, static_cast<UINT>(m_width), FALSE);
    m_filling = false;
}

void CColumnSettingsDlg::OnWidthChange()
{
    if (m_filling)
        return;
    BOOL valid = FALSE;
    UINT width = ::GetDlgItemInt(m_hWnd, IDC_COLUMN_WIDTH, &valid, FALSE);
    int row = SelectedRow();
    // A cleared edit, on the way to a new number, leaves the row as it was.
    if (!valid || row < 0)
        return;
    // Each keystroke is stored: typing 120 into an empty edit gives the row 1, then 12, then 120.
    m_width = static_cast<int>(width);
    m_rows[static_cast<size_t>(row)].width = m_width;
}

void CColumnSettingsDlg::SetShown(bool shown)
{
    int row = SelectedRow();
    if (row >= 0)
        ListView_SetCheckState(List(), row, shown ? TRUE : FALSE);
}

void CColumnSettingsDlg::Move(int step)
{
    int row = SelectedRow();
    // The marks must be fetched before the rows are exchanged. Otherwise ShowRow would put back
    // old marks from m_rows and lose what the user has ticked since.
    ReadChecks();
    int target = MoveColumnRow(m_rows, row, step);
    if (target < 0)
        return;
    // The selection follows the moved row. Its width moves along inside m_rows, so the width edit
    // needs no reload and the selection notice can be ignored.
    m_filling = true;
    ShowRow(row);
    ShowRow(target);
    HWND list = List();
    // Index -1 addresses all rows, which clears the old selection and focus before the target gets
    // them.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, target, FALSE);
    m_filling = false;
    ::SetFocus(list);
}

void CColumnSettingsDlg::OnOK()
{
    // Marks changed since the last move exist only in the list, so they are fetched while its
    // window still exists.
    ReadChecks();
    // The width edit is not read back here: each change already went into its row, and a cleared
    // edit would otherwise refuse OK.
    EndDialog(IDOK);
}

void CColumnSettingsDlg::OnHelp()
{
    g_help.htmlHelp(nullptr, g_helpFilePath, kHelpContext, kColumnSettingsHelpContext);
}
