#pragma once
// The item list's columns: the seven column ids, their titles, widths and display positions in
// the registry section Columns, and the sort direction of each.
//
// Per column id n the section holds "nN" (the header title), "nD" (the width, default 130) and
// "n" (the display position, -1 when the column is not shown). g_columnOrder (ui/OrbKeysApp.h)
// maps display position to column id, -1 for the positions left over at the end.

#include "fw/CString.h"

#include <vector>

class CProfile;

enum ItemColumn : int {
    ColumnName = 0,
    ColumnDescription = 1,
    ColumnTextShortcut = 2,
    ColumnKeyShortcut = 3,
    ColumnMacro = 4,
    ColumnCreated = 5,
    ColumnModified = 6,
};
constexpr int kItemColumnCount = 7;
constexpr int kDefaultColumnWidth = 130;

// Each column id's sort direction (1 ascending); Name starts ascending, so its first click
// sorts descending.
extern int g_columnSortAscending[kItemColumnCount];

const char* DefaultColumnTitle(int id);
// The id of a header title, without regard to letter case; 0 for a title it does not know.
int ColumnIdFromTitle(const char* title);

// The value names of column id n.
CString ColumnTitleValue(int id);      // "nN"
CString ColumnWidthValue(int id);      // "nD"
CString ColumnPositionValue(int id);   // "n"

// On a first start (no title for column 0) writes the seven defaults and puts them in display
// order; TRUE when it did.
bool WriteDefaultColumns(CProfile& profile, int order[kItemColumnCount]);

// The columns to insert, in display order: every position whose order entry is a column id.
struct ListColumn {
    CString title;
    int width = kDefaultColumnWidth;
};
std::vector<ListColumn> ColumnsToInsert(const CProfile& profile, const int order[kItemColumnCount]);

// Where the sort arrow stands once the columns were inserted anew (`headerIds`: the column id of
// each header, in header order): on the column the rows are sorted by (`sortType`) when it is
// shown; when it is not, the rows are to be sorted again by the column under the arrow's old
// header `arrowHeader` (the first header when that one is gone too). Never an arrow on a column
// the rows are not sorted by. header -1 when there are no columns (nothing changes then).
struct SortArrowPlace {
    int header;
    int sortType;
};
SortArrowPlace PlaceSortArrow(const std::vector<int>& headerIds, int sortType, int arrowHeader);

// Stores the header as the user left it (columns in display order): each title's id gets the
// title, width and position; the ids the header does not show get position -1 and the positions
// after the header's end -1. A title it does not know is stored as column 0.
void StoreColumnLayout(const std::vector<ListColumn>& displayed, CProfile& profile, int order[kItemColumnCount]);
