// The hook thread: installs the low-level hooks and the window-event hooks and runs their message
// loop, so that the hooks never depend on the program's user-interface thread being free.
#include "hookdll/HookProtocol.h"
#include "hookdll/HookState.h"
#include "hookdll/HookTick.h"
#include "hookdll/HookWatchdog.h"
#include "hookdll/KeyboardHook.h"
#include "hookdll/MouseHook.h"
#include "hookdll/WindowEvents.h"

extern "C" void SetKeyWaitCodes(const DWORD* codes, int count);

namespace {

HANDLE s_thread;
DWORD s_threadId;

// Hook thread only. A handle stays as it is when the system drops its hook behind our back: the
// watchdog notices, and unhooking it again is harmless.
HHOOK s_keyboard, s_mouse;

// Thread message of DropKeyboardHookForTest; lParam the event to set once done.
constexpr UINT kDropKeyboardHook = WM_APP + 1;

struct StartUp {
    HANDLE ready;
    bool installed;
};

void RemoveInputHooks()
{
    if (s_mouse)
        UnhookWindowsHookEx(s_mouse);
    if (s_keyboard)
        UnhookWindowsHookEx(s_keyboard);
    s_mouse = s_keyboard = nullptr;
}

bool InstallInputHooks()
{
    s_keyboard = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHookProc, g_hook.module, 0);
    s_mouse = SetWindowsHookExA(WH_MOUSE_LL, MouseHookProc, g_hook.module, 0);
    return s_keyboard && s_mouse;
}

// The key-state array, the mouse buttons and every switch stay as they are.
bool ReinstallInputHooks()
{
    RemoveInputHooks();
    return InstallInputHooks();
}

DWORD WINAPI HookThreadProc(LPVOID parameter)
{
    auto* startUp = static_cast<StartUp*>(parameter);
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
    ResetKeyState();
    ResetMouseState();
    bool hooked = InstallInputHooks();
    bool windows = StartWindowEvents();
    startUp->installed = hooked && windows;
    bool installed = startUp->installed;
    SetEvent(startUp->ready);  // startUp is gone after this

    if (installed) {
        StartHookTick(ReinstallInputHooks);
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!msg.hwnd && msg.message == kDropKeyboardHook) {
                UnhookWindowsHookEx(s_keyboard);
                SetEvent(reinterpret_cast<HANDLE>(msg.lParam));
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        StopHookTick();
    }
    StopWindowEvents();
    RemoveInputHooks();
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
    g_hook.mainWindowLate = 0;
    // Every key waits until the program says which keys it may swallow.
    SetKeyWaitCodes(nullptr, 0);
    g_hook.waitEveryKey = 1;
    g_hook.keepTypeAhead = 0;
    ReadSystemHookLimit();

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

// For tests only: removes the keyboard hook the way the system does when it drops it, without a
// word to the rest of the library; the watchdog is to notice and put it back. Returns once the hook
// is gone. Not to be called while the hook thread waits for the caller (inside a key event).
extern "C" int DropKeyboardHookForTest()
{
    if (!s_thread)
        return 0;
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    bool dropped = PostThreadMessageA(s_threadId, kDropKeyboardHook, 0, reinterpret_cast<LPARAM>(done)) &&
                   WaitForSingleObject(done, 5000) == WAIT_OBJECT_0;
    CloseHandle(done);
    return dropped;
}
