#include "engine/Scheduler.h"

#include "engine/AppState.h"
#include "engine/HookLibrary.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/ScheduleItem.h"

#include <algorithm>

namespace {

// Seconds between 1601-01-01 (the FILETIME epoch) and 1970-01-01.
constexpr LONGLONG kEpochTo1970 = 11644473600LL;
constexpr ULONGLONG kTicksPerSecond = 10000000ULL;

std::vector<CItem*> ItemsOfGlobalList()
{
    return GlobalItemList.Snapshot();
}

bool IsInGlobalList(const CItem* item)
{
    return GlobalItemList.Contains(item);
}

struct ScheduledTask {
    CItem* item;
    CScheduleItem* task;
};

std::vector<ScheduledTask> TakeScheduledTasks()
{
    std::vector<ScheduledTask> tasks;
    for (CItem* item : g_scheduledItems.items()) {
        for (CScheduleItem* task : item->m_tasks)
            tasks.push_back({item, task});
    }
    return tasks;
}

bool IsStillScheduled(const ScheduledTask& entry)
{
    if (!g_scheduledItems.isOpen(entry.item))
        return false;
    const std::vector<CScheduleItem*>& tasks = entry.item->m_tasks;
    return std::find(tasks.begin(), tasks.end(), entry.task) != tasks.end();
}

void CheckTriggers(const ScheduledTask& entry, LONGLONG lastInput)
{
    // A task's macro may leave the program in another state (a dialog it opened, a recording).
    if (g_appState != StateActive)
        return;
    entry.task->CheckIdleTrigger(lastInput);
    // The idle run's macro may have taken this very task away.
    if (g_appState == StateActive && IsStillScheduled(entry))
        entry.task->CheckTimeTrigger();
}

}  // namespace

ScheduledItemSource g_scheduledItems = {ItemsOfGlobalList, IsInGlobalList};

void ResetScheduledItemSource()
{
    g_scheduledItems = {ItemsOfGlobalList, IsInGlobalList};
}

LONGLONG LastInputTime()
{
    const FILETIME last = GetLastInputFileTime();
    ULARGE_INTEGER ticks;
    ticks.LowPart = last.dwLowDateTime;
    ticks.HighPart = last.dwHighDateTime;
    return static_cast<LONGLONG>(ticks.QuadPart / kTicksPerSecond) - kEpochTo1970;
}

void ForEachScheduledTask(void (*visit)(CScheduleItem* task))
{
    for (const ScheduledTask& entry : TakeScheduledTasks()) {
        if (IsStillScheduled(entry))
            visit(entry.task);
    }
}

void RunSchedulerTick()
{
    if (g_appState != StateActive)
        return;
    const LONGLONG lastInput = LastInputTime();
    for (const ScheduledTask& entry : TakeScheduledTasks()) {
        if (IsStillScheduled(entry))
            CheckTriggers(entry, lastInput);
    }
}
