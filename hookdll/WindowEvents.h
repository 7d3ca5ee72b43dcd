#pragma once
// Window events for "OrbShellEvent": top-level windows created, destroyed and activated, from
// WinEvent hooks, plus a light poll where the platform does not deliver the last two (Wine).

#include <windows.h>

bool StartWindowEvents();  // on the hook thread
void StopWindowEvents();

// How often the poll looks at the foreground window and the windows seen so far.
constexpr UINT kWindowPollInterval = 150;
