// The hook thread: installs the low-level hooks and the window-event hooks and runs their message
// loop, so that the hooks never depend on the program's user-interface thread being free.
#include "hookdll/HookProtocol.h"
#include "hookdll/HookState.h"
#include "hookdll/KeyboardHook.h"
#include "hookdll/MouseHook.h"
#include "hookdll/WindowEvents.h"

namespace {

HANDLE s_thread;
DWORD s_threadId;

struct StartUp {
    HANDLE ready;
    bool installed;
};

DWORD WINAPI HookThreadProc(LPVOID parameter)
{
    auto* startUp = static_cast<StartUp*>(parameter);
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
    ResetKeyState();
    ResetMouseState();
    HHOOK keyboard = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHookProc, g_hook.module, 0);
    HHOOK mouse = SetWindowsHookExA(WH_MOUSE_LL, MouseHookProc, g_hook.module, 0);
    bool windows = StartWindowEvents();
    startUp->installed = keyboard && mouse && windows;
    bool installed = startUp->installed;
    SetEvent(startUp->ready);  // startUp is gone after this

    if (installed) {
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    StopWindowEvents();
    if (mouse)
        UnhookWindowsHookEx(mouse);
    if (keyboard)
        UnhookWindowsHookEx(keyboard);
    return 0;
}

void EndThread()
{
    PostThreadMessageA(s_threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(s_thread, 5000);
    CloseHandle(s_thread);
    s_thread = nullptr;
    s_threadId = 0;
}

} // namespace

extern "C" int InstallHook(HWND mainWindow)
{
    if (!IsWindow(mainWindow))
        return 0;
    if (s_thread)
        EndThread();
    g_hook.keybEventMessage = RegisterWindowMessageA(ORB_KEYB_EVENT_MESSAGE);
    g_hook.mouseEventMessage = RegisterWindowMessageA(ORB_MOUSE_EVENT_MESSAGE);
    g_hook.shellEventMessage = RegisterWindowMessageA(ORB_SHELL_EVENT_MESSAGE);
    g_hook.mainWindow = mainWindow;

    StartUp startUp = {CreateEventA(nullptr, TRUE, FALSE, nullptr), false};
    s_thread = CreateThread(nullptr, 0, HookThreadProc, &startUp, 0, &s_threadId);
    if (!s_thread) {
        CloseHandle(startUp.ready);
        g_hook.mainWindow = nullptr;
        return 0;
    }
    WaitForSingleObject(startUp.ready, INFINITE);
    CloseHandle(startUp.ready);
    if (!startUp.installed) {
        EndThread();
        g_hook.mainWindow = nullptr;
        return 0;
    }
    return 1;
}

extern "C" int UninstallHook()
{
    if (!s_thread)
        return 0;
    g_hook.mainWindow = nullptr;
    EndThread();
    return 1;
}
