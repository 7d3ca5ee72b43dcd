#include "ui/ShutdownTasks.h"

#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/ScheduleItem.h"

ShutdownTaskRunner g_runShutdownTask = &RunTaskAtShutdown;

void RunTaskAtShutdown(CScheduleItem* task)
{
    if (task->m_disabled || task->m_kind != TaskShutdown || !task->m_item)
        return;
    // Call point: the scheduler's shutdown trigger (CScheduleItem::CheckShutdownTrigger) plays
    // the item once the player is part of the program.
}

void RunShutdownTasks()
{
    // Playing an item may open or close documents: walk a copy.
    for (CItem* item : GlobalItemList.Snapshot()) {
        std::vector<CScheduleItem*> tasks = item->m_tasks;
        for (CScheduleItem* task : tasks)
            g_runShutdownTask(task);
    }
}
