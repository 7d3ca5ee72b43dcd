#pragma once
// The low-level keyboard hook: keeps the library's own key-state array and sends each key press
// (and, while recording, each release) to the main window; a nonzero reply swallows the key.

#include <windows.h>

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
void ResetKeyState();

// How long the main window may take to answer a key before the key passes anyway. Below the
// system's own low-level hook time-out, so the answer still counts.
constexpr UINT kKeyReplyTimeout = 1000;
