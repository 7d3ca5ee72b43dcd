#pragma once
// Reading and clicking the list views and tab controls of a real dialog as a person would see
// and use them.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

inline std::string Cell(HWND list, int row, int column = 0)
{
    char text[512] = "";
    ListView_GetItemText(list, row, column, text, sizeof(text));
    return text;
}

inline std::vector<std::string> Column(HWND list, int column = 0)
{
    std::vector<std::string> texts;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
        texts.push_back(Cell(list, row, column));
    return texts;
}

// The texts of the first `count` column headers.
inline std::vector<std::string> ColumnHeaders(HWND list, int count)
{
    std::vector<std::string> headers;
    for (int column = 0; column < count; ++column) {
        char text[64] = "";
        LVCOLUMNA entry = {};
        entry.mask = LVCF_TEXT;
        entry.pszText = text;
        entry.cchTextMax = sizeof(text);
        ListView_GetColumn(list, column, &entry);
        headers.push_back(text);
    }
    return headers;
}

inline int SelectedRow(HWND list)
{
    return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

// A click on a row (none for -1): it alone is selected and has the focus.
inline void SelectOnly(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0) {
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetSelectionMark(list, row);
    }
}

inline std::vector<std::string> TabLabels(HWND tabs)
{
    std::vector<std::string> labels;
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        char text[300] = "";
        TCITEMA entry = {};
        entry.mask = TCIF_TEXT;
        entry.pszText = text;
        entry.cchTextMax = sizeof(text);
        TabCtrl_GetItem(tabs, tab, &entry);
        labels.push_back(text);
    }
    return labels;
}

// A click on a tab, as a person makes it.
inline void ClickTab(HWND tabs, int tab)
{
    RECT r;
    TabCtrl_GetItemRect(tabs, tab, &r);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tabs, WM_LBUTTONUP, 0, at);
}
