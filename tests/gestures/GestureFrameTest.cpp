// What the main frame does with the recogniser: the dead zone taken when it is created, and which
// mouse messages reach the recogniser at all.
#include "GestureFixture.h"

#include "engine/DuplicateItemsDlg.h"
#include "fw/CDialog.h"

namespace {

// Filled while the chooser would be open, because the main window's state can differ again once
// the gesture ends. The pick is the test's input.
struct ChooserSeen {
    int runs = 0;
    bool mainMinimized = false;
    int candidates = 0;
    CItem* pick = nullptr;
};
ChooserSeen s_chooser;

// Takes the place of the dialog's modal loop: it notes what the user would see, sets the chosen
// item and returns as if OK was pressed.
INT_PTR PickInChooser(CDialog& dialog)
{
    ++s_chooser.runs;
    EXPECT_EQ(static_cast<UINT>(CDuplicateItemsDlg::IDD), dialog.GetTemplateId());
    s_chooser.mainMinimized = IsIconic(g_mainFrame.window) != FALSE;
    s_chooser.candidates = g_gestureCandidates.GetCount();
    static_cast<CDuplicateItemsDlg&>(dialog).m_chosenItem = s_chooser.pick;
    return IDOK;
}

using GestureFrameTest = GestureFixture;

// Compares the copies made at frame creation: 37 from the settings, and no button although the
// right one was set before.
TEST_F(GestureFrameTest, TheFrameTakesTheDeadZoneFromTheSettingsAndResetsTheGesture)
{
    EXPECT_EQ(deadZoneAtStart, kDeadZoneSetting);
    EXPECT_EQ(buttonAtStart, kGestureNone);
}

// Each case makes the same 150-pixel gesture, well past the dead zone of 100, so just the
// activation flag and the state decide. The release ends the gesture before the next case.
TEST_F(GestureFrameTest, GesturesAreTrackedOnlyWhileActivatedInStateOneOrSix)
{
    struct Case {
        const char* what;
        int activated;
        int state;
        bool plays;
    } const cases[] = {
        {"active", 1, StateActive, true},
        {"deactivated", 0, StateActive, false},
        {"a configuration dialog open", 1, StateDialog, false},
        {"playing", 1, StatePlaying, false},
        {"recording", 1, StateRecording, false},
        {"paused", 1, StatePaused, false},
    };
    AddGestureItem("Back", GestureButtonRight, GestureLeft);
    for (const Case& c : cases) {
        g_calls.clear();
        frame->m_activated = c.activated;
        g_appState = c.state;
        Press(WM_RBUTTONDOWN, 500, 500);
        GlideTo(350, 500);
        Feed(WM_RBUTTONUP);
        EXPECT_EQ(Plays().size(), c.plays ? 1u : 0u) << c.what;
    }
}

TEST_F(GestureFrameTest, TwoItemsWithOneGestureAskWithTheMainWindowMinimizedThenPlayInFront)
{
    // ResetGestureHost is used to fetch the program's own chooser; the scripted functions then
    // return around it, so playing stays recorded and not real.
    const GestureHost scripted = g_gestureHost;
    ResetGestureHost();
    const auto programChooser = g_gestureHost.chooseCandidate;
    g_gestureHost = scripted;
    g_gestureHost.chooseCandidate = programChooser;
    CDialog::SetModalOverride(PickInChooser);
    // The window must be visible first, or its minimizing would prove nothing.
    frame->ShowWindow(SW_SHOWNORMAL);
    AddGestureItem("One", GestureButtonRight, GestureLeft);
    s_chooser = {};
    // Picking the second item shows that the choice counts and not the list order.
    s_chooser.pick = AddGestureItem("Two", GestureButtonRight, GestureLeft);

    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(350, 500);
    CDialog::SetModalOverride(nullptr);
    frame->ShowWindow(SW_HIDE);

    EXPECT_EQ(s_chooser.runs, 1);
    EXPECT_TRUE(s_chooser.mainMinimized);
    EXPECT_EQ(s_chooser.candidates, 2);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Two in front"});
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Foreground(1)"), 1) << "the window in front is given back";
}

}  // namespace
