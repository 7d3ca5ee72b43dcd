#pragma once
// The scheduler's tick (the main frame's timer 8) and the walk over every task of the open
// documents that it and the end of a Windows session share.

#include <windows.h>

#include <vector>

class CItem;
class CScheduleItem;

// Where the walk finds the items of the open documents. By default every item of GlobalItemList
// (which holds every item of every open document); tests and the documents put their own here.
struct ScheduledItemSource {
    std::vector<CItem*> (*items)();        // every item of every open document, in walk order
    bool (*isOpen)(const CItem* item);     // the item still belongs to an open document
};
extern ScheduledItemSource g_scheduledItems;
void ResetScheduledItemSource();

// The time of the last keyboard or mouse input, in seconds since 1970 (UTC), from the hook library.
LONGLONG LastInputTime();

// Offers every task of every open item to visit, in order. The (item, task) pairs are taken before
// the first visit, and each is checked to be still there (item open, task still the item's) just
// before its turn: a task's macro may close documents or delete items meanwhile.
void ForEachScheduledTask(void (*visit)(CScheduleItem* task));

// One tick: in state 1 the idle, then the time trigger of every task. Nothing in any other state.
void RunSchedulerTick();
