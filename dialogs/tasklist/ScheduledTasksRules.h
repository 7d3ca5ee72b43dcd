#pragma once
// What the scheduled tasks list decides, apart from its window: how a click on a column header
// sorts the rows, how the controls follow the dialog's size, and the text of a document's tab.

#include "dialogs/tasks/TaskRows.h"
#include "fw/CString.h"

#include <windows.h>

#include <array>

// The sort state of each column: not sorted, ascending or descending.
enum ColumnSort { ColumnUnsorted = -1, ColumnAscending = 0, ColumnDescending = 1 };
using TaskListSortStates = std::array<int, kTaskColumns>;
TaskListSortStates UnsortedTaskList();

// The images of the header arrows (the item list's bitmap).
constexpr int kHeaderImageDescending = 0;
constexpr int kHeaderImageAscending = 1;

struct TaskListSortStep {
    bool descending;   // which comparison sorts the rows
    int headerImage;   // shown on the clicked column's header; every other header shows none
};

// A click on `column`: a column sorted ascending turns descending, any other starts ascending;
// every other column becomes unsorted.
TaskListSortStep ClickTaskListColumn(TaskListSortStates& states, int column);

// The controls keep their top-left corners; the tabs and the list grow by the change of the
// dialog's client size, and OK and Cancel move by it. Sizes below the smallest count as the
// smallest, so shrinking further moves nothing.
constexpr int kTaskListMinSize = 150;
struct TaskListResize {
    SIZE change;     // how much the controls grow or move
    SIZE recorded;   // the size the next change is measured from
};
TaskListResize ResizeTaskList(SIZE last, int width, int height);

// A document's tab: its title, shortened to what a tab holds.
constexpr int kDocumentTabMaxChars = 259;
CString DocumentTabText(const CString& title);
