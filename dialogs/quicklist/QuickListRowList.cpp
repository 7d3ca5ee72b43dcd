/*
 * Keeps a QuickList's rows in a vector and mirrors them in a two-column list control. Attach must
 * come first, because it stores the owner through which the control is found. Row n of the vector
 * is item n of the control, so each button handler changes both in the same way. Only the order of
 * the columns differs between the two users of the list.
 */
#include "dialogs/quicklist/QuickListRowList.h"

#include "dialogs/quicklist/QuickListItemDlg.h"
#include "fw/CWnd.h"
#include "kit/ListViewCells.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

constexpr int kNameWidth = 150;
constexpr int kShortcutWidth = 100;

}  // namespace

HWND QuickListRowList::List() const
{
    return m_owner ? m_owner->GetDlgItemHandle(IDC_QUICKLIST_LIST) : nullptr;
}

void QuickListRowList::Attach(CWnd& owner)
{
    // Has to be set before List() is called, which returns null without an owner.
    m_owner = &owner;
    HWND list = List();
    if (m_order == ColumnOrder::NameFirst) {
        AddListColumn(list, 0, "Name", kNameWidth);
        AddListColumn(list, 1, "Shortcut", kShortcutWidth);
    } else {
        AddListColumn(list, 0, "Shortcut", kShortcutWidth);
        AddListColumn(list, 1, "Name", kNameWidth);
    }
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        InsertRow(row);
}

bool QuickListRowList::OnButton(UINT id)
{
    switch (id) {
    case IDC_QLIST_ADD:
        OnAdd();
        return true;
    case IDC_QLIST_EDIT:
        OnEdit();
        return true;
    case IDC_QLIST_UP:
        OnMove(-1);
        return true;
    case IDC_QLIST_DOWN:
        OnMove(+1);
        return true;
    case IDC_QLIST_REMOVE:
        OnRemove();
        return true;
    default:
        return false;
    }
}

int QuickListRowList::SelectedRow() const
{
    // Gives -1 when nothing is selected, which the handlers take as no row.
    return ListView_GetNextItem(List(), -1, LVNI_SELECTED);
}

void QuickListRowList::InsertRow(int row)
{
    LVITEMA entry = {};
    entry.mask = LVIF_TEXT;
    entry.iItem = row;
    // The item is created with an empty text, and ShowRow then fills both cells, so the column
    // order is decided in one place.
    entry.pszText = const_cast<char*>("");
    ListView_InsertItem(List(), &entry);
    ShowRow(row);
}

void QuickListRowList::ShowRow(int row)
{
    const QuickListRow& entry = m_rows[static_cast<size_t>(row)];
    bool nameFirst = m_order == ColumnOrder::NameFirst;
    SetListCell(List(), row, 0, nameFirst ? entry.name : entry.shortcut);
    SetListCell(List(), row, 1, nameFirst ? entry.shortcut : entry.name);
}

void QuickListRowList::Select(int row)
{
    HWND list = List();
    // Index -1 addresses all items: the old selection is cleared before the one row is selected.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, row);
    ListView_EnsureVisible(list, row, FALSE);
    ::SetFocus(list);
}

void QuickListRowList::OnAdd()
{
    CQuickListItemDlg dialog(m_owner);
    if (dialog.DoModal() != IDOK)
        return;
    m_rows.push_back({dialog.m_shortcut, dialog.m_name});
    // The new row is the last one: after adding to three rows the size is 4 and the index 3.
    int row = static_cast<int>(m_rows.size()) - 1;
    InsertRow(row);
    Select(row);
}

void QuickListRowList::OnEdit()
{
    int row = SelectedRow();
    if (row < 0)
        return;
    // This reference is held while the dialog is open, so nothing may add or remove rows until the
    // new values are stored.
    QuickListRow& entry = m_rows[static_cast<size_t>(row)];
    CQuickListItemDlg dialog(m_owner);
    dialog.m_name = entry.name;
    dialog.m_shortcut = entry.shortcut;
    if (dialog.DoModal() != IDOK)
        return;
    entry = {dialog.m_shortcut, dialog.m_name};
    ShowRow(row);
}

void QuickListRowList::OnMove(int step)
{
    int row = SelectedRow();
    // Without a selection row is -1, and the call returns -1 even for Down, where the target would
    // be 0.
    int target = MoveQuickListRow(m_rows, row, step);
    if (target < 0)
        return;
    // The items stay in place; only their texts are rewritten from the swapped rows, and the
    // selection then follows the moved row.
    ShowRow(row);
    ShowRow(target);
    Select(target);
}

void QuickListRowList::OnRemove()
{
    int row = SelectedRow();
    if (row < 0)
        return;
    m_rows.erase(m_rows.begin() + row);
    ListView_DeleteItem(List(), row);
}
