#pragma once
// Decisions behind CMainFrame::SetAppState, the pause toggle and the activation switch.
//
// Plain functions over the state so the tables can be checked without a window; the frame's
// members (ui/MainFrameAppState.cpp) only carry the decisions out.

#include "res/resource.h"

#include <windows.h>

// Tray icon resources shown for the states.
enum TrayIconResource : int {
    IconTrayActive = IDI_TRAY_ACTIVE,
    IconTrayOff = IDI_TRAY_OFF,
    IconTrayBusy = IDI_TRAY_BUSY,
    IconTrayPaused = IDI_TRAY_PAUSED,
    IconTrayRecording = IDI_TRAY_RECORDING,
};

// The recording blink (the timer is the main window's, ui/Messages.h).
inline constexpr UINT kBlinkIntervalMs = 700;

inline constexpr const char* kTitleActive = "ORB Keys";
inline constexpr const char* kTitleDeactivated = "ORB Keys - Macro playback is deactivated ";
inline constexpr const char* kTitlePaused = "ORB Keys - Macro playback is paused ";

// Menu texts of the activation command (ID_FILE_DEACTIVATE, ID_TRAY_DEACTIVATE).
inline constexpr const char* kMenuTextActivate = "&Activate";
inline constexpr const char* kMenuTextDeactivate = "&Deactivate";

struct StateLook {
    bool hookOn;
    int trayIcon;
    const char* title;
    bool blinks;  // the 700 ms blink timer runs
};

// What a state shows. blinkCount is the counter before this switch (it picks the blink phase).
StateLook LookForState(int state, bool activated, int blinkCount);

struct PauseStep {
    int newState;  // -1: the state is left as it is
    bool pauseFlag;
    int savedState;
};

// One press of the pause hotkey (or the tray's pause).
PauseStep DecidePauseToggle(int state, bool pauseFlag, int savedState);

struct ActivationLook {
    bool activated;
    const char* title;
    const char* menuText;
    int trayIcon;
};

// The look after the activation switch flips from `activated`.
ActivationLook ToggledActivation(bool activated);
