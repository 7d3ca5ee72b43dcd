// The time trigger's rules for every repeat kind, over a fake clock.
#include "SchedulerFixture.h"

namespace {

// Checks when a scheduled task may start, in two ways. IsTimeTriggerDue is asked directly about a
// moment, so a table row can state one rule without a clock. CheckTimeTrigger is driven tick by
// tick by moving g_fakeNow, and a growing g_runs shows that the task ran. The second way also
// covers what one tick leaves for the next, since a run moves m_lastRun and that holds back later
// ticks. Moments are whole seconds, so offsets from kStart are seconds too.
struct TriggerCase {
    const char* what;
    int repeat;
    int interval;
    LONGLONG start;
    LONGLONG lastRun;
    LONGLONG now;
    bool due;
};

// The table's offsets count from here. A last run of kDayBefore lies before the start, which a
// one-time task needs in order to be due.
const LONGLONG kStart = Local(2026, 3, 10, 10, 0, 0);
const LONGLONG kDayBefore = kStart - 86400;

class TimeTriggerTest : public SchedulerFixture {
protected:
    CScheduleItem* TimeTask(int repeat, int interval, LONGLONG start, LONGLONG lastRun)
    {
        CScheduleItem* task = AddTask("Timed", TaskTimeSchedule);
        task->m_repeatKind = repeat;
        task->m_interval = interval;
        task->m_startDate = task->m_startTime = CTime(start);
        // The end is put on the start itself, so m_runIndefinitely is what lets the task run past
        // its first second. Tests of the end move these fields and clear the flag.
        task->m_endDate = task->m_endTime = CTime(start);
        task->m_runIndefinitely = 1;
        task->m_lastRun = CTime(lastRun);
        return task;
    }

    // The moments at which the task ran, with a tick every `step` seconds from `from` to `to`.
    std::vector<LONGLONG> Fires(CScheduleItem* task, LONGLONG from, LONGLONG to, LONGLONG step = 1)
    {
        std::vector<LONGLONG> fired;
        // The clock is set before each tick because CheckTimeTrigger takes no time argument. Both
        // ends of the range are ticked, and m_lastRun carries over into a later call for the same
        // task.
        for (g_fakeNow = from; g_fakeNow <= to; g_fakeNow += step) {
            const size_t before = g_runs.size();
            task->CheckTimeTrigger();
            if (g_runs.size() != before)
                fired.push_back(g_fakeNow);
        }
        return fired;
    }
};

// A repeating kind has to pass two tests: the moment must fall on the interval counted from the
// start, and enough time must have passed since the last run. The rows break one of the two at a
// time.
TEST_F(TimeTriggerTest, RulesOfEveryRepeatKind)
{
    // The hour rows behave as a count of whole minutes: 7259 seconds are still 120 minutes and
    // due, 7260 are 121 and not. The day rows count whole hours: 86400 + 3599 seconds are still 24
    // hours, 86400 + 3600 are 25. The gap since the last run is not the interval: every two hours,
    // a run 3599 seconds ago blocks the task because it is less than one hour old.
    const TriggerCase cases[] = {
        {"once at the start", RepeatOnce, 1, kStart, kDayBefore, kStart, true},
        {"once a second late", RepeatOnce, 1, kStart, kDayBefore, kStart + 1, true},
        {"once two seconds late", RepeatOnce, 1, kStart, kDayBefore, kStart + 2, false},
        {"once right after its run", RepeatOnce, 1, kStart, kStart, kStart + 1, false},
        {"once before the start", RepeatOnce, 1, kStart, kDayBefore, kStart - 1, false},
        {"seconds on the interval", RepeatSeconds, 7, kStart, kStart, kStart + 14, true},
        {"seconds off the interval", RepeatSeconds, 7, kStart, kStart, kStart + 15, false},
        {"minutes on the interval", RepeatMinutes, 5, kStart, kStart, kStart + 300, true},
        {"minutes within a minute of the run", RepeatMinutes, 5, kStart, kStart + 250, kStart + 300, false},
        {"minutes a second off", RepeatMinutes, 5, kStart, kStart, kStart + 301, false},
        {"hours anywhere in the minute", RepeatHours, 2, kStart, kStart, kStart + 7259, true},
        {"hours a minute late", RepeatHours, 2, kStart, kStart, kStart + 7260, false},
        {"hours within an hour of the run", RepeatHours, 2, kStart, kStart + 3601, kStart + 7200, false},
        {"days anywhere in the hour", RepeatDays, 1, kStart, kStart, kStart + 86400 + 3599, true},
        {"days an hour late", RepeatDays, 1, kStart, kStart, kStart + 86400 + 3600, false},
        {"days off the interval", RepeatDays, 2, kStart, kStart, kStart + 86400, false},
        {"weeks on the interval", RepeatWeeks, 1, kStart, kStart, kStart + 7 * 86400, true},
        {"weeks within a week of the run", RepeatWeeks, 1, kStart, kStart + 60, kStart + 7 * 86400, false},
        {"years on the interval", RepeatYears, 1, kStart, kStart, kStart + 8760LL * 3600, true},
        {"years off the interval", RepeatYears, 2, kStart, kStart, kStart + 8760LL * 3600, false},
        {"months on the day, 672 hours on", RepeatMonths, 1, kStart, kStart, Local(2026, 4, 10, 0, 0, 0), true},
        {"months on another day", RepeatMonths, 1, kStart, kStart, Local(2026, 4, 11, 0, 0, 0), false},
        {"months ignore the interval", RepeatMonths, 0, kStart, kStart, Local(2026, 4, 10, 0, 0, 0), true},
        {"unknown repeat kind", 8, 1, kStart, kDayBefore, kStart, false},
    };
    for (const TriggerCase& c : cases) {
        CScheduleItem task;
        task.m_repeatKind = c.repeat;
        task.m_interval = c.interval;
        task.m_startDate = task.m_startTime = task.m_endDate = task.m_endTime = CTime(c.start);
        task.m_lastRun = CTime(c.lastRun);
        EXPECT_EQ(IsTimeTriggerDue(task, c.now), c.due) << c.what;
    }
}

// A zero or negative interval would divide by zero or count backwards.
TEST_F(TimeTriggerTest, AnIntervalBelowOneNeverFires)
{
    // RepeatMonths is left out because it ignores the interval; the table above has it due with an
    // interval of 0.
    for (int repeat : {RepeatSeconds, RepeatMinutes, RepeatHours, RepeatDays, RepeatWeeks, RepeatYears}) {
        for (int interval : {0, -1}) {
            CScheduleItem task;
            task.m_repeatKind = repeat;
            task.m_interval = interval;
            task.m_startDate = task.m_startTime = task.m_endDate = task.m_endTime = CTime(kStart);
            // This is 401 days before kStart, longer than a yearly repeat's 365 days, so a recent
            // last run cannot be the reason for the refusal.
            task.m_lastRun = CTime(kDayBefore - 400LL * 86400);
            for (LONGLONG now : {kStart, kStart + 3600, kStart + 8760LL * 3600})
                EXPECT_FALSE(IsTimeTriggerDue(task, now)) << repeat << " " << interval << " " << now;
        }
    }
}

TEST_F(TimeTriggerTest, OnceFiresWithinTwoSecondsOfItsStartAndNeverAgain)
{
    // The tick at kStart + 5 runs the task and moves m_lastRun to the start, so the tick at kStart
    // + 6, though still inside the two seconds, does nothing.
    CScheduleItem* task = TimeTask(RepeatOnce, 1, kStart + 5, kDayBefore);
    EXPECT_EQ(Fires(task, kStart, kStart + 120), std::vector<LONGLONG>{kStart + 5});

    // The first tick comes one second late and still counts.
    CScheduleItem* lateTick = TimeTask(RepeatOnce, 1, kStart + 5, kDayBefore);
    EXPECT_EQ(Fires(lateTick, kStart + 6, kStart + 120), std::vector<LONGLONG>{kStart + 6});

    // Two seconds late is too late, and no later tick makes up for the missed run.
    CScheduleItem* startedLater = TimeTask(RepeatOnce, 1, kStart + 5, kDayBefore);
    EXPECT_TRUE(Fires(startedLater, kStart + 7, kStart + 120).empty());
}

TEST_F(TimeTriggerTest, EveryFiveMinutesFiresOnceInEachOfItsSeconds)
{
    CScheduleItem* task = TimeTask(RepeatMinutes, 5, kStart, kDayBefore);
    std::vector<LONGLONG> fired;
    // Two ticks in some seconds: the timer is not exact.
    for (g_fakeNow = kStart; g_fakeNow <= kStart + 12 * 60; ++g_fakeNow) {
        // Fires ticks once per moment, so the loop is written out here. The second tick finds a
        // last run zero seconds old, and the one-minute gap holds it back.
        for (int tick = 0; tick < 2; ++tick) {
            const size_t before = g_runs.size();
            task->CheckTimeTrigger();
            if (g_runs.size() != before)
                fired.push_back(g_fakeNow);
        }
    }
    // The inner parentheses keep the commas of the braced list from being taken as macro argument
    // separators.
    EXPECT_EQ(fired, (std::vector<LONGLONG>{kStart, kStart + 300, kStart + 600}));
    EXPECT_EQ(task->m_lastRun.GetTime(), kStart + 600);
}

TEST_F(TimeTriggerTest, DailyFiresOnlyInItsHourAndOnce24HoursHavePassed)
{
    const LONGLONG start = Local(2026, 3, 10, 8, 30, 0);
    const LONGLONG day = 86400;
    CScheduleItem* task = TimeTask(RepeatDays, 1, start, start - day);
    std::vector<LONGLONG> fired;
    // The three windows share one task, so each day's run is the last run that the next day is
    // measured against, exactly 24 hours later at 08:30:00.
    for (int n = 0; n < 3; ++n) {
        for (LONGLONG at : Fires(task, start + n * day - 1800, start + n * day + 7200))
            fired.push_back(at);
    }
    EXPECT_EQ(fired, (std::vector<LONGLONG>{start, start + day, start + 2 * day}));

    // With the last run at 09:40 no moment of the next day's window is 24 hours on: that day is
    // skipped.
    CScheduleItem* late = TimeTask(RepeatDays, 1, start, start + 70 * 60);
    EXPECT_TRUE(Fires(late, start + day - 1800, start + day + 7200).empty());
    // At 08:30 two days on, 46 hours and 50 minutes have passed since 09:40, so the first moment
    // of the window is taken.
    EXPECT_EQ(Fires(late, start + 2 * day - 1800, start + 2 * day + 7200), std::vector<LONGLONG>{start + 2 * day});
    // A last run at 09:00 lets the next day's window take it at 09:00.
    CScheduleItem* half = TimeTask(RepeatDays, 1, start, start + 1800);
    EXPECT_EQ(Fires(half, start + day - 1800, start + day + 7200), std::vector<LONGLONG>{start + day + 1800});
}

TEST_F(TimeTriggerTest, MonthlyOnThe31stSkipsShorterMonths)
{
    const LONGLONG start = Local(2026, 1, 31, 8, 0, 0);
    // The last run is 744 hours old, more than the 672 that a monthly repeat asks for, so the
    // start itself can fire.
    CScheduleItem* task = TimeTask(RepeatMonths, 1, start, start - 31 * 86400);
    std::vector<int> months;
    // Hourly ticks keep the half year short. The other ticks on a 31st are blocked by the run made
    // earlier that day, so a month appears once.
    for (LONGLONG at : Fires(task, start, Local(2026, 8, 1, 0, 0, 0), 3600))
        months.push_back(CTime(at).GetMonth());
    EXPECT_EQ(months, (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(TimeTriggerTest, AnEndBeforeTheStartDoesNothingUnlessRunIndefinitely)
{
    CScheduleItem* task = TimeTask(RepeatSeconds, 1, kStart, kDayBefore);
    task->m_endDate = task->m_endTime = CTime(kStart - 3600);
    task->m_runIndefinitely = 0;
    EXPECT_TRUE(Fires(task, kStart - 5, kStart + 5).empty());
    // Nothing ran in the first pass, so the last run is still kDayBefore. With the flag set, the
    // end is ignored but the start still holds: of the eight ticks, kStart, kStart + 1 and kStart
    // + 2 fire.
    task->m_runIndefinitely = 1;
    EXPECT_EQ(Fires(task, kStart - 5, kStart + 2).size(), 3u);
}

TEST_F(TimeTriggerTest, NothingAfterTheEndUnlessRunIndefinitely)
{
    CScheduleItem* task = TimeTask(RepeatSeconds, 1, kStart, kDayBefore);
    task->m_endDate = task->m_endTime = CTime(kStart + 10);
    task->m_runIndefinitely = 0;
    // The end second itself still counts: offsets 0 to 10 make 11 runs.
    EXPECT_EQ(Fires(task, kStart, kStart + 20).size(), 11u);
}

TEST_F(TimeTriggerTest, TheStartJoinsTheDateOfOneFieldWithTheTimeOfTheOther)
{
    CScheduleItem task;
    // The unused half of each field holds a different date or time, so taking the wrong half would
    // show in the result.
    task.m_startDate = CTime(Local(2026, 5, 2, 23, 59, 59));
    task.m_startTime = CTime(Local(2020, 1, 1, 7, 15, 30));
    task.m_endDate = CTime(Local(2026, 5, 3, 1, 0, 0));
    task.m_endTime = CTime(Local(1999, 9, 9, 18, 0, 0));
    EXPECT_EQ(TaskStartMoment(task), Local(2026, 5, 2, 7, 15, 30));
    EXPECT_EQ(TaskEndMoment(task), Local(2026, 5, 3, 18, 0, 0));
}

TEST_F(TimeTriggerTest, EditedDateAndTimeFieldsTakeEffectAtTheNextTick)
{
    CScheduleItem* task = TimeTask(RepeatOnce, 1, kStart, kDayBefore);
    EXPECT_TRUE(IsTimeTriggerDue(*task, kStart));
    // IsTimeTriggerDue only answers and runs nothing here, so the last run stays put and the
    // answers differ by the edited fields alone. The start moves to 11:00, then to 11:00 on the
    // next day.
    task->m_startTime = CTime(kStart + 3600);
    EXPECT_FALSE(IsTimeTriggerDue(*task, kStart));
    EXPECT_TRUE(IsTimeTriggerDue(*task, kStart + 3600));
    task->m_startDate = CTime(kStart + 86400);
    EXPECT_TRUE(IsTimeTriggerDue(*task, kStart + 86400 + 3600));
}

TEST_F(TimeTriggerTest, OnlyEnabledTimeScheduleTasksAreChecked)
{
    // Repeating every second, either task would otherwise be due at all four ticks, so silence
    // comes from the flag or the kind.
    CScheduleItem* disabled = TimeTask(RepeatSeconds, 1, kStart, kDayBefore);
    disabled->m_disabled = 1;
    CScheduleItem* idle = TimeTask(RepeatSeconds, 1, kStart, kDayBefore);
    idle->m_kind = TaskIdle;
    EXPECT_TRUE(Fires(disabled, kStart, kStart + 3).empty());
    EXPECT_TRUE(Fires(idle, kStart, kStart + 3).empty());
}

}  // namespace
