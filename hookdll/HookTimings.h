#pragma once
// The hook library's decisions about time, as plain functions: how long a low-level hook may wait
// for the main window, and whether the system has dropped the hooks.
//
// Windows gives a low-level hook a time limit (LowLevelHooksTimeout under HKCU\Control Panel\Desktop)
// and silently removes a hook that overruns it about ten times: no error, no more events. A hook
// must therefore decide well inside the limit, and the library must notice when it was removed
// anyway and install it again.

#include <windows.h>

// The system's limit when LowLevelHooksTimeout is absent (Windows 7 and later), and the most any
// value gives (Windows 10 1709 and later ignore more).
constexpr DWORD kDefaultSystemHookLimit = 300;
constexpr DWORD kMaxSystemHookLimit = 1000;

// How often the hook thread checks that its hooks still see the input the system takes.
constexpr UINT kHookWatchdogInterval = 1000;

// The hook thread's one timer: the watchdog's check, and where the platform does not deliver
// window ends and activations (Wine), the window poll. The poll runs every kWindowPollInterval
// while the user is at the input or the program is busy (a playback runs, and a <waitfor> on a
// window wants it then; or a window of the program that takes keys is up, such as a QuickList,
// whose focus under Wine depends on it); after kHookIdleAfter without either, the thread wakes
// once a second only. The first input after such a stretch reports a changed foreground at once,
// before the hooks deliver it, so an activation that came meanwhile still reaches the program
// ahead of the key typed into the new window.
constexpr UINT kWindowPollInterval = 150;
constexpr DWORD kHookIdleAfter = 2000;

// How long the hook trusts its last answer to "is a window of the program in front?" while keys
// come in a burst.
constexpr DWORD kFrontWindowFresh = 30;

constexpr UINT HookTickInterval(bool windowPoll, DWORD sinceInput, bool programBusy)
{
    if (!windowPoll)
        return kHookWatchdogInterval;
    return programBusy || sinceInput < kHookIdleAfter ? kWindowPollInterval : kHookWatchdogInterval;
}

// The limit the system applies, from the registry value (present: whether it exists).
constexpr DWORD SystemHookLimit(bool present, DWORD value)
{
    if (!present || value == 0)
        return kDefaultSystemHookLimit;
    return value < kMaxSystemHookLimit ? value : kMaxSystemHookLimit;
}

// How long a hook waits for the main window's reply: two thirds of the limit, so that the event is
// decided (or passed) with time to spare even when the hook thread was slow to be scheduled.
constexpr DWORD HookReplyTimeout(DWORD systemLimit)
{
    DWORD timeout = systemLimit * 2 / 3;
    return timeout > 0 ? timeout : 1;
}

// How long an event waits for the main window once the window let an earlier reply go past its
// time (a macro's synchronous call holds its thread, say): until it answers in time again, each
// event waits this long at most, so keys typed meanwhile do not each spend the whole reply time in
// the hook, one after the other, and arrive late in the application in front.
constexpr DWORD kLateWindowReplyWait = 20;

constexpr DWORD HookReplyWait(bool mainWindowLate, DWORD replyTimeout)
{
    return mainWindowLate && replyTimeout > kLateWindowReplyWait ? kLateWindowReplyWait : replyTimeout;
}

// True when the system took input that the hooks never saw: its last input (GetLastInputInfo,
// ticks) came later than the last event a hook saw by more than the system's limit, and at least
// that long ago. Every event reaches the hooks within the limit, or the system stops waiting for
// them; the hooks note an event when it reaches them, and the system its input time only after the
// hooks answered, which the reply wait (less than the limit) bounds. Tick counts wrap after 49
// days, hence the differences.
constexpr bool HookMissedInput(DWORD now, DWORD lastInput, DWORD lastSeen, DWORD systemLimit)
{
    auto after = [](DWORD later, DWORD earlier) { return static_cast<LONG>(later - earlier); };
    return after(lastInput, lastSeen) > static_cast<LONG>(systemLimit) &&
           after(now, lastInput) >= static_cast<LONG>(systemLimit);
}
