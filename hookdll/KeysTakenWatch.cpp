// The watch on the thread of a window a playback typed into (HookProtocol.h: kKeysTakenMarkerKey).
// The hook procedure runs inside that window's process, where the system loads this library for it.
#include "hookdll/HookProtocol.h"
#include "hookdll/HookState.h"

namespace {

HHOOK s_watch;

constexpr LPARAM kKeyUpBit = LPARAM(1) << 31;

LRESULT CALLBACK KeysTakenProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code < 0 || wParam != kKeysTakenMarkerKey)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    if (lParam & kKeyUpBit) {
        if (HANDLE taken = OpenEventA(EVENT_MODIFY_STATE, FALSE, ORB_KEYS_TAKEN_EVENT)) {
            SetEvent(taken);
            CloseHandle(taken);
        }
    }
    return 1;  // the key is the program's; the window never sees it
}

} // namespace

extern "C" {

// Nonzero when the thread is watched; one thread at a time.
int WatchKeysTaken(DWORD thread)
{
    if (s_watch)
        UnhookWindowsHookEx(s_watch);
    s_watch = SetWindowsHookExA(WH_KEYBOARD, KeysTakenProc, g_hook.module, thread);
    return s_watch != nullptr;
}

void EndKeysTakenWatch()
{
    if (s_watch)
        UnhookWindowsHookEx(s_watch);
    s_watch = nullptr;
}

} // extern "C"
