/*
 * Turns QuickList options and rows into tag text and decides which position controls are usable.
 * The functions touch no window, so the dialog and the wizard pass in plain values and apply the
 * results themselves.
 */
#include "dialogs/quicklist/QuickListTagRules.h"

#include <utility>

const char kQuickListDefaultHelp[] = "Press or click the Shortcut/Hotkey below to run the macro.";

const char* const kQuickListRowChoices[kQuickListRowChoiceCount] = {"5", "10", "15", "20", "25", "All"};

CString FormatQuickListTag(const QuickListOptions& options, const std::vector<QuickListRow>& rows)
{
    CString tag;
    // With letters, all rows, X and Y of 100, the mouse, on top and open, the numbers are 2, 30,
    // 100, 100, 1, 1, 1.
    tag.Format("<qlist>(%d, %d, %d, %d, %d, %d, %d, \"%s\", \"%s\"", options.numberingIndex + 1,
               QuickListRowsValue(options.rowsIndex), options.x, options.y, options.positionMode,
               options.alwaysOnTop ? 1 : 0, options.remainOpen ? 1 : 0, options.title.GetString(),
               options.help.GetString());
    for (const QuickListRow& row : rows)
        tag += ", \"" + row.shortcut + "\", \"" + row.name + "\"";
    tag += ")";
    return tag;
}

int QuickListRowsValue(int rowsIndex)
{
    // Index 0 gives 5 and index 4 gives 25; "All", index 5, gives 30.
    return rowsIndex * 5 + 5;
}

int QuickListPositionModeOf(int centre, int useMousePosition)
{
    if (centre)
        return QuickListCentred;
    return useMousePosition ? QuickListAtMouse : QuickListAtXY;
}

QuickListPositionControls QuickListPositionControlsOf(int centre, int useMousePosition)
{
    return {.xyEnabled = !centre && !useMousePosition, .useMouseEnabled = !centre, .centreEnabled = true};
}

QuickListPositionControls QuickListPositionControlsAfterClick(bool centreClicked, int ticked)
{
    const bool others = !ticked;
    return {.xyEnabled = others,
            .useMouseEnabled = centreClicked ? others : true,
            .centreEnabled = centreClicked ? true : others};
}

void SplitQuickListPositionPreset(int& useMousePosition, int& centre)
{
    if (useMousePosition == QuickListCentred)
        centre = 1;
    // A centre that was preset directly clears the mouse position too, so at most one of the two
    // boxes starts ticked.
    if (centre)
        useMousePosition = 0;
}

int MoveQuickListRow(std::vector<QuickListRow>& rows, int row, int step)
{
    int target = row + step;
    int count = static_cast<int>(rows.size());
    // With three rows, moving row 2 down gives target 3 and is refused; moving row 0 down swaps it
    // with row 1 and returns 1.
    if (row < 0 || row >= count || target < 0 || target >= count)
        return -1;
    std::swap(rows[static_cast<size_t>(row)], rows[static_cast<size_t>(target)]);
    return target;
}
