// The task page's rules: usable controls, the dialog of each kind, where the dialogs sit, the tab
// text, the document of an item and the removal of a task.
#include "dialogs/tasks/TaskPageRules.h"
#include "model/Item.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the decisions behind the task page without opening it: plain values go in and the answer
// is compared. The cases range from which controls and which kind's dialog to show, over place and
// tab text, to loading, storing and deleting a task. Storing and deleting work on real task
// objects, because what they leave untouched matters as much as what they change.
TEST(TaskPageRules, ControlsFollowTheLoadedTaskAndItsDisabledState)
{
    struct Case {
        bool loaded;
        int disabled;
        bool box;
        bool controls;
    };
    // Without a loaded task the box is off while the other flag is on, so `taskControls` alone
    // does not tell whether a task is loaded.
    const Case cases[] = {{false, 0, false, true}, {true, 0, true, true}, {true, 1, true, false}};
    for (const Case& c : cases) {
        const TaskControlStates states = DecideTaskControls(c.loaded, c.disabled);
        EXPECT_EQ(states.disabledBox, c.box);
        EXPECT_EQ(states.taskControls, c.controls);
    }
}

TEST(TaskPageRules, EachKnownKindShowsItsDialogAndAnUnknownOneNone)
{
    // Kinds outside the three known ones, here 3 and -1, give -1, which is no dialog index.
    const int kinds[][2] = {{TaskTimeSchedule, 0}, {TaskIdle, 1}, {TaskShutdown, 2}, {3, -1}, {-1, -1}};
    for (const auto& kind : kinds)
        EXPECT_EQ(TaskDialogOfKind(kind[0]), kind[1]) << kind[0];
}

TEST(TaskPageRules, DialogsSitRightOfTheNameGroupOrAtTheFixedPlace)
{
    const RECT group = {10, 8, 190, 50};
    const POINT beside = TaskDialogOrigin(&group);
    // 203 is 13 past the group's right edge of 190, and the 10 below is 2 under its top of 8.
    EXPECT_EQ(beside.x, 203);
    EXPECT_EQ(beside.y, 10);
    const POINT fixed = TaskDialogOrigin(nullptr);
    EXPECT_EQ(fixed.x, 170);
    EXPECT_EQ(fixed.y, 10);
}

TEST(TaskPageRules, TabTextIsTheTitleShortenedToWhatATabHolds)
{
    // The longest text that is kept whole. One character more must shorten it to this same length,
    // with the three dots counted in.
    const std::string fits(kMaxTaskTabText, 'a');
    EXPECT_EQ(std::string(TaskTabText(fits.c_str()).GetString()), fits);
    const std::string shortened(TaskTabText((fits + "b").c_str()).GetString());
    EXPECT_EQ(shortened.size(), static_cast<size_t>(kMaxTaskTabText));
    EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
}

TEST(TaskPageRules, StoringKeepsTheReservedFieldsAndSetsTheFirstLastRun)
{
    CScheduleItem task;
    // The page's values do not carry the reserved fields, so a load followed by a store must leave
    // them in the task as they were.
    task.m_reserved2 = "D:";
    task.m_reserved8 = 7;
    TaskPageValues values = LoadTaskPage(task);
    values.name = "Night";
    values.kind = TaskIdle;
    values.idleMinutes = 30;
    values.time.startTime = CTime(2026, 1, 2, 3, 4, 5);
    values.time.repeatKind = RepeatDays;
    values.time.interval = 2;
    StoreTaskPage(values, task);
    EXPECT_STREQ(task.m_name, "Night");
    EXPECT_EQ(task.m_kind, TaskIdle);
    EXPECT_EQ(task.m_idleMinutes, 30);
    // Two days before the start, 2025-12-31 03:04:05. It is set although the kind is idle, so the
    // last run does not depend on the kind.
    EXPECT_EQ(task.m_lastRun.GetTime(), values.time.startTime.GetTime() - 2 * 86400);
    EXPECT_STREQ(task.m_reserved2, "D:");
    EXPECT_EQ(task.m_reserved8, 7);
}

TEST(TaskPageRules, DeletingTheCurrentTaskLeavesNoCurrentTaskAndAnotherKeepsIt)
{
    CItem item;
    auto* first = new CScheduleItem;
    auto* second = new CScheduleItem;
    for (CScheduleItem* task : {first, second}) {
        // DeleteTask reaches the item through this pointer, so it must be set for the removal to
        // work.
        task->m_item = &item;
        item.AddTask(task);
    }
    CScheduleItem* current = second;
    // `current` is passed by reference and becomes null only when it is the very task being
    // deleted.
    EXPECT_TRUE(DeleteTask(first, current));
    EXPECT_EQ(current, second);
    EXPECT_TRUE(DeleteTask(second, current));
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(item.m_taskCount, 0);

    CScheduleItem orphan;   // no owner: nothing to remove it from
    CScheduleItem* none = nullptr;
    EXPECT_FALSE(DeleteTask(&orphan, none));
    EXPECT_FALSE(DeleteTask(nullptr, none));
}

} // namespace
