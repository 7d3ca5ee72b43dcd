#pragma once
// The scheduler's tick (the main frame's timer 8) and the walk over every task of the open
// documents that it and the end of a Windows session share.

#include <windows.h>

#include <vector>

class COrbKeysDoc;
class CScheduleItem;

// Where the walk finds the open documents: by default every document of every document template
// of the application, in template order; tests put their own here.
struct ScheduledDocumentSource {
    std::vector<COrbKeysDoc*> (*documents)();
    // Whether the document is still open; the pointer may be stale and is never followed.
    bool (*isOpen)(const COrbKeysDoc* document);
};
extern ScheduledDocumentSource g_scheduledDocuments;
void ResetScheduledDocumentSource();

// The time of the last keyboard or mouse input, in seconds since 1970 (UTC), from the hook library.
LONGLONG LastInputTime();

// Offers every task of every item of every open document's ItemIndex to visit, in order. The
// (document, item, task) triples are taken before the first visit, and each is checked to be still
// there (document open, item in that document's index, task still the item's) just before its
// turn: a task's macro may close documents or delete items meanwhile.
void ForEachScheduledTask(void (*visit)(CScheduleItem* task));

// One tick: in state 1 the idle, then the time trigger of every task. Nothing in any other state.
void RunSchedulerTick();
