#include "ui/ShutdownTasks.h"

#include "engine/Scheduler.h"
#include "model/ScheduleItem.h"

ShutdownTaskRunner g_runShutdownTask = &RunTaskAtShutdown;

void RunTaskAtShutdown(CScheduleItem* task)
{
    task->CheckShutdownTrigger();
}

void RunShutdownTasks()
{
    // Playing an item may open or close documents: the walk checks each task before its turn.
    ForEachScheduledTask([](CScheduleItem* task) { g_runShutdownTask(task); });
}
