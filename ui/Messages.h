#pragma once
// The program's private window messages and timer ids: one name each, used by the window that
// handles them and by whoever sends them (dialogs include this, never ui/MainFrame.h).

#include <windows.h>

// ---- Messages of the main window ----
constexpr UINT WM_TRAY_NOTIFY = 0x501;        // tray icon callback
constexpr UINT WM_DROPPED_FILE = 0x502;       // a dropped file for the item list view
constexpr UINT WM_SECOND_INSTANCE = 0x503;    // a second start handed its command line over
constexpr UINT WM_PROEP_ASK_SAVE = 0x504;
constexpr UINT WM_PROEP_CHECK_MODIFIED = 0x505;
constexpr UINT WM_PROEP_SAVE_PROPERTIES = 0x50F;
// SetAppState from a thread other than the window's arrives as this posted message (wParam: state).
constexpr UINT WM_SET_APP_STATE = WM_APP + 0x51;
// Posted to itself when the document windows changed, so the tabs are rebuilt after the change
// is complete (a closing window is still listed while it closes).
constexpr UINT WM_REFRESH_DOCUMENT_TABS = WM_APP + 0x60;
// Command line and second start: posted to itself when the state is back to idle, so hand-overs
// held meanwhile run after the message that ended the playback.
constexpr UINT WM_RUN_HELD_HAND_OVERS = WM_APP + 0x70;

// Posted to itself by the matcher when a hit came inside the thread's own reading of input (a
// window of ours in front): the chooser and the playback run once that read is over.
constexpr UINT WM_DISPATCH_DEFERRED_HITS = WM_APP + 0x71;
// The same for a program hotkey (wParam: its ProgramHotkey): most of them open a dialog.
constexpr UINT WM_RUN_PROGRAM_HOTKEY = WM_APP + 0x72;
// The same for the halt's message box (wParam: the window that was in front), the recording's stop
// (wParam: the stop key) and the recorder's pause window.
constexpr UINT WM_SHOW_HALT_MESSAGE = WM_APP + 0x73;
constexpr UINT WM_STOP_RECORDING = WM_APP + 0x74;
constexpr UINT WM_RECORD_PAUSE_KEY = WM_APP + 0x75;

// ---- Timers of the main window ----
constexpr UINT_PTR kSchedulerTimerId = 8;     // every 1000 ms: the scheduler tick
constexpr UINT_PTR kBlinkTimerId = 222;       // the tray icon's blink while recording
constexpr UINT_PTR kHeldLookTimerId = 223;    // once: the look of a playback that is still going on
