// A reference of the typing bench: a plain Win32 program whose only work is a low-level keyboard
// hook on a thread of its own that passes every key on, as the least any keyboard utility costs
// the desktop. It shows a window (so the bench can see it is up) and installs the hook before.
#include <windows.h>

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
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!ready || !CreateThread(nullptr, 0, HookThread, ready, 0, nullptr))
        return 1;
    WaitForSingleObject(ready, INFINITE);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "OrbPlainHook";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowA(wc.lpszClassName, "Plain Hook", WS_OVERLAPPEDWINDOW, 100, 100, 600, 400, nullptr,
                              nullptr, instance, nullptr);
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
