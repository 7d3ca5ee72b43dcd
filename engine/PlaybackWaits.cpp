// The program-wide waits: hook events, timers, the pause hotkey and Ctrl+Break are handled inside
// them, because the messages of the waiting thread keep being dispatched.
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

namespace {

// Slice of the flag wait: short enough that a flag set by another thread is seen at once, long
// enough that waiting costs no processor time.
constexpr DWORD kFlagWaitSlice = 10;

} // namespace

bool PumpOneMessage()
{
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        // The message loop outside the wait must still see it.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return true;
}

namespace {

// Waits with the thread's messages dispatched; `untilStopped` ends the wait early once the playback
// is to stop.
void PumpFor(int milliseconds, bool untilStopped)
{
    if (milliseconds <= 0)
        return;
    DWORD start = g_clock.tickCount();
    while (g_clock.tickCount() - start < static_cast<DWORD>(milliseconds)) {
        if (untilStopped && (g_stopFlag || CurrentAppState() == StateActive))
            return;
        g_clock.sleep(1);
        PumpOneMessage();
    }
}

}  // namespace

void WaitWithPump(int milliseconds)
{
    PumpFor(milliseconds, false);
}

void WaitInPlayback(int milliseconds)
{
    PumpFor(milliseconds, true);
}

bool WaitForContinue(const std::atomic<int>& flag, DWORD milliseconds)
{
    if (g_waitState == WaitNone)
        return false;
    DWORD start = g_clock.tickCount();
    for (;;) {
        while (!flag && PumpOneMessage()) {
        }
        if (flag)
            break;
        DWORD elapsed = g_clock.tickCount() - start;
        if (elapsed >= milliseconds)
            break;
        DWORD left = milliseconds - elapsed;
        g_clock.waitForMessages(left < kFlagWaitSlice ? left : kFlagWaitSlice);
    }
    g_waitState = WaitNone;
    return flag != 0;
}
