// The reference program of the desktop benches: a plain Win32 program that shows a window and waits
// in its message loop, started the same way as ORB Keys (the idle bench). Given "hook", it also holds
// a low-level keyboard hook on a thread of its own that passes every key on, the least any keyboard
// utility costs the desktop (the typing bench); its window is then titled "Plain Hook".
//
//   PlainIdle.exe [hook]
#include <windows.h>

#include <cstring>

namespace {

LRESULT CALLBACK PassKey(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

DWORD WINAPI HookThread(LPVOID ready)
{
    HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, PassKey, GetModuleHandleA(nullptr), 0);
    SetEvent(static_cast<HANDLE>(ready));
    if (!hook)
        return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    UnhookWindowsHookEx(hook);
    return 0;
}

// The hook is in place once this returns true.
bool StartHookThread()
{
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!ready || !CreateThread(nullptr, 0, HookThread, ready, 0, nullptr))
        return false;
    WaitForSingleObject(ready, INFINITE);
    return true;
}

LRESULT CALLBACK PlainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const bool hook = __argc > 1 && strcmp(__argv[1], "hook") == 0;
    if (hook && !StartHookThread())
        return 1;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "OrbPlainIdle";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowA(wc.lpszClassName, hook ? "Plain Hook" : "Plain Idle", WS_OVERLAPPEDWINDOW, 100, 100,
                              600, 400, nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, SW_SHOW);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
