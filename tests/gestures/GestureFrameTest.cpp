// What the main frame does with the recogniser: the dead zone taken when it is created, and which
// mouse messages reach the recogniser at all.
#include "GestureFixture.h"

namespace {

using GestureFrameTest = GestureFixture;

TEST_F(GestureFrameTest, TheFrameTakesTheDeadZoneFromTheSettingsAndResetsTheGesture)
{
    EXPECT_EQ(deadZoneAtStart, kDeadZoneSetting);
    EXPECT_EQ(buttonAtStart, kGestureNone);
}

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

}  // namespace
