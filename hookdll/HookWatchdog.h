#pragma once
// The watchdog of the input hooks: the system removes a low-level hook that kept it waiting too
// often, silently. On the hook thread's tick (HookTick.h) the watchdog compares the system's last
// input with the last event the hooks saw, and has them installed again when input went past them.

#include <windows.h>

// Reads LowLevelHooksTimeout into g_hook's limit and reply time-out.
void ReadSystemHookLimit();

// On the hook thread. reinstall puts both input hooks back, keeping the library's state; it
// returns false when the system refused, and the next check tries again.
void StartHookWatchdog(bool (*reinstall)());
void CheckHooks();
