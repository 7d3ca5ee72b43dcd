/*
 * Checks the QuickList rules as plain functions, without opening a window: how options and rows
 * become a <qlist> tag, how the position check boxes affect each other, and how rows move. Most
 * tests walk a table of cases and attach the inputs to each failure. The position rules are tested
 * separately for the state at opening and the state after a click, because the two differ.
 */
#include "dialogs/quicklist/QuickListTagRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TagCase {
    const char* what;
    QuickListOptions options;
    std::vector<QuickListRow> rows;
    const char* tag;
};

// Sets only the choices that become numbers; title, help, X and Y keep their defaults, which is
// why 100, 100 and the standard texts appear in the third case.
QuickListOptions With(int numbering, int rowsIndex, int positionMode, int onTop, int remainOpen)
{
    QuickListOptions options;
    options.numberingIndex = numbering;
    options.rowsIndex = rowsIndex;
    options.positionMode = positionMode;
    options.alwaysOnTop = onTop;
    options.remainOpen = remainOpen;
    return options;
}

}  // namespace

TEST(QuickListTagRules, TheTagCarriesTheOptionsAndOnePairPerRowInListOrder)
{
    // Row choice 0 means 5, and it is written although three rows follow. The negative X and the
    // empty help text must also come through as they are, the latter as an empty pair of quotes.
    QuickListOptions titled = With(QuickListNumeric, 0, QuickListAtXY, 0, 0);
    titled.title = "Mail";
    titled.help = "";
    titled.x = -20;
    titled.y = 640;
    const TagCase cases[] = {
        {"defaults, no rows: ends after the help text", QuickListOptions{}, {},
         "<qlist>(3, 30, 100, 100, 0, 0, 0, \"QuickList\", \"Press or click the Shortcut/Hotkey below to run the "
         "macro.\")"},
        {"\"5\" writes 5 whatever the rows", titled,
         {{"sig1", "Signature"}, {"adr", "Address"}, {"", "No shortcut"}},
         "<qlist>(1, 5, -20, 640, 0, 0, 0, \"Mail\", \"\", \"sig1\", \"Signature\", \"adr\", \"Address\", \"\", "
         "\"No shortcut\")"},
        {"letters, 20 rows, centred, flags as 0 or 1", With(QuickListAlpha, 3, QuickListCentred, 2, 1), {},
         "<qlist>(2, 20, 100, 100, 2, 1, 1, \"QuickList\", \"Press or click the Shortcut/Hotkey below to run the "
         "macro.\")"},
    };
    for (const TagCase& c : cases)
        EXPECT_STREQ(c.tag, FormatQuickListTag(c.options, c.rows)) << c.what;
}

TEST(QuickListTagRules, RowChoicesMapToFiveRowSteps)
{
    // Fatal on purpose: the loop below indexes a six-entry array by this count.
    ASSERT_EQ(6, kQuickListRowChoiceCount);
    const int values[] = {5, 10, 15, 20, 25, 30};
    for (int index = 0; index < kQuickListRowChoiceCount; ++index)
        EXPECT_EQ(values[index], QuickListRowsValue(index)) << kQuickListRowChoices[index];
    EXPECT_STREQ("All", kQuickListRowChoices[kQuickListAllRows]);
}

TEST(QuickListTagRules, PositionCheckBoxes)
{
    struct Case {
        int centre, mouse;
        int mode;
        bool xy, mouseEnabled, centreEnabled;
    };
    // Centre wins when both boxes are ticked, so {1, 1} gives the same mode and the same disabled
    // controls as {1, 0}.
    const Case cases[] = {
        {0, 0, QuickListAtXY, true, true, true},
        // The catalogue's preset: only X and Y are disabled; the centre can still be chosen.
        {0, 1, QuickListAtMouse, false, true, true},
        {1, 0, QuickListCentred, false, false, true},
        {1, 1, QuickListCentred, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mode, QuickListPositionModeOf(c.centre, c.mouse)) << c.centre << c.mouse;
        QuickListPositionControls controls = QuickListPositionControlsOf(c.centre, c.mouse);
        EXPECT_EQ(c.xy, controls.xyEnabled) << c.centre << c.mouse;
        EXPECT_EQ(c.mouseEnabled, controls.useMouseEnabled) << c.centre << c.mouse;
        EXPECT_EQ(c.centreEnabled, controls.centreEnabled) << c.centre << c.mouse;
    }
}

TEST(QuickListTagRules, AClickedPositionBoxDisablesXYAndTheOtherBoxWhileTickedAndStaysUsable)
{
    struct Case {
        bool centreClicked;
        int ticked;
        bool xy, mouseEnabled, centreEnabled;
    };
    // Here a ticked mouse box does disable the centre box, unlike at opening, where {0, 1} leaves
    // it enabled. Clearing either box enables everything again.
    const Case cases[] = {
        {true, 1, false, false, true},
        {true, 0, true, true, true},
        {false, 1, false, true, false},
        {false, 0, true, true, true},
    };
    for (const Case& c : cases) {
        QuickListPositionControls controls = QuickListPositionControlsAfterClick(c.centreClicked, c.ticked);
        EXPECT_EQ(c.xy, controls.xyEnabled) << c.centreClicked << c.ticked;
        EXPECT_EQ(c.mouseEnabled, controls.useMouseEnabled) << c.centreClicked << c.ticked;
        EXPECT_EQ(c.centreEnabled, controls.centreEnabled) << c.centreClicked << c.ticked;
    }
}

TEST(QuickListTagRules, APresetPositionModeSplitsIntoTheCheckBoxes)
{
    struct Case {
        int mouseIn, centreIn, mouseOut, centreOut;
    };
    // The incoming mouse value can be a mode rather than a tick: 2 means centred and becomes mouse
    // 0, centre 1. An incoming centre tick also clears the mouse, so {1, 1} ends as 0, 1.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}};
    for (const Case& c : cases) {
        // Copies, because the function rewrites both arguments in place and the messages need the
        // inputs.
        int mouse = c.mouseIn, centre = c.centreIn;
        SplitQuickListPositionPreset(mouse, centre);
        EXPECT_EQ(c.mouseOut, mouse) << c.mouseIn << c.centreIn;
        EXPECT_EQ(c.centreOut, centre) << c.mouseIn << c.centreIn;
    }
}

TEST(QuickListTagRules, RowsMoveOnlyWithinTheList)
{
    struct Case {
        int row, step, target;
        const char* order;
    };
    // The result is the new row index, or -1 when nothing moved. Both ends are tested: row 0 up
    // and row 2 down stay put. Row 3 with step -1 would land on a valid row, but it is refused
    // since the source row does not exist.
    const Case cases[] = {
        {1, -1, 0, "bac"}, {1, +1, 2, "acb"}, {0, -1, -1, "abc"}, {2, +1, -1, "abc"}, {-1, +1, -1, "abc"},
        {3, -1, -1, "abc"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, as a successful move reorders the vector.
        std::vector<QuickListRow> rows = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
        EXPECT_EQ(c.target, MoveQuickListRow(rows, c.row, c.step)) << c.row << c.step;
        std::string order;
        for (const QuickListRow& row : rows)
            order += row.shortcut.GetString();
        EXPECT_EQ(c.order, order) << c.row << c.step;
    }
}
