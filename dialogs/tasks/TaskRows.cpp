#include "dialogs/tasks/TaskRows.h"

#include "engine/TaskMomentCache.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"

const TaskColumn kTaskColumnTable[kTaskColumns] = {
    {"Macro Name", 115},    {"Task Name", 105}, {"Schedule", 125},   {"Next Run Time", 130},
    {"Last Run Time", 130}, {"Status", 80},     {"Last Result", 105},
};

namespace {

constexpr LONGLONG kDay = 86400;

struct RepeatUnit {
    const char* schedule;   // with %d for the interval
    LONGLONG seconds;
};
constexpr RepeatUnit kUnits[] = {
    {"Once", 0},
    {"Every %d second(s)", 1},
    {"Every %d minute(s)", 60},
    {"Every %d hour(s)", 3600},
    {"Every %d day(s)", kDay},
    {"Every %d week(s)", 7 * kDay},
    {"Every %d month(s)", 30 * kDay},
    {"Every %d year(s)", 365 * kDay},
};

bool IsKnownKind(int repeatKind)
{
    return repeatKind >= RepeatOnce && repeatKind <= RepeatYears;
}

// The first next + k * period (k >= 0) that is not earlier than now, unless the stepping passes
// the end first: stepping goes on only while next is earlier than now and not later than end.
// Counted at once rather than step by step, so a short period long ago costs nothing.
LONGLONG StepNextRun(LONGLONG next, LONGLONG period, LONGLONG now, LONGLONG end, bool& stepped)
{
    stepped = false;
    if (next >= now || next > end)
        return next;
    const LONGLONG toNow = (now - next + period - 1) / period;   // steps until next >= now
    const LONGLONG pastEnd = (end - next) / period + 1;            // steps until next > end
    stepped = true;
    return next + std::min(toNow, pastEnd) * period;
}

} // namespace

LONGLONG TaskRepeatPeriod(int repeatKind, int interval)
{
    if (repeatKind <= RepeatOnce || !IsKnownKind(repeatKind) || interval < kMinTaskInterval)
        return 0;
    return kUnits[repeatKind].seconds * interval;
}

CTime InitialTaskLastRun(CTime startTimeValue, int repeatKind, int interval)
{
    const LONGLONG period =
        repeatKind == RepeatOnce ? 30 * kDay * static_cast<LONGLONG>(interval) : TaskRepeatPeriod(repeatKind, interval);
    return CTime(startTimeValue.GetTime() - period);
}

TaskRow ComputeTaskRow(const CItem& owner, CScheduleItem& task, LONGLONG now)
{
    const LONGLONG start = BuildTaskMoment(task.m_startDate, task.m_startTime).seconds;
    const LONGLONG end = BuildTaskMoment(task.m_endDate, task.m_endTime).seconds;
    const LONGLONG lastRun = task.m_lastRun.GetTime();

    TaskRow row;
    row.task = &task;
    LONGLONG next = 0;
    CString nextText = "None";
    bool successful = false;
    CString schedule;
    if (task.m_repeatKind == RepeatOnce) {
        schedule = kUnits[RepeatOnce].schedule;
        if (start > now)
            nextText = CTime(start).Format("%c");
        successful = lastRun >= start;
    } else if (IsKnownKind(task.m_repeatKind)) {
        schedule.Format(kUnits[task.m_repeatKind].schedule, task.m_interval);
        successful = lastRun >= start;
        const LONGLONG period = TaskRepeatPeriod(task.m_repeatKind, task.m_interval);
        // A task with an interval below 1 never runs: it has no next run to show.
        if (period > 0) {
            bool stepped = false;
            next = StepNextRun(lastRun + period, period, now, end, stepped);
            if (stepped)
                successful = false;
            nextText = CTime(next).Format("%c");
        }
    }

    row.cells[0] = owner.m_name;
    row.cells[1] = task.m_name;
    row.cells[2] = schedule;
    row.cells[3] = task.m_disabled || next > end ? CString("None") : nextText;
    row.cells[4] = lastRun < start ? CString("None") : task.m_lastRun.Format("%c");
    row.cells[5] = task.m_disabled ? "Disabled" : "Enabled";
    // A task saved since its last run starts one period before its start: it has not run since
    // and no run of it failed, so it shows no result.
    if (lastRun >= start)
        row.cells[6] = successful ? "Successful" : "Unsuccessful";
    return row;
}

std::vector<TaskRow> ComputeTaskRows(const COrbKeysDoc& document, LONGLONG now)
{
    std::vector<TaskRow> rows;
    if (!document.m_itemIndex)
        return rows;
    document.m_itemIndex->ForEachItem([&](const CString&, DWORD, CItem* item) {
        if (!item)
            return;
        for (CScheduleItem* task : item->m_tasks) {
            if (task)
                rows.push_back(ComputeTaskRow(*item, *task, now));
        }
    });
    return rows;
}
