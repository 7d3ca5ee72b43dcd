#pragma once
// The low-level keyboard hook: keeps the library's own key-state array and sends each key press
// (and, while recording, each release) to the main window; a nonzero reply swallows the key. A reply
// that does not come within g_hook.replyTimeout lets the key pass: the system would drop a hook that
// keeps it waiting longer.

#include <windows.h>

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
void ResetKeyState();
