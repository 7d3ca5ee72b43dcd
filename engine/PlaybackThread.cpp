// The thread of an item whose separate-process flag is set. The application stays in state 4 for
// as long as it plays, so no other playback can start meanwhile; its end is handed to the main
// window, whose thread sets state 1.
#include "engine/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"

#include <objbase.h>

namespace {

std::atomic<bool> s_threadRunning{false};

constexpr int kAfterPlaybackPause = 100;

} // namespace

bool StartPlayMacroThread(CItem* item)
{
    if (s_threadRunning.exchange(true))
        return false;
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
    HWND main = g_mainFrame.window;
    if (!main || !PostMessageA(main, WM_PLAYBACK_THREAD_ENDED, 0, 0))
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
