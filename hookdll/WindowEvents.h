#pragma once
// Window events for "OrbShellEvent": top-level windows created, destroyed and activated, from
// WinEvent hooks, plus a light poll where the platform does not deliver the last two (Wine); the
// hook thread's tick (HookTick.h) runs it.

#include <windows.h>

bool StartWindowEvents();  // on the hook thread
void StopWindowEvents();

bool WindowPollNeeded();
// Reports the windows seen so far that are gone, and a changed foreground window.
void PollWindows();
// The foreground part of the poll alone.
void ReportForegroundChange();
// The same with the foreground window already at hand.
void ReportForeground(HWND front);
