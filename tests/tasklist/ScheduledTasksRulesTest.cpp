// The scheduled tasks list's rules: header clicks in a row, the size the controls follow, and the
// tab text of a long document title.
#include "dialogs/tasklist/ScheduledTasksRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScheduledTasksRules, HeaderClicksTurnAscendingIntoDescendingAndStartOverElsewhere)
{
    struct Click {
        int column;
        bool descending;
        int image;
        // One entry for each column: -1 for unsorted, 0 for ascending, 1 for descending. The
        // header image runs the other way, with 1 for ascending and 0 for descending.
        TaskListSortStates after;
    };
    const Click clicks[] = {
        {3, false, 1, {-1, -1, -1, 0, -1, -1, -1}},
        {3, true, 0, {-1, -1, -1, 1, -1, -1, -1}},
        {3, false, 1, {-1, -1, -1, 0, -1, -1, -1}},
        {0, false, 1, {0, -1, -1, -1, -1, -1, -1}},
        {6, false, 1, {-1, -1, -1, -1, -1, -1, 0}},
        {6, true, 0, {-1, -1, -1, -1, -1, -1, 1}},
        {3, false, 1, {-1, -1, -1, 0, -1, -1, -1}},
    };
    // The same states pass through all the clicks, so each row depends on those before it. The
    // last one shows that column 3 has forgotten its earlier sorting.
    TaskListSortStates states = UnsortedTaskList();
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.column);
        const TaskListSortStep step = ClickTaskListColumn(states, click.column);
        EXPECT_EQ(step.descending, click.descending);
        EXPECT_EQ(step.headerImage, click.image);
        EXPECT_EQ(states, click.after);
    }
}

TEST(ScheduledTasksRules, TheControlsMoveByTheChangeAndNotBelowTheSmallestSize)
{
    struct Case {
        SIZE last;
        int width, height;
        SIZE change, recorded;
    };
    // The new size is first raised to at least 150 each way, and the change is what remains after
    // subtracting the last size: 100 by 90 after 600 by 400 becomes 150 by 150, a change of -450
    // and -250. Recording the raised size keeps later steps right: growing to 160 then moves the
    // controls by 10 and not by more.
    const Case cases[] = {
        {{0, 0}, 600, 400, {600, 400}, {600, 400}},          // the first size, while the dialog is made
        {{600, 400}, 700, 380, {100, -20}, {700, 380}},
        {{600, 400}, 100, 90, {-450, -250}, {150, 150}},
        {{150, 150}, 40, 10, {0, 0}, {150, 150}},
        {{150, 150}, 160, 150, {10, 0}, {160, 150}},
    };
    for (const Case& c : cases) {
        const TaskListResize resize = ResizeTaskList(c.last, c.width, c.height);
        EXPECT_EQ(resize.change.cx, c.change.cx);
        EXPECT_EQ(resize.change.cy, c.change.cy);
        EXPECT_EQ(resize.recorded.cx, c.recorded.cx);
        EXPECT_EQ(resize.recorded.cy, c.recorded.cy);
    }
}

TEST(ScheduledTasksRules, ATabHoldsAtMost259CharactersOfTheTitle)
{
    EXPECT_STREQ(DocumentTabText("items.ujd"), "items.ujd");
    // Exactly at the limit the title stays whole; the 400 characters of the next one lose their
    // end.
    EXPECT_EQ(std::string(DocumentTabText(CString(std::string(259, 'a').c_str()))), std::string(259, 'a'));
    EXPECT_EQ(std::string(DocumentTabText(CString(std::string(400, 'a').c_str()))), std::string(259, 'a'));
}

} // namespace
