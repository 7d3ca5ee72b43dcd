#pragma once
// The low-level mouse hook: reports button events, and pointer moves while a recording or a mouse
// gesture needs them, to the main window. Mouse events are never swallowed.

#include <windows.h>

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);
void ResetMouseState();
