// The saved main window position and the decisions around it, as tables.
#include "kit/CVisualStyle.h"
#include "ui/WindowPosition.h"

#include <gtest/gtest.h>

namespace {

// Width, then height, so a corrected rectangle may reach at most 1024 to the right and 768 down.
const SIZE kScreen = {1024, 768};

// The saved values come in the order top, bottom, left, right, while CRect takes left, top, right,
// bottom: {100, 500, 50, 700} becomes (50, 100, 700, 500). A negative value is replaced by its own
// default, from 150, 150, 850, 650, and a right or bottom edge beyond the screen is cut to it. If
// the rectangle is empty or inverted, none of its values is kept.
TEST(WindowPositionTest, LoadCorrectsTheSavedValuesToTheScreen)
{
    struct Case {
        SavedWindowValues saved;
        CRect expected;
        bool adjusted;
    } cases[] = {
        {{100, 500, 50, 700}, CRect(50, 100, 700, 500), false},
        {{-5, 650, 150, 100000}, CRect(150, 150, 1024, 650), true},   // top default, right cut
        {{0, 800, 0, 2000}, CRect(0, 0, 1024, 768), true},            // both cut to the screen
        {{150, 650, -1, -1}, CRect(150, 150, 850, 650), true},        // defaults
        {{400, 400, 10, 500}, CRect(150, 150, 850, 650), true},       // empty: all defaults
        {{600, 100, 10, 500}, CRect(150, 150, 850, 650), true},       // inverted: all defaults
        {{0, 768, 0, 1024}, CRect(0, 0, 1024, 768), false},           // the screen edge is fine
    };
    for (const Case& c : cases) {
        bool adjusted = false;
        EXPECT_EQ(CorrectWindowPosition(c.saved, kScreen, adjusted), c.expected) << c.saved.top << "," << c.saved.right;
        EXPECT_EQ(adjusted, c.adjusted) << c.saved.top << "," << c.saved.right;
    }
}

// The rectangle is written only for a visible window that is neither maximised nor minimised; the
// other states write at most the restore mode. If the window hides when minimised, a minimised or
// hidden window writes nothing, so the values saved before stay in force. Maximised gives the same
// result with either setting.
TEST(WindowPositionTest, SaveWritesByTheWindowsState)
{
    struct Case {
        bool maximized, minimized, visible, hideWhenMinimized;
        WindowPositionWrite expected;
    } cases[] = {
        {true, false, true, false, {true, RestoreMaximized, false}},
        {true, false, true, true, {true, RestoreMaximized, false}},
        {false, false, true, false, {true, RestoreNormal, true}},
        {false, true, true, false, {true, RestorePlacement, false}},
        {false, false, false, false, {true, RestorePlacement, false}},   // hidden
        {false, true, true, true, {false, 0, false}},                    // minimised, hides when minimised
        {false, false, false, true, {false, 0, false}},
    };
    for (const Case& c : cases) {
        WindowPositionWrite w = DecideWindowPositionSave(c.maximized, c.minimized, c.visible, c.hideWhenMinimized);
        EXPECT_EQ(w.writeNonRestore, c.expected.writeNonRestore);
        // Compared even when nothing is to be written, so the function has to return 0 for the
        // mode in that case.
        EXPECT_EQ(w.nonRestore, c.expected.nonRestore);
        EXPECT_EQ(w.writeRect, c.expected.writeRect);
    }
}

// Hiding needs SIZE_MINIMIZED together with hideWhenMinimized, and dde does not prevent it. Saving
// is held back by dde: the minimised rows with hideWhenMinimized set both hide, but only the one
// without dde saves. A restored window saves without that setting, while a maximised one saves
// only with it. SIZE_MAXSHOW concerns another window and does nothing.
TEST(WindowPositionTest, SizeChangesSaveAndHideAsConfigured)
{
    struct Case {
        UINT type;
        bool hideWhenMinimized, dde, save, hide;
    } cases[] = {
        {SIZE_RESTORED, false, false, true, false},   {SIZE_RESTORED, false, true, false, false},
        {SIZE_MAXIMIZED, false, false, false, false}, {SIZE_MAXIMIZED, true, false, true, false},
        {SIZE_MINIMIZED, false, false, false, false}, {SIZE_MINIMIZED, true, false, true, true},
        {SIZE_MINIMIZED, true, true, false, true},    {SIZE_MAXSHOW, true, false, false, false},
    };
    for (const Case& c : cases) {
        SizeReaction r = DecideSizeReaction(c.type, c.hideWhenMinimized, c.dde);
        EXPECT_EQ(r.save, c.save) << c.type << c.hideWhenMinimized << c.dde;
        EXPECT_EQ(r.hide, c.hide) << c.type << c.hideWhenMinimized << c.dde;
    }
}

TEST(WindowPositionTest, HideShowHidesAVisibleWindowAndRestoresByNonRestore)
{
    // Of the four combinations only true with false hides; the other three take the path that
    // shows the window.
    EXPECT_TRUE(HideShowHides(true, false));
    EXPECT_FALSE(HideShowHides(true, true));
    EXPECT_FALSE(HideShowHides(false, false));
    EXPECT_FALSE(HideShowHides(false, true));
    EXPECT_EQ(RestoreModeFor(RestoreNormal, false), RestoreNormal);
    // The flag turns RestoreNormal into RestorePlacement, but leaves RestoreMaximized as it is in
    // the next check.
    EXPECT_EQ(RestoreModeFor(RestoreNormal, true), RestorePlacement);   // a corrected rectangle is used
    EXPECT_EQ(RestoreModeFor(RestoreMaximized, true), RestoreMaximized);
    EXPECT_EQ(RestoreModeFor(RestorePlacement, false), RestorePlacement);
}

// A second start asking only for the running window: one in view comes to the front, one minimised
// or hidden comes back; lock mode that hides the window keeps it hidden.
TEST(WindowPositionTest, ASecondStartBringsAMinimisedOrHiddenWindowBack)
{
    // The lock flag is decided first: with it set the window stays hidden even if it counts as
    // visible, as the last row shows. Without it, only a window that is visible and not minimised
    // is just brought to the front.
    struct Case {
        bool visible, minimized, hiddenByLock;
        BringBack expected;
    } cases[] = {
        {true, false, false, BringBack::Front},
        {true, true, false, BringBack::ShowAgain},
        {false, false, false, BringBack::ShowAgain},   // hidden to the tray, or by the Hide command
        {false, true, false, BringBack::ShowAgain},
        {false, false, true, BringBack::StayHidden},
        {true, false, true, BringBack::StayHidden},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideBringBack(c.visible, c.minimized, c.hiddenByLock), c.expected)
            << c.visible << c.minimized << c.hiddenByLock;
}

// Only the exact values 10 and 30 have a look of their own. Values between or beside them, such as
// 15 and 31, and the negative one fall back to Office XP.
TEST(WindowPositionTest, AppLookSelectsTheStyle)
{
    EXPECT_EQ(LookFromAppLook(10), LookClassic);
    EXPECT_EQ(LookFromAppLook(30), LookOffice2003);
    for (int other : {0, 1, 15, 20, 31, -1})
        EXPECT_EQ(LookFromAppLook(other), LookOfficeXP) << other;
}

} // namespace
