// The task rows: what each column shows for a task at a given moment, the walk over a document,
// and the last run a saved task starts with.
#include "dialogs/tasks/TaskRows.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// CTime::GetTime counts in seconds, so these and all sums on moments in this file are in seconds.
constexpr LONGLONG kHour = 3600;
constexpr LONGLONG kDay = 86400;

// CTime reads these fields as local time, so the distance between two moments can differ by an
// hour where the clocks change between them.
LONGLONG At(int month, int day, int hour, int minute = 0, int second = 0)
{
    return CTime(2026, month, day, hour, minute, second).GetTime();
}

// Expected texts go through CTime's own "%c" format, so they follow the locale and time zone of
// the run instead of being spelled out in the table.
std::string Shown(LONGLONG moment)
{
    return CTime(moment).Format("%c").GetString();
}

// The task's start or end fields as the page stores them: the date's day, the time's time of
// day, taken on different days so that a mix-up shows.
void SetMoment(CTime& date, CTime& time, LONGLONG moment)
{
    const CTime local(moment);
    date = CTime(local.GetYear(), local.GetMonth(), local.GetDay(), 0, 0, 0);
    // The year 2019 lies far from the moments tested: code that took this whole value as the start
    // or end would be off by years.
    time = CTime(2019, 7, 4, local.GetHour(), local.GetMinute(), local.GetSecond());
}

struct RowCase {
    const char* what;
    int repeatKind;
    int interval;
    // A last run before this moment counts as no run at all; one equal to it or later counts as a
    // run.
    LONGLONG start;
    LONGLONG end;
    // A task that has not run can hold its start less one period here. A daily task starting on 11
    // March at 10:00 has 10 March at 10:00, and one day added gives the start as its next run.
    LONGLONG lastRun;
    int disabled;
    LONGLONG now;
    const char* schedule;
    LONGLONG next;          // 0: "None"
    bool lastRunShown;      // else "None"
    const char* result;     // empty for a task that has not run since it was saved: nothing failed
};

// These two are set by calls at program start, in the order of their definitions, so they must
// stay above the table that is computed from them.
const LONGLONG kTen = At(3, 10, 10);
const LONGLONG kFarEnd = At(12, 31, 23);

// For a repeating task the next run is the last run plus whole periods, the first that is neither
// before now nor past the end. Hourly from 10:00, that is 11:00 at 10:30 and still at 11:00 sharp;
// one second later it is 12:00, and the missed run makes the result "Unsuccessful". The row with 7
// seconds rounds up the same way: a gap of 8 seconds gives (8 + 6) / 7 * 7 = 14. The row with
// years needs its later end, since 365 days from March 2026 pass December.
const RowCase kRowCases[] = {
    {"ran at ten, hourly, before eleven", RepeatHours, 1, kTen - kHour, kFarEnd, kTen, 0, kTen + 1800,
     "Every 1 hour(s)", kTen + kHour, true, "Successful"},
    {"ran at ten, hourly, at eleven sharp", RepeatHours, 1, kTen - kHour, kFarEnd, kTen, 0, kTen + kHour,
     "Every 1 hour(s)", kTen + kHour, true, "Successful"},
    {"ran at ten, hourly, eleven passed without a run", RepeatHours, 1, kTen - kHour, kFarEnd, kTen, 0,
     kTen + kHour + 1, "Every 1 hour(s)", kTen + 2 * kHour, true, "Unsuccessful"},
    {"scheduled for tomorrow, not yet run", RepeatDays, 1, kTen + kDay, kFarEnd, kTen, 0, kTen + 1800,
     "Every 1 day(s)", kTen + kDay, false, ""},
    {"started long ago, never ran", RepeatMinutes, 15, At(3, 1, 10), kFarEnd, At(3, 1, 10) - 900, 0,
     kTen + 60, "Every 15 minute(s)", kTen + 900, false, ""},
    {"stepping passes the end", RepeatHours, 2, At(3, 1, 10), At(3, 5, 10), At(3, 1, 8), 0, kTen,
     "Every 2 hour(s)", 0, false, ""},
    {"next run exactly at the end", RepeatHours, 1, kTen - kHour, kTen + kHour, kTen, 0, kTen + 60,
     "Every 1 hour(s)", kTen + kHour, true, "Successful"},
    {"once, start ahead", RepeatOnce, 1, kTen + kHour, kFarEnd, kTen + kHour - 30 * kDay, 0, kTen,
     "Once", kTen + kHour, false, ""},
    {"once, start passed, ran", RepeatOnce, 1, kTen - kHour, kFarEnd, kTen - kHour + 1, 0, kTen, "Once", 0,
     true, "Successful"},
    {"disabled: no next run, the rest as enabled", RepeatHours, 1, kTen - kHour, kFarEnd, kTen, 1,
     kTen + 1800, "Every 1 hour(s)", 0, true, "Successful"},
    {"every second, last run a year back", RepeatSeconds, 7, At(1, 1, 0) - 365 * kDay, kFarEnd,
     At(1, 1, 0) - 365 * kDay, 0, kTen, "Every 7 second(s)",
     At(1, 1, 0) - 365 * kDay + ((kTen - At(1, 1, 0) + 365 * kDay + 6) / 7) * 7, true, "Unsuccessful"},
    {"weeks", RepeatWeeks, 2, kTen - kHour, kFarEnd, kTen, 0, kTen, "Every 2 week(s)", kTen + 14 * kDay,
     true, "Successful"},
    {"months are thirty days", RepeatMonths, 1, kTen - kHour, kFarEnd, kTen, 0, kTen, "Every 1 month(s)",
     kTen + 30 * kDay, true, "Successful"},
    {"years are 365 days", RepeatYears, 1, kTen - kHour, kFarEnd + 400 * kDay, kTen, 0, kTen,
     "Every 1 year(s)", kTen + 365 * kDay, true, "Successful"},
    {"an interval of 0 has no next run", RepeatHours, 0, kTen - kHour, kFarEnd, kTen - 3 * kHour, 0, kTen,
     "Every 0 hour(s)", 0, false, ""},
    {"an unknown repeat kind", 9, 1, kTen - kHour, kFarEnd, kTen, 0, kTen, "", 0, true, "Unsuccessful"},
};

} // namespace

TEST(TaskRows, EachColumnAsSeenAtAMoment)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.what);
        CItem item;
        item.m_name = "Backup";
        CScheduleItem task;
        task.m_name = "Nightly";
        task.m_repeatKind = c.repeatKind;
        task.m_interval = c.interval;
        task.m_disabled = c.disabled;
        task.m_runIndefinitely = 1;   // not consulted: the end still ends the next runs shown
        SetMoment(task.m_startDate, task.m_startTime, c.start);
        SetMoment(task.m_endDate, task.m_endTime, c.end);
        task.m_lastRun = CTime(c.lastRun);

        const TaskRow row = ComputeTaskRow(item, task, c.now);
        // The row must point at the task it was given, not at a copy.
        EXPECT_EQ(row.task, &task);
        EXPECT_STREQ(row.cells[0], "Backup");
        EXPECT_STREQ(row.cells[1], "Nightly");
        EXPECT_STREQ(row.cells[2], c.schedule);
        EXPECT_EQ(std::string(row.cells[3]), c.next ? Shown(c.next) : "None");
        EXPECT_EQ(std::string(row.cells[4]), c.lastRunShown ? Shown(c.lastRun) : "None");
        EXPECT_STREQ(row.cells[5], c.disabled ? "Disabled" : "Enabled");
        EXPECT_STREQ(row.cells[6], c.result);
    }
}

TEST(TaskRows, EveryTaskOfTheDocumentInIndexOrderWithItsOwnersName)
{
    COrbKeysDoc document;
    // One item sits in the index under an empty shortcut, since such items have to be walked as
    // well.
    CItem noShortcut, withShortcut;
    noShortcut.m_name = "No shortcut";
    withShortcut.m_name = "Typed";
    withShortcut.m_textShortcut = "ty";
    ASSERT_TRUE(document.m_itemIndex->AddItem("", &noShortcut));
    ASSERT_TRUE(document.m_itemIndex->AddItem("ty", &withShortcut));
    const char* names[] = {"first", "second", "third"};
    noShortcut.AddTask(new CScheduleItem);
    withShortcut.AddTask(new CScheduleItem);
    withShortcut.AddTask(new CScheduleItem);
    noShortcut.m_tasks[0]->m_name = names[0];
    withShortcut.m_tasks[0]->m_name = names[1];
    withShortcut.m_tasks[1]->m_name = names[2];

    std::vector<std::string> seen, expected;
    for (const TaskRow& row : ComputeTaskRows(document, kTen))
        seen.push_back(std::string(row.cells[0]) + "/" + row.cells[1].GetString());
    // The expected list comes from the index's own walk, so the test does not fix which item is
    // visited first. Within an item, the tasks follow the order of m_tasks.
    document.m_itemIndex->ForEachItem([&](const CString&, DWORD, CItem* item) {
        for (CScheduleItem* task : item->m_tasks)
            expected.push_back(std::string(item->m_name) + "/" + task->m_name.GetString());
    });
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen, expected);
    // Comparing the lists would not notice an item that both walks leave out; the count and this
    // search do.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "No shortcut/first"), seen.end());

    // The index holds the addresses of local items, and these are destroyed before the document
    // because they were declared after it. They are taken out first so that no pointer to a dead
    // item remains.
    document.m_itemIndex->RemoveItem(&noShortcut);
    document.m_itemIndex->RemoveItem(&withShortcut);
}

// The last run is the start-time value less the interval times the period, with 30 days to a month
// and 365 to a year. RepeatOnce is counted in months too: an interval of 2 gives 60 days.
TEST(TaskRows, ASavedTaskStartsOnePeriodBeforeItsStartTimeValue)
{
    const CTime start(kTen);
    struct {
        int repeatKind;
        int interval;
        LONGLONG before;
    } cases[] = {
        {RepeatOnce, 2, 60 * kDay},     {RepeatSeconds, 5, 5},      {RepeatMinutes, 3, 180},
        {RepeatHours, 2, 2 * kHour},    {RepeatDays, 4, 4 * kDay},  {RepeatWeeks, 1, 7 * kDay},
        {RepeatMonths, 3, 90 * kDay},   {RepeatYears, 2, 730 * kDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repeatKind);
        EXPECT_EQ(InitialTaskLastRun(start, c.repeatKind, c.interval).GetTime(), kTen - c.before);
    }
}
