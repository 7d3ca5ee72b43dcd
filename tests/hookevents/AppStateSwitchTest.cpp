/*
 * Checks the decisions behind a change of program state by calling them with plain values and
 * judging the returned structs, with no window, tray icon or hook involved. LookForState turns
 * state, activation and blink count into hook switch, icon and title. DecidePauseToggle works from
 * the current state, the pause flag and the state saved by an earlier pause, so a pause's
 * savedState has to be handed to the later resume. ToggledActivation gives the look after the
 * activation is flipped.
 */
#include "platform/AppState.h"
#include "engine/AppStateSwitch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LookCase {
    // The first three fields go into LookForState, the rest is the look expected back.
    int state;
    bool activated;
    int blinkCount;
    // Follows the state alone: off when paused, busy or in a dialog, and the same whether
    // activated or not.
    bool hookOn;
    int icon;
    std::string title;
    // Tells whether the state blinks at all, not which phase is showing: activated recording has
    // true at count 0 (icon 629) and at count 1 (icon 131). Deactivated recording does not blink.
    bool blinks;
};

TEST(AppStateSwitch, EachStateActivatedOrNotGivesHookIconAndTitle)
{
    const LookCase cases[] = {
        {StateActive, true, 0, true, 131, "ORB Keys", false},
        {StatePlaying, true, 0, true, 607, "ORB Keys - Macro playback is deactivated ", false},
        {StateQuickList, true, 0, true, 607, "ORB Keys - Macro playback is deactivated ", false},
        {StateRecording, true, 0, true, 629, "ORB Keys - Macro playback is deactivated ", true},
        {StateRecording, true, 1, true, 131, "ORB Keys - Macro playback is deactivated ", true},
        {StatePaused, true, 0, false, 622, "ORB Keys - Macro playback is paused ", false},
        {StateBusy, true, 0, false, 152, "ORB Keys - Macro playback is deactivated ", false},
        {StateDialog, true, 0, false, 152, "ORB Keys - Macro playback is deactivated ", false},
        // Deactivated: icon 152 everywhere, title by state, hook as when activated.
        {StateActive, false, 0, true, 152, "ORB Keys", false},
        {StatePlaying, false, 0, true, 152, "ORB Keys - Macro playback is deactivated ", false},
        {StateQuickList, false, 0, true, 152, "ORB Keys - Macro playback is deactivated ", false},
        {StateRecording, false, 0, true, 152, "ORB Keys - Macro playback is deactivated ", false},
        {StatePaused, false, 0, false, 152, "ORB Keys - Macro playback is paused ", false},
        {StateBusy, false, 0, false, 152, "ORB Keys - Macro playback is deactivated ", false},
        {StateDialog, false, 0, false, 152, "ORB Keys - Macro playback is deactivated ", false},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " activated " << c.activated
                                        << " blink " << c.blinkCount);
        StateLook look = LookForState(c.state, c.activated, c.blinkCount);
        EXPECT_EQ(look.hookOn, c.hookOn);
        EXPECT_EQ(look.trayIcon, c.icon);
        // Made a std::string so that the characters are compared, including the blank that ends
        // the longer titles.
        EXPECT_EQ(std::string(look.title), c.title);
        EXPECT_EQ(look.blinks, c.blinks);
    }
}

// Goes there and back: StatePlaying gives StatePaused with StatePlaying saved, and feeding that
// saved state in with the flag set gives StatePlaying again.
TEST(AppStateSwitch, PauseTogglePausesAndResumesTheSavedState)
{
    PauseStep pause = DecidePauseToggle(StatePlaying, false, StateActive);
    EXPECT_EQ(pause.newState, StatePaused);
    EXPECT_TRUE(pause.pauseFlag);
    EXPECT_EQ(pause.savedState, StatePlaying);

    PauseStep resume = DecidePauseToggle(StatePaused, true, pause.savedState);
    EXPECT_EQ(resume.newState, StatePlaying);
    EXPECT_FALSE(resume.pauseFlag);
}

TEST(AppStateSwitch, PauseToggleInStateActiveChangesNoState)
{
    PauseStep idle = DecidePauseToggle(StateActive, false, StateActive);
    // -1 stands for no change of state, so a caller has to test for it before switching.
    EXPECT_EQ(idle.newState, -1);
    EXPECT_FALSE(idle.pauseFlag);

    // A pause flag left over (the pause was ended by a halt) is dropped, the state stays 1.
    PauseStep stale = DecidePauseToggle(StateActive, true, StatePlaying);
    EXPECT_EQ(stale.newState, -1);
    EXPECT_FALSE(stale.pauseFlag);
}

// A set flag is not enough to resume, the current state must still be StatePaused. The flag is
// dropped all the same, or the next toggle during a playback would be taken for a resume.
TEST(AppStateSwitch, ResumeOutsideThePausedStateOnlyClearsTheFlag)
{
    // Paused during a playback, then a configuration dialog took over: resuming must not
    // throw the program back into state 4.
    PauseStep step = DecidePauseToggle(StateDialog, true, StatePlaying);
    EXPECT_EQ(step.newState, -1);
    EXPECT_FALSE(step.pauseFlag);
}

TEST(AppStateSwitch, ActivationToggleFlipsTitleMenuTextAndIcon)
{
    // The argument is the activation before the toggle, so true asks for the deactivated look. The
    // menu text names what the next choice will do, hence "&Activate" while off.
    ActivationLook off = ToggledActivation(true);
    EXPECT_FALSE(off.activated);
    // This differs from the table above, where a deactivated StateActive keeps the plain "ORB
    // Keys": the toggle's title depends on the activation alone.
    EXPECT_STREQ(off.title, "ORB Keys - Macro playback is deactivated ");
    EXPECT_STREQ(off.menuText, "&Activate");
    EXPECT_EQ(off.trayIcon, 152);

    ActivationLook on = ToggledActivation(false);
    EXPECT_TRUE(on.activated);
    EXPECT_STREQ(on.title, "ORB Keys");
    EXPECT_STREQ(on.menuText, "&Deactivate");
    EXPECT_EQ(on.trayIcon, 131);
}

}  // namespace
