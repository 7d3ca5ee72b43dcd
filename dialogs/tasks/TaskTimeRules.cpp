/*
 * Moves a task's time schedule between the CScheduleItem and the plain values a dialog edits, and
 * applies "Current time" to those values. Loading leaves the last run out; storing computes it
 * anew from the start time, repeat kind and interval.
 */
#include "dialogs/tasks/TaskTimeRules.h"

#include "dialogs/tasks/TaskRows.h"
#include "model/ScheduleItem.h"

const char* const kTaskPeriodEntries[kTaskPeriodEntryCount] = {
    "Once", "Second (s)", "Minute (s)", "Hour (s)", "Day (s)", "Week (s)", "Month (s)", "Year (s)",
};

// The caller keeps ctrlPresses between presses. A plain press leaves it at 1, so a Ctrl press at
// second 1010 then gives 1010 + 60 = 1070 and leaves 2.
void PressCurrentTime(TaskTimeValues& values, LONGLONG now, bool ctrlHeld, int& ctrlPresses)
{
    values.startDate = CTime(now);
    values.startTime = CTime(now);
    if (!ctrlHeld) {
        ctrlPresses = 1;
        return;
    }
    values.startTime = CTime(now + static_cast<LONGLONG>(ctrlPresses) * 60);
    ++ctrlPresses;
}

TaskTimeValues LoadTaskTime(const CScheduleItem& task)
{
    TaskTimeValues values;
    values.endDate = task.m_endDate;
    values.endTime = task.m_endTime;
    values.runIndefinitely = task.m_runIndefinitely;
    values.startDate = task.m_startDate;
    values.startTime = task.m_startTime;
    values.repeatKind = task.m_repeatKind;
    values.interval = task.m_interval;
    return values;
}

void StoreTaskTime(const TaskTimeValues& values, CScheduleItem& task)
{
    task.m_endDate = values.endDate;
    task.m_endTime = values.endTime;
    task.m_startDate = values.startDate;
    task.m_startTime = values.startTime;
    task.m_repeatKind = values.repeatKind;
    task.m_interval = values.interval;
    task.m_runIndefinitely = values.runIndefinitely;
    // For minutes (kind 2) with interval 5 this lies 300 seconds before the start time.
    task.m_lastRun = InitialTaskLastRun(values.startTime, values.repeatKind, values.interval);
}
