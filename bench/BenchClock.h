// What every bench shares: a clock in seconds and a message box that answers OK silently.
#pragma once

#include <windows.h>

namespace bench {

inline double Seconds()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline int SilentBox(HWND, const char*, const char*, UINT)
{
    return IDOK;
}

} // namespace bench
