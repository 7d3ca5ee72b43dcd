#pragma once
// The program-wide busy switch: what the engine is doing right now.
//
// Every trigger (text and key shortcuts, gestures, scheduled tasks) fires only in StateActive.
// The value changes through CMainFrame::SetAppState only (start-up and <exitmacro> write it
// directly once), so the hook switch, tray icon and title always follow it.

#include <windows.h>

#include <atomic>

enum AppState : int {
    StateBusy = 0,       // recording set-up and stop; hook off
    StateActive = 1,     // idle: shortcuts matched, gestures tracked, scheduler runs
    StateDialog = 3,     // a configuration window is open; hook off
    StatePlaying = 4,    // a triggered macro plays; only the halt key is acted on
    StateRecording = 5,  // the recorder gets the events; the tray icon blinks
    StateQuickList = 6,  // a QuickList popup is open; gestures tracked, keys not matched
    StatePaused = 7,     // paused by the hotkey or the tray; hook off; the player waits
};

// Atomic because an item playing on its own thread reads the state (and <exitmacro> there writes it).
extern std::atomic<int> g_appState;
// The state a pause returns to.
extern std::atomic<int> g_savedAppState;

// The recording blink: id of the running timer (0 when none) and the blink counter.
// Touched on the user-interface thread only.
extern UINT_PTR g_blinkTimer;
extern int g_blinkCount;
