/*
 * Confirms that a window's thread has taken its keys by sending a marker key behind them and
 * polling a named event, while a scoped object holds the event and the watch.
 */
#include "engine/KeysTaken.h"

#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "hookdll/HookProtocol.h"
#include "platform/AppState.h"
#include "platform/Seams.h"

namespace {

constexpr int kPollMs = 5;

// Watching() being true implies a valid event handle, so Taken() may be called only after that
// check.
class KeysTakenWatch {
public:
    explicit KeysTakenWatch(DWORD thread)
        : m_taken(CreateEventA(nullptr, TRUE, FALSE, ORB_KEYS_TAKEN_EVENT))
    {
        if (!m_taken)
            return;
        ResetEvent(m_taken);  // a watch that timed out may have left it set late
        m_watching = WatchKeysTaken(thread) != 0;
    }
    ~KeysTakenWatch()
    {
        if (m_watching)
            EndKeysTakenWatch();
        if (m_taken)
            CloseHandle(m_taken);
    }
    bool Watching() const { return m_watching; }
    bool Taken() const { return WaitForSingleObject(m_taken, 0) == WAIT_OBJECT_0; }

private:
    HANDLE m_taken;
    bool m_watching = false;
};

} // namespace

bool WaitForKeysTaken(HWND window)
{
    DWORD thread = window && IsWindow(window) ? GetWindowThreadProcessId(window, nullptr) : 0;
    if (!thread)
        return false;
    // The watch must start before the marker is sent, or the thread could take the marker
    // unnoticed.
    KeysTakenWatch watch(thread);
    if (!watch.Watching())
        return false;
    SendKeyEvent(kKeysTakenMarkerKey, 0);
    SendKeyEvent(kKeysTakenMarkerKey, KEYEVENTF_KEYUP);
    DWORD start = g_clock.tickCount();
    while (!watch.Taken()) {
        // Unsigned subtraction survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        if (!IsWindow(window) || CurrentAppState() == StateActive || g_clock.tickCount() - start >= kKeysTakenTimeout)
            return false;
        WaitWithPump(kPollMs);
    }
    return true;
}
