// The time schedule's rules: "Current time" with and without Ctrl, and a schedule stored into a
// task with the last run it starts with.
#include "dialogs/tasks/TaskTimeRules.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr LONGLONG kDay = 86400;
// The 15 seconds matter: a value cut to whole minutes would fail the comparisons below.
const LONGLONG kNow = CTime(2026, 5, 14, 9, 30, 15).GetTime();

// The entries are indexed by the repeat kind itself, so reordering either the array or the kinds
// breaks the pairing sampled here.
TEST(TaskTimeRules, PeriodEntriesFollowTheRepeatKinds)
{
    EXPECT_STREQ(kTaskPeriodEntries[RepeatOnce], "Once");
    EXPECT_STREQ(kTaskPeriodEntries[RepeatSeconds], "Second (s)");
    EXPECT_STREQ(kTaskPeriodEntries[RepeatMonths], "Month (s)");
    EXPECT_STREQ(kTaskPeriodEntries[RepeatYears], "Year (s)");
}

// With Ctrl the start time is now plus count minutes, and count then goes up by one: from 1, three
// presses give 60, 120 and 180 seconds and leave 4. A plain press gives now and puts count back to
// 1.
TEST(TaskTimeRules, CurrentTimeWithCtrlStepsAMinuteFurtherAtEachPressAndAPlainPressStartsAgain)
{
    struct Press {
        bool ctrl;
        LONGLONG startTime;   // expected, against kNow
        int countAfter;
    };
    const Press presses[] = {
        {true, kNow + 60, 2}, {true, kNow + 120, 3}, {true, kNow + 180, 4},
        {false, kNow, 1},     {true, kNow + 60, 2},
    };
    TaskTimeValues values;
    // Five days off, so that the first press has to overwrite the date.
    values.startDate = CTime(kNow - 5 * kDay);
    int count = 1;   // as the dialog starts
    for (const Press& press : presses) {
        // The call changes count, and the next press builds on it, so the presses depend on their
        // order.
        PressCurrentTime(values, kNow, press.ctrl, count);
        EXPECT_EQ(values.startDate.GetTime(), kNow);
        EXPECT_EQ(values.startTime.GetTime(), press.startTime);
        EXPECT_EQ(count, press.countAfter);
    }
}

TEST(TaskTimeRules, StoredScheduleStartsOnePeriodBeforeTheStartTimeValue)
{
    struct Case {
        int repeatKind;
        int interval;
        LONGLONG before;   // seconds the last run lies before the start-time value
    };
    const Case cases[] = {
        {RepeatOnce, 2, 60 * kDay},     {RepeatSeconds, 45, 45},      {RepeatMinutes, 5, 300},
        {RepeatHours, 2, 7200},         {RepeatDays, 3, 3 * kDay},    {RepeatWeeks, 1, 7 * kDay},
        {RepeatMonths, 2, 60 * kDay},   {RepeatYears, 1, 365 * kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kTaskPeriodEntries[c.repeatKind]);
        TaskTimeValues values;
        values.startDate = CTime(2026, 6, 1, 0, 0, 0);
        values.startTime = CTime(kNow);   // its date is not the start date: the picker's own
        values.endDate = CTime(2026, 7, 1, 0, 0, 0);
        values.endTime = CTime(2026, 5, 14, 18, 0, 0);
        values.runIndefinitely = 0;
        values.repeatKind = c.repeatKind;
        values.interval = c.interval;
        CScheduleItem task;
        StoreTaskTime(values, task);
        // Counted from the start-time value with its own date, not from the start date: with five
        // minutes this is 14 May at 9:25:15, although the start date is 1 June.
        EXPECT_EQ(task.m_lastRun.GetTime(), kNow - c.before);
        EXPECT_EQ(task.m_repeatKind, c.repeatKind);
        EXPECT_EQ(task.m_interval, c.interval);
        EXPECT_EQ(task.m_runIndefinitely, 0);
        EXPECT_EQ(task.m_startDate.GetTime(), values.startDate.GetTime());
        EXPECT_EQ(task.m_startTime.GetTime(), kNow);
        EXPECT_EQ(task.m_endDate.GetTime(), values.endDate.GetTime());
        EXPECT_EQ(task.m_endTime.GetTime(), values.endTime.GetTime());

        // Loading must return the start time with the date it was stored with, not moved to the
        // start date.
        const TaskTimeValues back = LoadTaskTime(task);
        EXPECT_EQ(back.startTime.GetTime(), kNow);
        EXPECT_EQ(back.repeatKind, c.repeatKind);
        EXPECT_EQ(back.interval, c.interval);
        EXPECT_EQ(back.runIndefinitely, 0);
    }
}

} // namespace
