#pragma once
// The column chooser's rows: one per item-list column, in display order, the shown columns first.
// Up and Down exchange a row with its neighbour; the first row does not go up, the last not down.

#include "fw/CString.h"

#include <vector>

struct ColumnRow {
    CString title;      // the header text
    int width = 130;    // pixels
    bool shown = false; // the check mark
};

// Moves row `row` by `step` (-1 up, +1 down). The row's new index, or -1 when it cannot move
// (no such row, or the first row up, the last row down); the rows are then left as they were.
int MoveColumnRow(std::vector<ColumnRow>& rows, int row, int step);
