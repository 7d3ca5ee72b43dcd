#pragma once
// The rules of the task page: what it loads from a task and stores into it, which of its controls
// are usable, where its time, idle and shutdown dialogs sit, and the open documents it lists with
// the tab text of each. The page (ItemPropertiesEvent.h) only moves these into its controls.

#include "dialogs/tasks/TaskTimeRules.h"
#include "fw/CString.h"

#include <windows.h>

#include <vector>

class CItem;
class COrbKeysDoc;
class CScheduleItem;

// The values the page and its dialogs show for one task.
struct TaskPageValues {
    CString name = "Event";
    int disabled = 0;
    int kind = 0;          // TaskKind: which of the three dialogs is shown
    int idleMinutes = 1;
    TaskTimeValues time;
};

TaskPageValues LoadTaskPage(const CScheduleItem& task);
// Every value into the task, the time schedule with the last run it starts with (TaskTimeRules.h);
// the reserved fields stay as they are.
void StoreTaskPage(const TaskPageValues& values, CScheduleItem& task);

// "Disabled" is usable while a task is loaded; the name, the kind and the dialogs' controls while
// that task is not disabled.
struct TaskControlStates {
    bool disabledBox;
    bool taskControls;
};
TaskControlStates DecideTaskControls(bool taskLoaded, int disabled);

// The dialog of a task kind: 0 time, 1 idle, 2 shutdown; -1 for a kind the page does not know.
int TaskDialogOfKind(int kind);

// Where the three dialogs sit in the page: right of the "Task name" group box (its right edge in
// the page's client coordinates), or at a fixed place when the group box is missing.
POINT TaskDialogOrigin(const RECT* nameGroup);

// The smallest idle time the idle dialog takes: a shorter one would run the macro at every tick.
constexpr int kMinIdleMinutes = 1;

// Whether a number edit of the page's dialogs (idle minutes, interval) holds a whole number of at
// least `minimum` that its data exchange takes without a word. The page stores the dialog of the
// other kind only then: its field is out of sight, so a value it would refuse is not asked about.
bool TaskNumberTextValid(const CString& text, int minimum);
// The idle edit takes at most this many digits, so the value always fits an int.
constexpr int kMaxIdleMinutesDigits = 9;

// Every open document, in the order of the document templates and their documents.
std::vector<COrbKeysDoc*> OpenTaskDocuments();
// The document of the main window's active document window; null when there is none.
COrbKeysDoc* ActiveTaskDocument();
// The document whose item index holds the item, among `documents`; null when none does.
COrbKeysDoc* DocumentOfItem(const std::vector<COrbKeysDoc*>& documents, const CItem* item);

// A document's tab text: its title, shortened with "..." to the 259 characters a tab holds.
CString TaskTabText(const CString& title);
constexpr int kMaxTaskTabText = 259;

// Removes the task from its owner item (which deletes it). When it was `current`, the page has no
// current task afterwards. False when the task has no owner or its owner does not hold it.
bool DeleteTask(CScheduleItem* task, CScheduleItem*& current);
