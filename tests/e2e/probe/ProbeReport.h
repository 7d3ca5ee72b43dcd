#pragma once
// What the probes that read ORB Keys from outside have in common: finding the program's main
// window, rectangles written as "left top right bottom", and the report file.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

// The main window of ORB Keys (by its window class), or null while the program is not running.
inline HWND FindOrbKeysMainWindow()
{
    HWND main = nullptr;
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            char cls[32] = "";
            GetClassNameA(window, cls, sizeof(cls));
            if (strcmp(cls, "OrbFrame130") != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(lParam) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&main));
    return main;
}

inline std::string RectText(const RECT& r)
{
    char text[64];
    snprintf(text, sizeof(text), "%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
    return text;
}

// A rectangle of `window`'s client area in screen coordinates.
inline std::string ScreenRect(HWND window, RECT r)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return RectText(r);
}

// The report written to `path`; the probe's exit code: 0 when written, 1 when not.
inline int WriteReport(const char* path, const std::string& report)
{
    FILE* file = fopen(path, "wb");
    if (!file)
        return 1;
    fwrite(report.data(), 1, report.size(), file);
    fclose(file);
    return 0;
}
