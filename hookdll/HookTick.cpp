#include "hookdll/HookTick.h"

#include "hookdll/HookTimings.h"
#include "hookdll/HookWatchdog.h"
#include "hookdll/WindowEvents.h"

namespace {

// Hook thread only.
UINT_PTR s_timer;
bool s_windowPoll;
DWORD s_lastCheck;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_windowPoll)
        PollWindows();
    const DWORD now = GetTickCount();
    // Timers come a little early or late: a check is due once most of its interval went by.
    if (now - s_lastCheck >= kHookWatchdogInterval - kWindowPollInterval / 2) {
        s_lastCheck = now;
        CheckHooks();
    }
}

} // namespace

void StartHookTick(bool (*reinstall)())
{
    StartHookWatchdog(reinstall);
    s_windowPoll = WindowPollNeeded();
    s_lastCheck = GetTickCount();
    s_timer = SetTimer(nullptr, 0, HookTickInterval(s_windowPoll), Tick);
}

void StopHookTick()
{
    if (s_timer)
        KillTimer(nullptr, s_timer);
    s_timer = 0;
}
