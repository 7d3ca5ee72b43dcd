#pragma once
// The list of a QuickList's rows with its buttons Add, Edit, Up, Down and Remove, as the Insert
// QuickList dialog and the wizard's items page both show it. The rows live in m_rows; the list
// control only shows them. Add and Edit ask for a row with the QuickList Item dialog; Remove asks
// nothing. Without a selected row Edit, Up, Down and Remove do nothing.

#include "dialogs/quicklist/QuickListTagRules.h"

#include <windows.h>

#include <vector>

class CWnd;

class QuickListRowList {
public:
    // The dialog shows the name first, the wizard the shortcut first.
    enum class ColumnOrder { NameFirst, ShortcutFirst };

    explicit QuickListRowList(ColumnOrder order) : m_order(order) {}

    // Binds the list control of `owner` (IDC_QUICKLIST_LIST), gives it its columns and shows the rows.
    void Attach(CWnd& owner);
    // A click of one of the five buttons; FALSE for any other command.
    bool OnButton(UINT id);

    std::vector<QuickListRow> m_rows;

private:
    HWND List() const;
    int SelectedRow() const;
    void InsertRow(int row);
    void ShowRow(int row);
    void Select(int row);
    void OnAdd();
    void OnEdit();
    void OnMove(int step);
    void OnRemove();

    ColumnOrder m_order;
    CWnd* m_owner = nullptr;
};
