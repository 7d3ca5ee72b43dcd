#pragma once
// The hook thread's one timer (HookTickInterval): the window poll where it is needed and the
// watchdog's check, fast while the user is at the input or the program is busy (playing, or in a
// state that takes every key), once a second else.

#include <windows.h>

// On the hook thread, after the window events and the input hooks started.
void StartHookTick(bool (*reinstall)());
void StopHookTick();
// The input hooks call it for the user's input: after an idle stretch a foreground window that
// changed meanwhile is reported at once, ahead of the input, and the timer goes fast again.
void WakeHookTick();
