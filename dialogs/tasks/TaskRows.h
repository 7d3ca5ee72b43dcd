#pragma once
// The task rows: one list row per task of a document, with the texts of its seven columns (macro
// name, task name, schedule, next run time, last run time, status, last result). The task page
// and the scheduled tasks list both fill their lists from here. The texts are a display only: the
// scheduler decides on its own when a task runs.
//
// Also the periods of a task's repeat kind and the last run a saved task starts with, which the
// task page and the task schedule wizard write alike, and the smallest interval they accept.

#include "fw/CString.h"
#include "fw/CTime.h"

#include <windows.h>

#include <array>
#include <vector>

class CItem;
class CScheduleItem;
class COrbKeysDoc;

constexpr int kTaskColumns = 7;
struct TaskColumn {
    const char* title;
    int width;   // pixels
};
// Macro Name, Task Name, Schedule, Next Run Time, Last Run Time, Status, Last Result; all
// left-aligned.
extern const TaskColumn kTaskColumnTable[kTaskColumns];

struct TaskRow {
    CScheduleItem* task = nullptr;   // the row's data
    std::array<CString, kTaskColumns> cells;
};

// The row of one task as seen at `now` (seconds since 1970, UTC). Start and end are the local
// moments made of the task's date and time fields; the last run is "None" before the start, and
// such a task, which has not run since it was scheduled or edited, shows no last result.
TaskRow ComputeTaskRow(const CItem& owner, CScheduleItem& task, LONGLONG now);

// Every task of the document: its item index walked in its own order, each item's tasks in
// array order (items without a text shortcut included).
std::vector<TaskRow> ComputeTaskRows(const COrbKeysDoc& document, LONGLONG now);

// The length of one period of a repeating kind (seconds .. years; a month is 30 days, a year
// 365), the interval included; 0 for once, an unknown kind or an interval below 1.
LONGLONG TaskRepeatPeriod(int repeatKind, int interval);

// The last run a task is saved with: the start-time picker's full value (its date is the day the
// picker was last set to) less one period; a once task takes 30 days times the interval.
CTime InitialTaskLastRun(CTime startTimeValue, int repeatKind, int interval);

// An interval below this is refused where a task is edited: the rows step by the period and the
// scheduler divides by the interval.
constexpr int kMinTaskInterval = 1;
// The interval edits take at most this many digits, so the value always fits an int.
constexpr int kMaxTaskIntervalDigits = 9;
