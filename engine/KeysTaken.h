#pragma once
// Waiting until the keys a playback sent have reached the window they were meant for.

#include <windows.h>

// How long WaitForKeysTaken waits at most: a window busy with a long macro takes its keys slowly.
constexpr DWORD kKeysTakenTimeout = 10000;

// Sends the marker key (HookProtocol.h) behind the keys already sent and waits, pumping, until the
// thread of `window` has taken it from its queue, so that the foreground can move on without
// taking the rest of the keys with it: a key still queued when another window comes to the front
// no longer reaches `window`. Returns false at once, without sending anything, when the thread
// cannot be watched; false also when the window is gone, a halt came or kKeysTakenTimeout passed.
bool WaitForKeysTaken(HWND window);
