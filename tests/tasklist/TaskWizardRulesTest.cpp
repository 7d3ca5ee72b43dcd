// The task schedule wizard's rules: the item choice's cells, the buttons of each kind, where the
// new task lives as the item is chosen again, what each Finish writes, the check of the start, and
// the help topics.
#include "dialogs/tasklist/TaskWizardRules.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>
#include <prsht.h>

#include <string>

namespace {

// Exercises the wizard's rules as plain functions on items, tasks and times built in each test, so
// no window is opened. The cases cover a task's way through the wizard: the cells its item is
// chosen from, the buttons its kind allows, the task being created in or moved to the chosen item,
// and the values Finish writes into it. A start must not lie before a given moment, and the two
// kinds of Finish share the rule that the task becomes enabled and points at its owner.
constexpr LONGLONG kDay = 86400;

TEST(TaskWizardRules, TheItemCellsEndInABlankAndFitAListCell)
{
    CItem item;
    item.m_name = "Backup";
    item.SetTextShortcut("bk");
    item.m_keyShortcut = MakeHotkey(HotkeyCtrl, 'K');
    // Far longer than a cell may be, so that the macro cell must come back cut to exactly
    // kListCellMaxChars.
    item.m_macro = CString(std::string(40000, 'm').c_str());
    item.m_description = "nightly";
    const auto cells = TaskWizardItemCells(item);
    EXPECT_STREQ(cells[0], "Backup");
    // The trailing blank belongs to every cell but the name, which is compared without one above.
    EXPECT_STREQ(cells[1], "bk ");
    EXPECT_STREQ(cells[2], "Ctrl + K ");
    EXPECT_EQ(cells[3].GetLength(), kListCellMaxChars);
    EXPECT_STREQ(cells[4], "nightly ");

    // An item with no shortcuts still gets filled cells: an empty text shortcut becomes a lone
    // blank, and a missing key shortcut is spelled "None ".
    CItem bare;
    EXPECT_STREQ(TaskWizardItemCells(bare)[1], " ");
    EXPECT_STREQ(TaskWizardItemCells(bare)[2], "None ");
}

TEST(TaskWizardRules, ATimeScheduleGoesOnAndTheOtherKindsFinish)
{
    EXPECT_EQ(TaskWizardKindButtons(TaskTimeSchedule), static_cast<DWORD>(PSWIZB_BACK | PSWIZB_NEXT));
    EXPECT_EQ(TaskWizardKindButtons(TaskIdle), static_cast<DWORD>(PSWIZB_BACK | PSWIZB_FINISH));
    EXPECT_EQ(TaskWizardKindButtons(TaskShutdown), static_cast<DWORD>(PSWIZB_BACK | PSWIZB_FINISH));
}

TEST(TaskWizardRules, TheNewTaskIsMadeOnceAndGoesWithTheItemChosenLast)
{
    CItem first, second;
    CScheduleItem* task = nullptr;
    // The pointer is passed by reference: when it is null a task is created, put into the item and
    // stored back, which is how the next call knows that one exists.
    CScheduleItem* made = EnsureWizardTask(task, first);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, task);
    EXPECT_EQ(first.m_tasks, std::vector<CScheduleItem*>{made});
    EXPECT_EQ(made->m_item, &first);
    EXPECT_EQ(made->m_disabled, 1);   // a new task record, disabled until Finish
    // A second call with the same item must return the same task and add nothing, or going Back
    // and Next would give the item a second one.
    EXPECT_EQ(EnsureWizardTask(task, first), made);
    EXPECT_EQ(first.m_taskCount, 1);

    // Set before the move, so that the checks below tell a moved task from one made afresh with
    // default values.
    made->m_name = "Nightly";
    made->m_kind = TaskIdle;
    CScheduleItem* moved = EnsureWizardTask(task, second);
    EXPECT_EQ(moved, task);
    EXPECT_TRUE(first.m_tasks.empty());
    EXPECT_EQ(first.m_taskCount, 0);
    ASSERT_EQ(second.m_tasks, std::vector<CScheduleItem*>{moved});
    EXPECT_EQ(moved->m_item, &second);
    EXPECT_STREQ(moved->m_name, "Nightly");
    EXPECT_EQ(moved->m_kind, TaskIdle);
}

TEST(TaskWizardRules, FinishEnablesTheTaskWithItsValues)
{
    CItem owner;
    CScheduleItem idle;
    // A value other than zero, to show that Finish itself clears the field.
    idle.m_reserved8 = 5;
    FinishTaskOfKind(idle, owner, TaskIdle, "Away");
    EXPECT_EQ(idle.m_item, &owner);
    EXPECT_EQ(idle.m_disabled, 0);
    EXPECT_EQ(idle.m_reserved8, 0);
    EXPECT_EQ(idle.m_kind, TaskIdle);
    EXPECT_STREQ(idle.m_name, "Away");
    EXPECT_EQ(idle.m_idleMinutes, 1);   // changed on the task page only

    struct Case {
        int repeatKind, interval;
        // The last run is put one full interval before the start, with fixed lengths of 365 days
        // for a year and 30 for a month. RepeatOnce counts as months here, so an interval of 3
        // gives 90 days.
        LONGLONG lastRunBefore;   // the start-time value less this
    };
    const Case cases[] = {
        {RepeatYears, 2, 2 * 365 * kDay}, {RepeatOnce, 3, 3 * 30 * kDay}, {RepeatMonths, 1, 30 * kDay},
        {RepeatMinutes, 15, 15 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeatKind);
        TaskTimeValues time;
        time.startDate = CTime(2026, 3, 11, 0, 0, 0);
        // It differs from the start date on purpose. The last run is reckoned from this value and
        // not from the date: 15 minutes before it is 08:15 on March 10, although the start date is
        // March 11.
        time.startTime = CTime(2026, 3, 10, 8, 30, 0);   // the day the picker was set to
        time.endDate = CTime(2026, 4, 1, 0, 0, 0);
        time.endTime = CTime(2026, 3, 10, 18, 0, 0);
        time.runIndefinitely = 0;
        time.repeatKind = c.repeatKind;
        time.interval = c.interval;
        CScheduleItem task;
        FinishTimeSchedule(task, owner, time);
        EXPECT_EQ(task.m_item, &owner);
        EXPECT_EQ(task.m_disabled, 0);
        EXPECT_EQ(task.m_startDate.GetTime(), time.startDate.GetTime());
        EXPECT_EQ(task.m_startTime.GetTime(), time.startTime.GetTime());
        EXPECT_EQ(task.m_endDate.GetTime(), time.endDate.GetTime());
        EXPECT_EQ(task.m_endTime.GetTime(), time.endTime.GetTime());
        EXPECT_EQ(task.m_runIndefinitely, 0);
        EXPECT_EQ(task.m_repeatKind, c.repeatKind);
        EXPECT_EQ(task.m_interval, c.interval);
        EXPECT_EQ(task.m_lastRun.GetTime(), time.startTime.GetTime() - c.lastRunBefore);
    }
}

TEST(TaskWizardRules, AStartIsRefusedBeforeNowToTheSecond)
{
    const CTime now(2026, 3, 10, 10, 0, 0);
    struct Case {
        const char* what;
        // The day counts from `date` and the time of day from `time`. In the "tomorrow" row the
        // time value taken whole lies ten hours before now, yet the start is accepted because its
        // date is a day later.
        CTime date, time;
        bool accepted;
    };
    const Case cases[] = {
        {"today, a second ago", CTime(2026, 3, 10, 0, 0, 0), CTime(2026, 3, 10, 9, 59, 59), false},
        {"today, this second", CTime(2026, 3, 10, 0, 0, 0), CTime(2026, 3, 10, 10, 0, 0), true},
        {"today, later", CTime(2026, 3, 10, 0, 0, 0), CTime(2026, 3, 10, 10, 0, 1), true},
        {"tomorrow, any time", CTime(2026, 3, 11, 0, 0, 0), CTime(2026, 3, 10, 0, 0, 0), true},
        {"yesterday, later in the day", CTime(2026, 3, 9, 0, 0, 0), CTime(2026, 3, 9, 23, 0, 0), false},
        {"today, the time picker set another day", CTime(2026, 3, 10, 0, 0, 0), CTime(2025, 1, 1, 9, 0, 0), false},
        {"next year, earlier month", CTime(2027, 1, 1, 0, 0, 0), CTime(2026, 3, 10, 1, 0, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsInTheFuture(c.date, c.time, now), c.accepted) << c.what;
}

TEST(TaskWizardRules, EachPageHasItsHelpTopic)
{
    // The indexes -1 and 4, just outside the four pages, fall back to the topic of the first page,
    // 77.
    const DWORD expected[] = {77, 77, 78, 79, 80, 77};
    const int indexes[] = {-1, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TaskWizardHelpContext(indexes[i]), expected[i]) << indexes[i];
}

} // namespace
