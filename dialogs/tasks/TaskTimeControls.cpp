/*
 * Connects a dialog's time controls to a TaskTimeValues and keeps no state of its own. The period
 * combo box has to be filled before the first exchange, because the repeat kind travels as an
 * index into its list.
 */
#include "dialogs/tasks/TaskTimeControls.h"

#include "dialogs/tasks/TaskInterval.h"
#include "fw/DataExchange.h"
#include "platform/Seams.h"
#include "res/resource.h"

void FillTaskPeriodCombo(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, IDC_TASK_PERIOD);
    // Emptied first, so a repeated call does not append the entries twice.
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const char* entry : kTaskPeriodEntries)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
}

void ExchangeTaskTime(CDataExchange* dx, TaskTimeValues& values)
{
    DDX_DateTimeCtrl(dx, IDC_TASK_END_DATE, values.endDate);
    DDX_DateTimeCtrl(dx, IDC_TASK_END_TIME, values.endTime);
    DDX_Check(dx, IDC_TASK_RUN_INDEFINITELY, values.runIndefinitely);
    DDX_DateTimeCtrl(dx, IDC_TASK_START_DATE, values.startDate);
    DDX_DateTimeCtrl(dx, IDC_TASK_START_TIME, values.startTime);
    DDX_CBIndex(dx, IDC_TASK_PERIOD, values.repeatKind);
    DDX_TaskInterval(dx, IDC_TASK_INTERVAL, values.interval);
}

void EnableTaskEndPickers(HWND dialog, int runIndefinitely)
{
    const BOOL enabled = TaskEndPickersEnabled(runIndefinitely) ? TRUE : FALSE;
    EnableWindow(GetDlgItem(dialog, IDC_TASK_END_DATE), enabled);
    EnableWindow(GetDlgItem(dialog, IDC_TASK_END_TIME), enabled);
}

bool TaskCtrlHeld()
{
    // The high bit of the key state means down and makes the value negative; the toggle bit alone
    // does not.
    return g_keyboard.getKeyState(VK_CONTROL) < 0;
}
