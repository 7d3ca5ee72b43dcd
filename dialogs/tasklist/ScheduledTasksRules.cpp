/*
 * Pure decisions for a sortable, resizable task list. The caller keeps the sort states and the
 * last recorded size and passes them back in; no window is touched here.
 */
#include "dialogs/tasklist/ScheduledTasksRules.h"

#include <algorithm>

TaskListSortStates UnsortedTaskList()
{
    TaskListSortStates states;
    states.fill(ColumnUnsorted);
    return states;
}

TaskListSortStep ClickTaskListColumn(TaskListSortStates& states, int column)
{
    // Read before the loop clears every state, or a second click could never turn descending.
    const bool descending = states[static_cast<size_t>(column)] == ColumnAscending;
    for (int other = 0; other < kTaskColumns; ++other)
        states[static_cast<size_t>(other)] = ColumnUnsorted;
    states[static_cast<size_t>(column)] = descending ? ColumnDescending : ColumnAscending;
    return {descending, descending ? kHeaderImageDescending : kHeaderImageAscending};
}

TaskListResize ResizeTaskList(SIZE last, int width, int height)
{
    // From a last width of 200, shrinking to 100 records 150 and returns a change of -50;
    // shrinking on to 80 then returns 0.
    const SIZE now = {std::max(width, kTaskListMinSize), std::max(height, kTaskListMinSize)};
    return {{now.cx - last.cx, now.cy - last.cy}, now};
}

CString DocumentTabText(const CString& title)
{
    return title.GetLength() > kDocumentTabMaxChars ? title.Left(kDocumentTabMaxChars) : title;
}
