/*
 * Exchanges a row with the one step places away: in A, B, C, row 2 with step -1 gives A, C, B and
 * returns 1.
 */
#include "dialogs/small/ColumnSettingsRules.h"

#include <utility>

int MoveColumnRow(std::vector<ColumnRow>& rows, int row, int step)
{
    int count = static_cast<int>(rows.size());
    int target = row + step;
    if (row < 0 || row >= count || target < 0 || target >= count || step == 0)
        return -1;
    std::swap(rows[static_cast<size_t>(row)], rows[static_cast<size_t>(target)]);
    return target;
}
