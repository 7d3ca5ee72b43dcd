#pragma once
// Giving the keyboard back to the user's window once a window of ours that took it has closed.

#include <windows.h>

// Brings `window` to the front so that the keys typed next reach it again, and waits (a bounded
// time) until its thread has taken the activation (WaitForActivationHandled): the keys a playback
// sends next must find its focus.
void HandFocusBack(HWND window);

// Waits, pumping, until the thread of `window` has it (or the top-level window it is part of)
// active with a focus, and then until that thread is done with what it was handling; a bounded
// time. Under Wine the foreground moves at once and the window's thread takes its activation from
// its queue later: keys sent before that reach no window, or one that selects its text on
// activation and types over it.
void WaitForActivationHandled(HWND window);

// Brings our own `window` to the front with the keyboard. Under Wine the window asks the X server
// for the focus with the time of the last message its thread took from its queue; a thread that took
// none since the user's window got the focus (a playback thread, a thread held in a hook message)
// asks with an older time, the X server ignores the request, and the keys typed next go elsewhere.
// The thread first takes a message of its own, which gives it the current time.
void TakeForeground(HWND window);

// Gives the calling thread a current message time (see TakeForeground); `window` is one of its own.
void RefreshMessageTime(HWND window);

// The same, while our window `closing` still holds the keyboard, right before it closes or hides:
// after the close it may be too late (see the .cpp). HandFocusBack still follows the close.
void HandFocusBackBeforeClose(HWND window, HWND closing);
