// The thread of an item whose separate-process flag is set. The application stays in state 4 for
// as long as it plays, so no other playback can start meanwhile; its end is posted back to the
// thread that started it (the user-interface thread), which waits, sets state 1 and ends the
// expanding mode there.
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"

#include <objbase.h>

namespace {

constexpr int kAfterPlaybackPause = 100;
const char kNotifierClass[] = "OrbPlaybackThreadEnd";

std::atomic<bool> s_threadRunning{false};
// Receives the end of the playback thread; a message-only window of the starting thread, so the
// hand-over needs nothing of the main window's own procedure.
thread_local HWND t_notifier;
std::atomic<HWND> s_endNotifier{nullptr};

LRESULT CALLBACK NotifierProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PLAYBACK_THREAD_ENDED) {
        OnPlaybackThreadEnded();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND NotifierOfThisThread()
{
    if (t_notifier && IsWindow(t_notifier))
        return t_notifier;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = NotifierProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kNotifierClass;
    RegisterClassA(&wc);  // fails harmlessly once the class exists
    t_notifier = CreateWindowA(kNotifierClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    return t_notifier;
}

} // namespace

bool StartPlayMacroThread(CItem* item)
{
    if (s_threadRunning.exchange(true))
        return false;
    s_endNotifier = NotifierOfThisThread();
    HANDLE thread = CreateThread(nullptr, 0, PlayMacroThreadProc, item, 0, nullptr);
    if (!thread) {
        s_threadRunning = false;
        return false;
    }
    CloseHandle(thread);
    return true;
}

DWORD WINAPI PlayMacroThreadProc(LPVOID item)
{
    // The tags that open documents and links use the shell, which wants COM on the calling thread.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    try {
        PlayMacro(static_cast<CItem*>(item), 0, nullptr);
    } catch (...) {
        // An error the player does not handle ends this playback, not the program.
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    HWND notifier = s_endNotifier;
    if (!notifier || !PostMessageA(notifier, WM_PLAYBACK_THREAD_ENDED, 0, 0))
        OnPlaybackThreadEnded();
    return 0;
}

void OnPlaybackThreadEnded()
{
    WaitWithPump(kAfterPlaybackPause);
    ChangeAppState(StateActive);
    SetDllExpanding(0);
    s_threadRunning = false;
}

bool IsPlaybackThreadRunning()
{
    return s_threadRunning;
}
