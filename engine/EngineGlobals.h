#pragma once
// Program-wide run-time state of the engine: the flags that message handlers set and the player
// polls, the keyboard readings of the key-event handler and the player's own globals. The link to
// the main frame is platform/MainFrameLink.h.
//
// The flags are atomic: an item with the separate-process flag plays on a thread of its own while
// the user-interface thread's handlers set them.

#include "fw/CString.h"
#include "platform/MainFrameLink.h"

#include <windows.h>

#include <atomic>

class CItem;

// Waits of <pause> and <waitfor>, the values of g_waitState.
enum WaitState {
    WaitNone = 0,
    WaitEnter = 1,
    WaitWindowOpen = 2,
    WaitWindowClose = 3,
    WaitWindowActive = 4,
    WaitWindowInactive = 5,
    WaitKey = 6,
    WaitLeftClick = 7,
    WaitMiddleClick = 8,
    WaitRightClick = 9,
    WaitClipboardEmpty = 10,
    WaitClipboardSet = 11,
};

// Run-time control
extern std::atomic<int> g_stopFlag;      // ends the current repetition (and the playback in state 1)
extern std::atomic<int> g_pauseFlag;     // the player waits in 200 ms steps
extern std::atomic<int> g_waitState;     // WaitState of the running <pause> or <waitfor>
extern std::atomic<int> g_continueFlag;  // the wait's condition was met
extern std::atomic<int> g_cancelFlag;    // "Cancel Macro" of the pause window; cleared at playback start

// Keyboard readings of the key-event handler
extern std::atomic<int> g_altDown, g_ctrlDown, g_shiftDown;  // held at the last key event
extern std::atomic<int> g_rightAlt, g_rightCtrl;             // the last Alt/Ctrl event was the right key
extern std::atomic<int> g_capsLockOn, g_numLockOn;           // toggle states outside playback

// Player
extern std::atomic<CItem*> g_currentItem;   // the item playing (its speed scales the tag waits)
extern std::atomic<int> g_leftHeld, g_rightHeld, g_middleHeld;  // buttons held down by mouse tags
extern std::atomic<int> g_mouseSwapped;     // the system swaps the mouse buttons
extern std::atomic<HWND> g_pendingTarget;   // window chosen by the recorder for the next playback
extern std::atomic<HWND> g_lastActivatedWindow;  // window of the last <actwin>
extern std::atomic<int> g_openFailed;       // a visible <open>/<fileopen> failed
extern std::atomic<int> g_minimizeOnPlay;   // FALSE only during a scheduled run
extern std::atomic<int> g_testingShortcut;  // the shortcut test dialog is open
extern CString g_errorText;                 // text of the player's last error message
