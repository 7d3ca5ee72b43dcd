// The recogniser over scripted mouse messages: dead zone, directions and zig-zags, modifiers,
// candidates, the chooser, the QuickList case and the play's calls.
#include "GestureFixture.h"

namespace {

using MouseGestureTest = GestureFixture;

// At (401, 401) both axes are 99 pixels from the press and nothing fires, though the diagonal
// distance is about 140: the axes are measured separately. One more pixel to the left makes 100
// and fires.
TEST_F(MouseGestureTest, TheDeadZoneHoldsUntilOnePixelMore)
{
    AddGestureItem("Back", GestureButtonRight, GestureLeft);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(401, 401);
    EXPECT_TRUE(Plays().empty());
    MoveTo(400, 401);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Back in front"});
}

TEST_F(MouseGestureTest, ThePlayLetsTheMessagePassAndHandsTheButtonToAQuickList)
{
    AddGestureItem("Back", GestureButtonRight, GestureLeft);
    Press(WM_RBUTTONDOWN, 500, 500);
    // Cleared after the press, so the list below holds just the calls of the one firing move.
    g_calls.clear();
    MoveTo(390, 500);
    // The order matters: the hook gets its reply before the item plays, so the mouse message is
    // not held up by the macro. The state and the expanding switch are set before the play and put
    // back after it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"SetMAState(1)", "Foreground(1)", "SetDllExpanding(1)", "State(4)",
                                                 "Reply(0)", "SetMAState(0)", "SetMAExpand(1)", "Play Back in front",
                                                 "Wait(100)", "State(1)", "SetDllExpanding(0)"}));
    // The right button made the gesture, yet the left one is set while the item plays, and none
    // afterwards.
    EXPECT_EQ(g_buttonDuringPlay, GestureButtonLeft);
    EXPECT_EQ(g_gestureButton, kGestureNone);
    EXPECT_TRUE(g_gestureCandidates.IsEmpty());
}

struct DirectionCase {
    const char* what;
    BYTE direction;
    std::vector<POINT> path;   // glided through in 10-pixel steps after the press at (500, 500)
};

// A zig-zag path goes past the dead zone one way and then back: 500 to 610 is 110 pixels, and 610
// to 490 is 120.
TEST_F(MouseGestureTest, EachDirectionAndZigZagFiresItsItemOnly)
{
    const DirectionCase cases[] = {
        {"left", GestureLeft, {{380, 500}}},
        {"right", GestureRight, {{620, 500}}},
        {"up", GestureUp, {{500, 380}}},
        {"down", GestureDown, {{500, 620}}},
        {"horizontal zig-zag", GestureHorizontalZigZag, {{610, 500}, {490, 500}}},
        {"vertical zig-zag", GestureVerticalZigZag, {{500, 390}, {500, 510}}},
    };
    for (const DirectionCase& c : cases) {
        g_calls.clear();
        CItem* item = AddGestureItem(c.what, GestureButtonMiddle, c.direction);
        Press(WM_MBUTTONDOWN, 500, 500);
        for (POINT point : c.path)
            GlideTo(point.x, point.y);
        Feed(WM_MBUTTONUP);
        EXPECT_EQ(Plays(), std::vector<std::string>{std::string(c.what) + " in front"}) << c.what;
        // An item left in the list would disturb later cases: "right" would fire on the first leg
        // of the horizontal zig-zag.
        DeleteItem(item);
    }
}

// The straight item fires at x = 600, on the first leg, before the zig-zag can be complete. The
// play ends the gesture, so the way back fires nothing.
TEST_F(MouseGestureTest, AStraightDirectionOnTheSameButtonFiresBeforeTheZigZag)
{
    AddGestureItem("Zig", GestureButtonRight, GestureHorizontalZigZag);
    AddGestureItem("Right", GestureButtonRight, GestureRight);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(600, 500);
    GlideTo(500, 500);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Right in front"});
}

// The second leg is measured from the turning point, not from the press. Back from 600, x = 510 is
// 90 pixels and too short, while x = 500 is 100 and fires.
TEST_F(MouseGestureTest, AZigZagNeedsTheDeadZoneOnBothLegs)
{
    AddGestureItem("Zig", GestureButtonRight, GestureHorizontalZigZag);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(600, 500);
    GlideTo(510, 500);
    EXPECT_TRUE(Plays().empty());
    MoveTo(500, 500);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Zig in front"});
}

TEST_F(MouseGestureTest, ModifiersTheActivationNamesMustBeHeldOthersMayBe)
{
    AddGestureItem("Ctrl left", GestureButtonRight, GestureLeft, HotkeyCtrl);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(350, 500);
    EXPECT_TRUE(Plays().empty());
    Feed(WM_RBUTTONUP);

    // Shift is held as well, though the activation asks for Ctrl alone; an extra modifier does not
    // prevent the match.
    g_heldKeys = {VK_CONTROL, VK_SHIFT};
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(350, 500);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Ctrl left in front"});
}

// If the disabled item or the one on the left button counted as a candidate, the chooser would be
// asked; its null answer would play nothing. A single play therefore shows that one candidate was
// left.
TEST_F(MouseGestureTest, ADisabledActivationNeverFiresADeactivatedItemDoes)
{
    AddGestureItem("Disabled", GestureButtonRight, GestureLeft)->m_mouseActivation->m_disabled = 1;
    AddGestureItem("Deactivated", GestureButtonRight, GestureLeft)->m_deactivated = 1;
    AddGestureItem("Other button", GestureButtonLeft, GestureLeft);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(350, 500);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Deactivated in front"});
}

TEST_F(MouseGestureTest, TwoItemsWithOneGestureGoThroughTheChooser)
{
    AddGestureItem("One", GestureButtonRight, GestureLeft);
    g_chosen = AddGestureItem("Two", GestureButtonRight, GestureLeft);
    Press(WM_RBUTTONDOWN, 500, 500);
    g_calls.clear();
    MoveTo(390, 500);
    // The first seven calls cover the chooser and the start of the play. The state is set to 4
    // before the question and back to 1 after it, and then the play begins with its own calls, as
    // for a single candidate.
    const std::vector<std::string> head(g_calls.begin(), g_calls.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{"SetMAState(1)", "State(4)", "Choose(2)", "State(1)",
                                              "SetDllExpanding(0)", "Foreground(1)", "SetDllExpanding(1)"}));
    EXPECT_EQ(Plays(), std::vector<std::string>{"Two in front"});
}

// g_chosen is still null from SetUp, so the chooser asked at x = 400 counts as cancelled. The
// further movement to 200 must not ask again.
TEST_F(MouseGestureTest, ACancelledChooserEndsTheGesture)
{
    AddGestureItem("One", GestureButtonRight, GestureLeft);
    AddGestureItem("Two", GestureButtonRight, GestureLeft);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(350, 500);
    GlideTo(200, 500);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Choose(2)"), 1);
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(g_gestureCandidates.IsEmpty());
}

// The items wait for an upward move or a vertical zig-zag, so they would show it if a step of zero
// pixels were taken for a vertical direction.
TEST_F(MouseGestureTest, AStepWithoutMovementChangesNothing)
{
    AddGestureItem("Up", GestureButtonRight, GestureUp);
    AddGestureItem("Vertical", GestureButtonRight, GestureVerticalZigZag);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(380, 500);
    const POINT last = g_gestureLast;
    // The cursor stays at (380, 500) for these three messages, so direction and last position must
    // stay as they were.
    Feed(WM_MOUSEWHEEL);
    Feed(WM_MOUSEHWHEEL);
    Feed(WM_MOUSEMOVE);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(g_gestureDirection, GestureLeft);
    EXPECT_EQ(g_gestureLast.x, last.x);
}

// Ctrl is not held, so nothing plays and the gesture lasts until the release. No item uses the
// left button, so its press sends nothing; the right button's two legs of 200 pixels send
// SetMAState(1) once.
TEST_F(MouseGestureTest, SetMAStateOneIsSentOncePerGestureOnlyForAButtonInUse)
{
    AddGestureItem("Ctrl up", GestureButtonRight, GestureUp, HotkeyCtrl);
    Press(WM_LBUTTONDOWN, 500, 500);
    GlideTo(300, 500);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "SetMAState(1)"), 0);
    Feed(WM_LBUTTONUP);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(300, 500);
    GlideTo(300, 300);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "SetMAState(1)"), 1);
    EXPECT_TRUE(g_gestureInProgress);
    Feed(WM_RBUTTONUP);
    EXPECT_FALSE(g_gestureInProgress);
    EXPECT_EQ(g_gestureButton, kGestureNone);
}

TEST_F(MouseGestureTest, NoCandidateOutlivesItsItemOrTheGesture)
{
    // In this state, with no item owning a QuickList, matching candidates are collected but not
    // fired, which keeps them in the list for the checks.
    g_appState = StateQuickList;
    CItem* doomed = AddGestureItem("Doomed", GestureButtonLeft, GestureLeft);
    AddGestureItem("Kept", GestureButtonLeft, GestureLeft);
    Press(WM_LBUTTONDOWN, 500, 500);
    GlideTo(380, 500);
    ASSERT_EQ(g_gestureCandidates.GetCount(), 2);
    DeleteItem(doomed);
    MoveTo(370, 500);
    // The item is already freed; the pointer serves just as a value to look for.
    EXPECT_FALSE(g_gestureCandidates.Contains(doomed));
    EXPECT_EQ(g_gestureCandidates.GetCount(), 1);
    Feed(WM_LBUTTONUP);
    EXPECT_TRUE(g_gestureCandidates.IsEmpty());
}

// RefreshMouseActivationHook is not called here, so the second gesture must find the changed list
// by itself. The calls are not cleared, so both plays appear in the result.
TEST_F(MouseGestureTest, ItemsJoiningOrLeavingBetweenGesturesAreSeenWithoutARefresh)
{
    CItem* first = AddGestureItem("First", GestureButtonRight, GestureLeft);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(380, 500);
    Feed(WM_RBUTTONUP);
    DeleteItem(first);
    CItem* plain = AddGestureItem("Plain", GestureButtonRight, GestureLeft);
    // This item loses its activation while listed and then leaves the list without one, so neither
    // the removal nor the next gesture may count on an activation being there.
    delete plain->m_mouseActivation;
    plain->m_mouseActivation = nullptr;
    AddGestureItem("Joined", GestureButtonRight, GestureLeft);
    DeleteItem(plain);
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(380, 500);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"First in front", "Joined in front"}));
}

// The first gesture matches an item that does not own the open QuickList, so it cancels nothing.
// The owner's gesture closes the list and returns to the active state without playing the owner
// again.
TEST_F(MouseGestureTest, TheGestureOfTheQuickListsItemClosesIt)
{
    g_appState = StateQuickList;
    AddGestureItem("Other", GestureButtonLeft, GestureRight);
    g_quickListOwner = AddGestureItem("Owner", GestureButtonLeft, GestureLeft);
    Press(WM_LBUTTONDOWN, 500, 500);
    GlideTo(620, 500);
    EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "CancelQuickList") == g_calls.end());
    Feed(WM_LBUTTONUP);
    // The first gesture's calls are dropped, so the closing sequence can be compared whole.
    g_calls.clear();
    Press(WM_LBUTTONDOWN, 500, 500);
    GlideTo(380, 500);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"SetMAState(1)", "CancelQuickList", "State(1)", "SetMAExpand(1)"}));
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(g_gestureButton, kGestureNone);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(MouseGestureTest, RefreshTellsTheHookLibraryWhichButtonsAreInUse)
{
    AddGestureItem("Right", GestureButtonRight, GestureLeft);
    AddGestureItem("Middle", GestureButtonMiddle, GestureUp);
    AddGestureItem("Off", GestureButtonMiddle, GestureUp)->m_mouseActivation->m_disabled = 1;
    AddGestureItem("Left", GestureButtonLeft, GestureUp);
    RefreshMouseActivationHook();
    // The three switches go off first, then each enabled item turns on what it needs: two calls
    // each for right and middle, one for left, which has no switch of its own here. That makes 3 +
    // 2 + 2 + 1 = 8, and the disabled item adds none.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"EnableMA(0)", "EnableRMouseMA(0)", "EnableMMouseMA(0)", "EnableMA(1)",
                                                 "EnableRMouseMA(1)", "EnableMA(1)", "EnableMMouseMA(1)",
                                                 "EnableMA(1)"}));
}

TEST_F(MouseGestureTest, RefreshLeavesTheMiddleSwitchOffWithoutMiddleActivations)
{
    AddGestureItem("Right", GestureButtonRight, GestureLeft);
    AddGestureItem("Middle off", GestureButtonMiddle, GestureLeft)->m_mouseActivation->m_disabled = 1;
    RefreshMouseActivationHook();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "EnableMMouseMA(1)"), 0);
    // The right item's call is the last one, so the disabled middle item after it in the list
    // added nothing.
    EXPECT_EQ(g_calls.back(), "EnableRMouseMA(1)");
}

// Not even the calls that turn the switches off are made, so the hook library's settings stay
// untouched.
TEST_F(MouseGestureTest, RefreshDoesNothingWhileTheHookLibrarysSwitchIsOff)
{
    AddGestureItem("Right", GestureButtonRight, GestureLeft);
    g_isEnableMA = 0;
    RefreshMouseActivationHook();
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
