#pragma once
// Filling the report-style list views of the program's choosers: a column, a cell's text.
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

inline void SetListCell(HWND list, int row, int column, const CString& text)
{
    ListView_SetItemText(list, row, column, const_cast<char*>(text.GetString()));
}
