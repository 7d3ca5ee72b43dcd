/*
 * Runs the window poll and the hook check from one timer of the hook thread, choosing its interval
 * anew after each tick. Recent input or a busy program keeps a needed poll fast, and WakeHookTick
 * ends an idle stretch early. The timer has no window, so its ticks come through that thread's
 * message loop.
 */
#include "hookdll/HookTick.h"

#include "hookdll/HookState.h"
#include "hookdll/HookTimings.h"
#include "hookdll/HookWatchdog.h"
#include "hookdll/WindowEvents.h"

namespace {

// Hook thread only.
UINT_PTR s_timer;
UINT s_interval;
bool s_windowPoll;
DWORD s_lastCheck;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

void Arm(UINT interval)
{
    if (s_timer && interval == s_interval)
        return;
    if (s_timer)
        KillTimer(nullptr, s_timer);
    s_interval = interval;
    s_timer = SetTimer(nullptr, 0, interval, OnTimer);
}

void Tick()
{
    if (s_windowPoll)
        PollWindows();
    // The threshold is 1000 - 75 = 925 ms: with ticks 150 ms apart, the sixth (900) is too early
    // and the seventh (1050) checks.
    const DWORD now = GetTickCount();
    // Timers come a little early or late: a check is due once most of its interval went by.
    if (now - s_lastCheck >= kHookWatchdogInterval - kWindowPollInterval / 2) {
        s_lastCheck = now;
        CheckHooks();
    }
    const bool busy = g_hook.expanding != 0 || g_hook.waitEveryKey != 0;
    Arm(HookTickInterval(s_windowPoll, GetTickCount() - g_hook.lastSeenTick, busy));
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    Tick();
}

} // namespace

void StartHookTick(bool (*reinstall)())
{
    StartHookWatchdog(reinstall);
    s_windowPoll = WindowPollNeeded();
    s_lastCheck = GetTickCount();
    s_timer = 0;
    Arm(HookTickInterval(s_windowPoll, 0, false));
}

void StopHookTick()
{
    if (s_timer)
        KillTimer(nullptr, s_timer);
    s_timer = 0;
}

void WakeHookTick()
{
    if (!s_timer || !s_windowPoll || s_interval == kWindowPollInterval)
        return;
    ReportForegroundChange();
    Arm(kWindowPollInterval);
}
