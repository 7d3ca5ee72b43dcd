#pragma once
// Between the item list's header and the column chooser: the chooser's rows from the header as the
// user sees it, and the layout the chooser's rows leave in the registry and in g_columnOrder.

#include "dialogs/small/ColumnSettingsRules.h"
#include "ui/ItemColumns.h"

// The shown columns first (checked, in display order, their widths from the registry), then,
// when fewer than seven are shown, each column id not shown in id order (unchecked).
std::vector<ColumnRow> ColumnChooserRows(const std::vector<CString>& displayedTitles, const CProfile& profile);

// Row i is display position i: a checked row's column gets position i (order[i] := its id), an
// unchecked row's position -1 (order[i] := -1); every row's title and width are stored.
void StoreChosenColumns(const std::vector<ColumnRow>& rows, CProfile& profile, int order[kItemColumnCount]);
