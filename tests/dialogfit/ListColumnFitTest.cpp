// The list columns that the program makes from tables in code: each column is as wide as its title
// needs in its list's font (with the sort mark, where the header shows one), and as the fixed texts
// of its cells need. Widths are measured with the list helper that fits a column to a text
// (ListColumnWidthFor), in the list of the dialog template that holds it.
#include "DialogFit.h"

#include "dialogs/mouse/MouseActivationRules.h"
#include "dialogs/pickers/SelectMacroRows.h"
#include "dialogs/search/SearchRules.h"
#include "dialogs/small/SelectTemplateRows.h"
#include "dialogs/tasklist/TaskWizardRules.h"
#include "dialogs/tasks/TaskRows.h"
#include "fw/CTime.h"
#include "model/MouseActiveItem.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <typename Table>
std::vector<ColumnFit> ColumnsOf(const Table& table)
{
    std::vector<ColumnFit> columns;
    for (const auto& column : table)
        columns.push_back({column.title, column.width, {}});
    return columns;
}

struct ListCase {
    const char* table;
    int dialog;   // the template whose list shows the columns, for its font
    int list;
    std::vector<ColumnFit> columns;
    bool sortMark = false;
};

std::vector<ColumnFit> TaskColumns()
{
    std::vector<ColumnFit> columns = ColumnsOf(kTaskColumnTable);
    columns[2].cells = {"Once", "Every 99 second(s)", "Every 99 minute(s)", "Every 99 month(s)"};
    // The run times are shown in the locale's date and time.
    const std::string moment = CTime(2026, 12, 28, 23, 58, 58).Format("%c").GetString();
    columns[3].cells = {"None", moment};
    columns[4].cells = {"None", moment};
    columns[5].cells = {"Enabled", "Disabled"};
    columns[6].cells = {"Successful", "Unsuccessful"};
    return columns;
}

std::vector<ColumnFit> ActivationColumns()
{
    std::vector<ColumnFit> columns = ColumnsOf(kActivationColumnTable);
    for (BYTE direction = GestureHorizontalZigZag; direction <= GestureDown; ++direction)
        for (BYTE button : {GestureButtonLeft, GestureButtonRight, GestureButtonMiddle})
            columns[1].cells.push_back(MovementText(direction, button, LeftButtonWording::Click).GetString());
    return columns;
}

std::vector<ColumnFit> SearchColumns()
{
    std::vector<ColumnFit> columns;
    for (const char* title : kSearchColumnTitles)
        columns.push_back({title, kSearchColumnWidth, {}});
    return columns;
}

std::vector<ListCase> ListCases()
{
    return {
        {"kSelectMacroColumnTable", IDD_SELECT_MACRO, IDC_SELECT_MACRO_LIST, ColumnsOf(kSelectMacroColumnTable)},
        {"kTaskColumnTable", IDD_SCHEDULED_TASKS, IDC_SCHEDULED_TASKS_LIST, TaskColumns(), true},
        {"kTaskColumnTable", IDD_TASK_PAGE, IDC_TASK_LIST, TaskColumns()},
        {"kTaskWizardItemColumnTable", IDD_TASK_WIZ_ITEM, IDC_TASK_WIZ_LIST, ColumnsOf(kTaskWizardItemColumnTable)},
        {"kTemplateColumnTable", IDD_SELECT_TEMPLATE, IDC_TEMPLATE_LIST, ColumnsOf(kTemplateColumnTable)},
        {"kActivationColumnTable", IDD_MOUSE_ACTIVATIONS, IDC_MA_LIST, ActivationColumns(), true},
        {"kCandidateColumnTable", IDD_MOUSE_WIZ_ITEM, IDC_MA_WIZ_LIST, ColumnsOf(kCandidateColumnTable)},
        {"kSearchColumnTitles", IDD_SEARCH, IDC_SEARCH_RESULTS, SearchColumns()},
    };
}

TEST(ListColumnFit, EveryColumnTableFitsItsTitlesAndCells)
{
    std::vector<std::string> faults;
    for (const ListCase& each : ListCases()) {
        HiddenDialog dialog(each.dialog);
        HWND list = GetDlgItem(dialog.Window(), each.list);
        const std::string where = std::string(each.table) + " in " + ProgramResourceNames().Dialog(each.dialog);
        if (!list) {
            faults.push_back(where + ": the list is missing");
            continue;
        }
        CheckColumnsFit(list, where, each.columns, each.sortMark, faults);
    }
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

} // namespace
