#pragma once
// The report-style list views of the program's choosers and the tabs above them: a column, a cell's
// text, the value a row or a tab carries, and the context menu of a row.
#include "fw/CString.h"

#include <windows.h>
#include <commctrl.h>

inline void AddListColumn(HWND list, int index, const char* title, int width)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    ListView_InsertColumn(list, index, &column);
}

// The width a column of `list` needs to show `text` whole, as its title or in a cell: the header
// keeps a margin of three edge widths on each side of the text and its divider takes a pixel more,
// so a title that only just fills the column is cut to an ellipsis.
inline int ListColumnWidthFor(HWND list, const char* text)
{
    return ListView_GetStringWidth(list, text) + 6 * GetSystemMetrics(SM_CXEDGE) + 2;
}

// A column of `width` pixels, or as wide as its title needs where that is more.
inline void AddFittedListColumn(HWND list, int index, const char* title, int width)
{
    const int needed = ListColumnWidthFor(list, title);
    AddListColumn(list, index, title, needed > width ? needed : width);
}

inline void SetListCell(HWND list, int row, int column, const CString& text)
{
    ListView_SetItemText(list, row, column, const_cast<char*>(text.GetString()));
}

// The value stored with `row` (LVIF_PARAM), or 0 where there is no such row.
inline LPARAM GetListRowParam(HWND list, int row)
{
    if (row < 0)
        return 0;
    LVITEMA entry = {};
    entry.mask = LVIF_PARAM;
    entry.iItem = row;
    return ListView_GetItem(list, &entry) ? entry.lParam : 0;
}

// Adds a tab at `index` showing `text` and carrying `value`.
inline void AddTab(HWND tabs, int index, const CString& text, LPARAM value)
{
    TCITEMA entry = {};
    entry.mask = TCIF_TEXT | TCIF_PARAM;
    entry.pszText = const_cast<char*>(text.GetString());
    entry.lParam = value;
    TabCtrl_InsertItem(tabs, index, &entry);
}

// The value carried by the tab at `index`, or 0 where there is no such tab.
inline LPARAM GetTabParam(HWND tabs, int index)
{
    TCITEMA entry = {};
    entry.mask = TCIF_PARAM;
    if (index < 0 || !TabCtrl_GetItem(tabs, index, &entry))
        return 0;
    return entry.lParam;
}
