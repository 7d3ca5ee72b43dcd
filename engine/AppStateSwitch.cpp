#include "engine/AppStateSwitch.h"

#include "platform/AppState.h"

namespace {

// The hook stays on in the states that act on events, also while playback is deactivated: the
// activation hotkey and Ctrl+Break need its key events, and the matcher and the mouse handler
// ignore everything else while deactivated.
bool HookOnIn(int state)
{
    return state == StateActive || state == StatePlaying || state == StateRecording ||
           state == StateQuickList;
}

const char* TitleFor(int state)
{
    if (state == StateActive)
        return kTitleActive;
    if (state == StatePaused)
        return kTitlePaused;
    return kTitleDeactivated;
}

int ActivatedIconFor(int state, int blinkCount)
{
    switch (state) {
    case StateActive:
        return IconTrayActive;
    case StatePlaying:
    case StateQuickList:
        return IconTrayBusy;
    case StateRecording:
        return blinkCount % 2 ? IconTrayActive : IconTrayRecording;
    case StatePaused:
        return IconTrayPaused;
    default:
        return IconTrayOff;
    }
}

}  // namespace

StateLook LookForState(int state, bool activated, int blinkCount)
{
    StateLook look{HookOnIn(state), IconTrayOff, TitleFor(state), false};
    if (!activated)
        return look;
    look.trayIcon = ActivatedIconFor(state, blinkCount);
    look.blinks = state == StateRecording;
    return look;
}

PauseStep DecidePauseToggle(int state, bool pauseFlag, int savedState)
{
    // In state 1 there is nothing to pause; a flag left over from a pause that something else
    // ended is dropped so the next pause starts afresh.
    if (state == StateActive)
        return {-1, false, savedState};
    if (!pauseFlag)
        return {StatePaused, true, state};
    // Resume only what is still paused: a halt or <exitmacro> during the pause already moved on.
    return {state == StatePaused ? savedState : -1, false, savedState};
}

ActivationLook ToggledActivation(bool activated)
{
    if (activated)
        return {false, kTitleDeactivated, kMenuTextActivate, IconTrayOff};
    return {true, kTitleActive, kMenuTextDeactivate, IconTrayActive};
}
