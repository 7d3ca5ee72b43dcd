/*
 * Builds the columns of a task list and refills its rows from the computed task rows of a
 * document.
 */
#include "dialogs/tasks/TaskRowList.h"

#include "dialogs/tasks/TaskRows.h"
#include "kit/ListViewCells.h"
#include "platform/Seams.h"

#include <commctrl.h>

void InsertTaskColumns(HWND list)
{
    for (int column = 0; column < kTaskColumns; ++column)
        AddListColumn(list, column, kTaskColumnTable[column].title, kTaskColumnTable[column].width);
}

void FillTaskRows(HWND list, const COrbKeysDoc& document)
{
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(list);
    int row = 0;
    for (const TaskRow& taskRow : ComputeTaskRows(document, g_clock.now())) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        // The structure wants a non-const pointer, but inserting only reads the text.
        item.pszText = const_cast<char*>(taskRow.cells[0].GetString());
        // The page's TaskOfRow reads this pointer back; the list does not own the task.
        item.lParam = reinterpret_cast<LPARAM>(taskRow.task);
        const int inserted = ListView_InsertItem(list, &item);
        // Column 0 came with the insert; the others go to the index the list returned.
        for (int column = 1; column < kTaskColumns; ++column)
            SetListCell(list, inserted, column, taskRow.cells[column]);
        ++row;
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
}
