#pragma once
// What the task schedule wizard decides, apart from its pages' windows: the rows of the item
// choice, the buttons of the kind chosen, where the new task lives, what Finish writes into it,
// whether a time schedule starts late enough, and the help topic of each page.

#include "dialogs/tasks/TaskTimeRules.h"
#include "fw/CString.h"
#include "fw/CTime.h"

#include <windows.h>

#include <array>

class CItem;
class CScheduleItem;

// The item choice: one row per item of the document that is not a template, with its name, text
// shortcut, key shortcut, macro and description (all but the name followed by one blank, each
// cut to what a list cell holds).
constexpr int kTaskWizardItemColumns = 5;
struct TaskWizardItemColumn {
    const char* title;
    int width;   // pixels
};
extern const TaskWizardItemColumn kTaskWizardItemColumnTable[kTaskWizardItemColumns];
constexpr int kListCellMaxChars = 32767;
std::array<CString, kTaskWizardItemColumns> TaskWizardItemCells(const CItem& item);

// Back with Next for a time schedule (its times come on the next page), Back with Finish for idle
// and shutdown.
DWORD TaskWizardKindButtons(int kind);

// The new task of the wizard: made (a new task record, added to `chosen`) the first time it is
// needed, and moved into `chosen` when the item was chosen again since; the task record is the
// same one throughout unless it moves. Returns it.
CScheduleItem* EnsureWizardTask(CScheduleItem*& newTask, CItem& chosen);

// Finish of an idle or shutdown task: named, of its kind, and enabled.
void FinishTaskOfKind(CScheduleItem& task, CItem& owner, int kind, const CString& name);

// A start is late enough when its day is after today, or today at a time of day not before now's
// (the same second counts).
bool StartsInTheFuture(const CTime& startDate, const CTime& startTime, const CTime& now);

// Finish of a time schedule: its times (with the last run one period before the start-time
// value), and enabled.
void FinishTimeSchedule(CScheduleItem& task, CItem& owner, const TaskTimeValues& time);

// The help topic of the page at `index` (the first page's for any other index).
DWORD TaskWizardHelpContext(int index);
