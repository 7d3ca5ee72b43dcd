#pragma once
// The tasks that run when Windows ends the session: every enabled task of the shutdown kind of
// every item of every open document.

class CScheduleItem;

// Runs one task's item; tests put their own runner in place.
using ShutdownTaskRunner = void (*)(CScheduleItem* task);
extern ShutdownTaskRunner g_runShutdownTask;
void RunTaskAtShutdown(CScheduleItem* task);   // the program's runner

// Offers every task of every open document's items to g_runShutdownTask.
void RunShutdownTasks();
