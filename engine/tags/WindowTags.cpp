// Window tags: <actwin>, <winmove>, <winresize>, <winstate>, <winclose> and the four show tags of
// the foreground window.
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "engine/WindowMatch.h"
#include "engine/tags/WindowActivation.h"
#include "engine/tags/WindowTagArgs.h"
#include "engine/tags/WindowTagRules.h"

namespace {

constexpr int kTitleSize = 300;
constexpr int kWordSize = 100;

// ("title", match, first, second): the arguments of <winmove> and <winresize>.
struct WindowAndPair {
    char title[kTitleSize];
    int match;
    int first;
    int second;
};

// Reads every argument before a window is looked for, so a syntax error throws without anything
// having been moved or resized.
WindowAndPair ParseWindowAndPair(const char* text, int& position)
{
    WindowAndPair args;
    RequireOpenParen(text, position);
    ParseQuotedString(text, position, args.title, sizeof(args.title));
    ParseComma(text, position);
    args.match = ParseNumber(text, position);
    ParseComma(text, position);
    args.first = ParseNumber(text, position);
    ParseComma(text, position);
    args.second = ParseNumber(text, position);
    RequireCloseParen(text, position);
    return args;
}

// A window that is not visible stays so: the normal rectangle is changed in its placement only.
void ApplyNormalRect(HWND window, WINDOWPLACEMENT placement, const RECT& normalRect)
{
    placement.rcNormalPosition = normalRect;
    // The placement of a hidden window can carry a command that would show it; SW_HIDE makes sure
    // that only the rectangle changes.
    placement.showCmd = SW_HIDE;
    SetWindowPlacement(window, &placement);
}

// Moves or sizes the window's restored rectangle and keeps its show state: a maximised or
// minimised window is restored for the move and returns to its state with the new normal rectangle.
template <typename Change>
void ChangeNormalRect(HWND window, Change change)
{
    // The placement has to be saved before the window is restored below, since its showCmd is the
    // state to return to.
    WINDOWPLACEMENT saved = {};
    saved.length = sizeof(saved);
    GetWindowPlacement(window, &saved);
    if (!IsWindowVisible(window)) {
        RECT normal = saved.rcNormalPosition;
        // True tells the callback that this rectangle is in work-area coordinates; the one from
        // GetWindowRect further down is in screen coordinates.
        change(normal, true);
        ApplyNormalRect(window, saved, normal);
        return;
    }
    // A maximised or minimised window would report its present rectangle, not the restored one.
    // This call is synchronous, unlike the ShowWindowAsync used elsewhere, because the rectangle
    // is read right after it.
    ShowWindow(window, SW_SHOWNORMAL);
    RECT rect;
    GetWindowRect(window, &rect);
    change(rect, false);
    MoveWindow(window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    // Reading the placement again lets Windows convert the new position to work-area coordinates.
    // That rectangle then goes into the saved placement, whose old showCmd maximises or minimises
    // the window again.
    WINDOWPLACEMENT moved = {};
    moved.length = sizeof(moved);
    GetWindowPlacement(window, &moved);
    saved.rcNormalPosition = moved.rcNormalPosition;
    SetWindowPlacement(window, &saved);
}

// Placement rectangles are in work-area coordinates, the tags' corners in screen coordinates.
POINT WorkAreaOrigin(HWND window)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info))
        return {0, 0};
    // With a taskbar 40 pixels high at the top of the monitor this gives (0, 40); with one at the
    // bottom it gives (0, 0).
    return {info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
}

void MoveCorner(HWND window, int x, int y)
{
    POINT origin = WorkAreaOrigin(window);
    ChangeNormalRect(window, [&](RECT& rect, bool workArea) {
        // For that taskbar, a hidden window sent to y = 100 gets 60 in its placement, which is 100
        // on the screen. A visible window takes 100 as it is.
        int left = workArea ? x - origin.x : x;
        int top = workArea ? y - origin.y : y;
        // Shifting by the difference moves the corner to its target and keeps width and height.
        OffsetRect(&rect, left - rect.left, top - rect.top);
    });
}

void Resize(HWND window, int width, int height)
{
    ChangeNormalRect(window, [&](RECT& rect, bool) {
        // The top left corner stays in place. A size is the same in both coordinate systems, so
        // the flag is not needed here.
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    });
}

void ApplyWinState(HWND window, WinStateAction action)
{
    // Has to be read before the state changes, because maximising or restoring activates the
    // window and so replaces the one in front.
    HWND front = g_input.getForegroundWindow();
    switch (action) {
    case WinStateAction::Minimize:
        ShowWindowAsync(window, SW_MINIMIZE);
        return;
    case WinStateAction::Maximize:
    case WinStateAction::Restore:
        ShowWindow(window, action == WinStateAction::Maximize ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        // The window gets a moment to finish its change and activation before the focus goes back
        // to the earlier one.
        WaitWithPump(50);
        if (front)
            g_input.setForegroundWindow(front);
        return;
    case WinStateAction::AlwaysOnTop:
    case WinStateAction::NotAlwaysOnTop:
        // SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless: only the stacking order
        // changes, and SWP_NOACTIVATE leaves the focus alone.
        SetWindowPos(window, action == WinStateAction::AlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_ASYNCWINDOWPOS | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        return;
    case WinStateAction::None:
        return;
    }
}

// Does nothing when no window is in front. The request is asynchronous, so a busy window does not
// hold up the macro.
void ShowForegroundWindow(int command)
{
    HWND front = g_input.getForegroundWindow();
    if (front)
        ShowWindowAsync(front, command);
}

} // namespace

void ExecActWin(const char* text, int& position, char*, int& outputLength, int)
{
    char title[kTitleSize];
    char shortcut[kWordSize];
    RequireOpenParen(text, position);
    ParseQuotedString(text, position, title, sizeof(title));
    ParseComma(text, position);
    int match = ParseNumber(text, position);
    ParseComma(text, position);
    int show = ParseNumber(text, position);
    ParseComma(text, position);
    ParseQuotedString(text, position, shortcut, sizeof(shortcut));
    RequireCloseParen(text, position);
    // The tag produces no text of its own; an outputLength of -1 passes on that the macro must not
    // continue.
    if (!ActivateWindowOrFallBack(title, match, show, shortcut))
        outputLength = -1;
}

void ExecWinMove(const char* text, int& position, char*, int&, int)
{
    WindowAndPair args = ParseWindowAndPair(text, position);
    if (HWND window = FindWindowByTitle(args.title, args.match))
        MoveCorner(window, args.first, args.second);
    // The pause comes whether or not a window was found, so the macro's timing does not depend on
    // the match.
    WaitWithPump(200);
}

void ExecWinResize(const char* text, int& position, char*, int&, int)
{
    WindowAndPair args = ParseWindowAndPair(text, position);
    if (HWND window = FindWindowByTitle(args.title, args.match))
        Resize(window, args.first, args.second);
    WaitWithPump(50);
}

void ExecWinState(const char* text, int& position, char*, int&, int)
{
    char title[kTitleSize];
    char word[kWordSize];
    RequireOpenParen(text, position);
    ParseQuotedString(text, position, title, sizeof(title));
    ParseComma(text, position);
    ParseQuotedString(text, position, word, sizeof(word));
    RequireCloseParen(text, position);
    WinStateAction action = WinStateFromWord(word);
    // An unknown word ends the tag before any window is searched for; the arguments have been
    // consumed by then, so position is already past them.
    if (action == WinStateAction::None)
        return;
    if (HWND window = FindWindowByTitle(title, FALSE))
        ApplyWinState(window, action);
}

void ExecWinClose(const char* text, int& position, char*, int&, int)
{
    char title[kTitleSize];
    int match = ParseTextAndNumber(text, position, title, sizeof(title));
    if (HWND window = FindWindowByTitle(title, match)) {
        WaitWithPump(20);
        // Posted and not sent: a window that answers with a question about unsaved work would
        // otherwise block the playback until the user replied.
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    WaitWithPump(50);
}

void ExecWinMin(const char*, int&, char*, int&, int)
{
    ShowForegroundWindow(SW_MINIMIZE);
}

void ExecWinMinActive(const char*, int&, char*, int&, int)
{
    // Unlike SW_MINIMIZE, which activates the next window, this command minimises without
    // activating another one.
    ShowForegroundWindow(SW_SHOWMINNOACTIVE);
}

void ExecWinMax(const char*, int&, char*, int&, int)
{
    ShowForegroundWindow(SW_SHOWMAXIMIZED);
}

void ExecWinRestore(const char*, int&, char*, int&, int)
{
    ShowForegroundWindow(SW_RESTORE);
}
