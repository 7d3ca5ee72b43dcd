#pragma once
// The rules behind CScheduleItem's triggers, as plain functions of the task and the time, and the
// effects of a task's run, which tests replace.

#include "fw/CString.h"

#include <windows.h>

class CItem;
class CScheduleItem;

// The moments a task's date and time fields stand for: the date's year, month and day with the
// time's hour, minute and second, in local time.
LONGLONG TaskStartMoment(const CScheduleItem& task);
LONGLONG TaskEndMoment(const CScheduleItem& task);

// Whether a time-schedule task is due at now (seconds since 1970, UTC); its kind and disabled flag
// are the caller's business.
bool IsTimeTriggerDue(const CScheduleItem& task, LONGLONG now);

// Whether an idle task is due with the last input at lastInput (both in seconds since 1970, UTC).
bool IsIdleTriggerDue(const CScheduleItem& task, LONGLONG lastInput, LONGLONG now);

// The task log's line for a run at now: name, item name, date and time.
CString TaskLogLine(const CScheduleItem& task, LONGLONG now);

// How many task runs have begun since the program started. A walk over the tasks that saw none
// begin since it took its snapshot knows that no macro can have changed what it holds.
unsigned long TaskRunsBegun();

// What a task's run does to the program: the state switch and the playback.
struct TaskRunHost {
    void (*setAppState)(int state);
    void (*runItem)(CItem* item);
};
extern TaskRunHost g_taskRunHost;
void ResetTaskRunHost();
