#include "engine/WindowMatch.h"

#include <cstring>
#include <string>

namespace {

constexpr int kTitleBuffer = kMaxTitlePattern + 1;

// Folds A-Z only: titles are ANSI text and the locale must not change what matches.
std::string AsciiLower(const char* text)
{
    std::string lower(text);
    for (char& ch : lower) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return lower;
}

struct TitleSearch {
    const char* pattern;
    BOOL exact;
    HWND found;
};

BOOL CALLBACK CheckTopLevelWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<TitleSearch*>(param);
    if (!MatchWindowTitle(window, search->pattern, search->exact))
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

BOOL MatchTitleText(const char* title, const char* pattern, BOOL exact)
{
    if (!pattern || !*pattern || !title)
        return FALSE;
    if (std::strlen(pattern) > static_cast<size_t>(kMaxTitlePattern))
        return FALSE;
    if (exact)
        return std::strcmp(title, pattern) == 0;
    return AsciiLower(title).find(AsciiLower(pattern)) != std::string::npos;
}

BOOL MatchWindowTitle(HWND window, const char* pattern, BOOL exact)
{
    if (!pattern || !*pattern)
        return FALSE;
    char title[kTitleBuffer] = "";
    GetWindowTextA(window, title, kTitleBuffer);
    return MatchTitleText(title, pattern, exact);
}

HWND FindWindowByTitle(const char* pattern, BOOL exact)
{
    if (!pattern || !*pattern)
        return nullptr;
    TitleSearch search = {pattern, exact, nullptr};
    EnumWindows(CheckTopLevelWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ForceForegroundWindow(HWND window)
{
    if (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) {
        ShowWindow(window, SW_SHOWMAXIMIZED);
        UpdateWindow(window);
    }
    // The system grants the foreground only to the thread that has the input; sharing the input
    // state with the foreground thread for the moment of the call makes ours that thread.
    DWORD self = GetCurrentThreadId();
    DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    bool attach = foregroundThread != 0 && foregroundThread != self;
    if (attach)
        AttachThreadInput(foregroundThread, self, TRUE);
    SetForegroundWindow(window);
    if (attach)
        AttachThreadInput(foregroundThread, self, FALSE);
    InvalidateRect(window, nullptr, TRUE);
}
