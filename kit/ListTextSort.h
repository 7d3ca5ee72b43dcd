#pragma once
// Sorting a report-style list by the texts of one column, for the lists of the task and
// mouse-activation windows: their column-click handlers record the column in g_sortColumn and
// sort with the callbacks below.
//
// While the list control sorts, its rows are not where they were (Wine's control permutes them
// as it goes), so a callback must not look rows up: the texts are taken before the sort starts
// and the callbacks get them as the sort parameter.

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

// The list column whose texts the callbacks compare.
extern int g_sortColumn;

// Row data to the row's text in one column (the first row wins when rows share their data).
using ListRowTexts = std::map<LPARAM, std::string>;
ListRowTexts TakeRowTexts(HWND list, int column);

// Byte-wise with letter case (a plain C-string comparison); rowTexts is a ListRowTexts*.
int CALLBACK CompareItemTextAscending(LPARAM first, LPARAM second, LPARAM rowTexts);
int CALLBACK CompareItemTextDescending(LPARAM first, LPARAM second, LPARAM rowTexts);

// Takes the texts of column g_sortColumn and sorts the list with the callback.
void SortListByColumnText(HWND list, PFNLVCOMPARE compare);
