#pragma once
// Letting this thread's windows run while a test waits: the hook library's events, timers and posted
// messages arrive only while the test thread dispatches its messages.
#include <windows.h>

inline void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Dispatches messages for the given time (at least once).
inline void PumpFor(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    do {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
    PumpMessages();
}

// Polls a condition, dispatching messages between 10 ms waits; false when the time-out passed first.
template <typename Predicate>
bool WaitUntil(Predicate predicate, DWORD timeoutMs = 5000)
{
    DWORD start = GetTickCount();
    while (!predicate()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        PumpFor(10);
    }
    return true;
}
