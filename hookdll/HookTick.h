#pragma once
// The hook thread's one timer (HookTickInterval): the window poll where it is needed and the
// watchdog's check, so the thread wakes for one timer, not two.

#include <windows.h>

// On the hook thread, after the window events and the input hooks started.
void StartHookTick(bool (*reinstall)());
void StopHookTick();
