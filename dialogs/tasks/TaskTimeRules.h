#pragma once
// The time schedule of a task as its dialog edits it: start and end (each a date picker and a time
// picker), "Run indefinitely", the repeat kind and the interval. The task page's time dialog and
// the task schedule wizard's last page have the same controls and follow these rules alike.

#include "fw/CTime.h"

#include <windows.h>

class CScheduleItem;

// The entries of the period combo box, in order: an entry's index is its RepeatKind.
constexpr int kTaskPeriodEntryCount = 8;
extern const char* const kTaskPeriodEntries[kTaskPeriodEntryCount];

// The values of the time controls. The pickers exchange full times: a time picker's value keeps
// the date it was last set with; only its time of day is edited.
struct TaskTimeValues {
    CTime endDate;
    CTime endTime;
    int runIndefinitely = 1;
    CTime startDate;
    CTime startTime;
    int repeatKind = 0;   // RepeatKind, the combo box's selection
    int interval = 1;
};

// The end pickers are usable only for a task that ends.
inline bool TaskEndPickersEnabled(int runIndefinitely)
{
    return runIndefinitely == 0;
}

// "Current time": the start becomes now (seconds since 1970, UTC). With Ctrl held the start time
// is put `ctrlPresses` minutes ahead and the count grows, so successive presses give one, two,
// three ... minutes from now; a press without Ctrl starts the count again at 1.
void PressCurrentTime(TaskTimeValues& values, LONGLONG now, bool ctrlHeld, int& ctrlPresses);

// The task's time schedule as the controls show it.
TaskTimeValues LoadTaskTime(const CScheduleItem& task);
// Writes the time schedule into the task, and the last run a saved task starts with (one period
// before the start-time picker's value, InitialTaskLastRun).
void StoreTaskTime(const TaskTimeValues& values, CScheduleItem& task);
