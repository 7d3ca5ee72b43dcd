#pragma once
// A plain top-level popup window of a class of its own: the window "in front" of the simulated desktop,
// or any window a test needs to find, match or send to.
#include <windows.h>

inline HWND CreatePlainWindow(const char* className, const char* title = "target")
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    if (!GetClassInfoA(instance, className, &wc)) {
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = instance;
        wc.lpszClassName = className;
        RegisterClassA(&wc);
    }
    return CreateWindowA(className, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
}
