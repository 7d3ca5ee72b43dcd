// CScheduleItem's triggers and its run.
#include "engine/TaskTriggers.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/TaskMomentCache.h"
#include "platform/Seams.h"
#include "model/Item.h"
#include "model/MacroLog.h"
#include "model/ScheduleItem.h"
#include "model/Settings.h"

namespace {

constexpr LONGLONG kMinute = 60;
constexpr LONGLONG kHour = 3600;

// The tick asks for the moments of every time task every second.
TaskMomentCache g_moments;
// Counted up in Run() before playback starts, so a caller comparing two readings also notices a
// run that is still playing.
unsigned long g_runsBegun = 0;

void RunOwnerItem(CItem* item)
{
    item->Run();
}

bool IsMultiple(LONGLONG value, LONGLONG step)
{
    return value % step == 0;
}

// An interval below 1 would divide by zero (or count backwards): such a task never runs.
bool IsRepeatDue(const CScheduleItem& task, LONGLONG d, LONGLONG r, LONGLONG now, const TaskMoment& start)
{
    const LONGLONG interval = task.m_interval;
    // d is the seconds since the start moment and r the seconds since the last run. The test on d
    // picks a stretch of time; the test on r, where there is one, stops a second run inside the
    // same stretch.
    switch (task.m_repeatKind) {
    case RepeatOnce:
        // The start second and the next one both count, so a tick that misses the first can still
        // run the task; after a run at d = 0, r is 1 at the next tick and blocks a repeat.
        return (d == 0 || d == 1) && r >= 2;
    case RepeatSeconds:
        return interval >= 1 && IsMultiple(d, interval);
    case RepeatMinutes:
        return interval >= 1 && IsMultiple(d, interval * 60) && r / kMinute >= 1;
    case RepeatHours:
        // Dividing first widens the match to a whole minute: with an interval of 2, d from 7200 to
        // 7259 gives 120, a multiple of 120. The hour demanded of r keeps the remaining seconds
        // quiet.
        return interval >= 1 && IsMultiple(d / kMinute, interval * 60) && r / kHour >= 1;
    case RepeatDays:
        // Here the match lasts a whole hour: with an interval of 1, d from 86400 to 89999 gives
        // 24.
        return interval >= 1 && IsMultiple(d / kHour, interval * 24) && r / kHour >= 24;
    case RepeatWeeks:
        return interval >= 1 && IsMultiple(d / kHour, interval * 168) && r / kHour >= 168;
    case RepeatMonths:
        // 672 hours are 28 days, the shortest month, so a run in February does not hold back the
        // one in March.
        return g_moments.DayOfMonth(now) == start.dayOfMonth && r / kHour >= 672;
    case RepeatYears:
        return interval >= 1 && IsMultiple(d / kHour, interval * 8760) && r / kHour >= 8760;
    default:
        return false;
    }
}

}  // namespace

TaskRunHost g_taskRunHost = {ChangeAppState, RunOwnerItem};

unsigned long TaskRunsBegun()
{
    return g_runsBegun;
}

void ResetTaskRunHost()
{
    g_taskRunHost = {ChangeAppState, RunOwnerItem};
}

// Built anew at each call, past the cache that IsTimeTriggerDue reads.
LONGLONG TaskStartMoment(const CScheduleItem& task)
{
    return BuildTaskMoment(task.m_startDate, task.m_startTime).seconds;
}

LONGLONG TaskEndMoment(const CScheduleItem& task)
{
    return BuildTaskMoment(task.m_endDate, task.m_endTime).seconds;
}

bool IsTimeTriggerDue(const CScheduleItem& task, LONGLONG now)
{
    const TaskMoment start = g_moments.Get(task.m_startDate, task.m_startTime, now);
    const LONGLONG end = g_moments.Get(task.m_endDate, task.m_endTime, now).seconds;
    if (start.seconds >= end && !task.m_runIndefinitely)
        return false;
    if (now < start.seconds || (now > end && !task.m_runIndefinitely))
        return false;
    return IsRepeatDue(task, now - start.seconds, now - task.m_lastRun.GetTime(), now, start);
}

// Below one minute the task would run at every tick while the user works.
bool IsIdleTriggerDue(const CScheduleItem& task, LONGLONG lastInput, LONGLONG now)
{
    if (task.m_idleMinutes < 1)
        return false;
    // Whole minutes count: with m_idleMinutes at 5, 299 seconds give 4 and are not enough, 300
    // are.
    return (now - lastInput) / kMinute >= task.m_idleMinutes;
}

CString TaskLogLine(const CScheduleItem& task, LONGLONG now)
{
    const CString itemName = task.m_item ? task.m_item->m_name : CString();
    return task.m_name + " \t " + itemName + FormatLogTime(CTime(now), " \t %B %d %Y \t %H:%M:%S");
}

void CScheduleItem::CheckIdleTrigger(LONGLONG lastInput)
{
    if (m_kind != TaskIdle || m_disabled)
        return;
    if (IsIdleTriggerDue(*this, lastInput, g_clock.now()))
        Run();
}

void CScheduleItem::CheckTimeTrigger()
{
    if (m_kind != TaskTimeSchedule || m_disabled)
        return;
    const LONGLONG now = g_clock.now();
    if (!IsTimeTriggerDue(*this, now))
        return;
    // Set before the run: the macro may delete this task (its waits pump messages).
    m_lastRun = CTime(now);
    Run();
}

void CScheduleItem::CheckShutdownTrigger()
{
    if (m_kind != TaskShutdown || m_disabled)
        return;
    Run();
}

void CScheduleItem::Run()
{
    if (!m_item)
        return;
    ++g_runsBegun;
    if (GetLogTaskExecution() && g_eventLog)
        g_eventLog->WriteRawLine(TaskLogLine(*this, g_clock.now()));
    g_taskRunHost.setAppState(StatePlaying);
    g_minimizeOnPlay = 0;
    // The macro may delete this task while it plays, so nothing after this call may touch a
    // member; the lines below use globals only.
    g_taskRunHost.runItem(m_item);
    g_minimizeOnPlay = 1;
    g_taskRunHost.setAppState(StateActive);
}
