/*
 * Turns WinEvent callbacks and polling into reports of created, destroyed and activated windows to
 * the main window. Both sources end in the same few functions, which check the list of seen
 * windows or the last foreground window first, so a change noticed by both is reported once.
 * StartWindowEvents fills these records with what already exists, without reporting it, before it
 * sets the hooks. The records have no lock, so callbacks, polls and direct reports must all run on
 * the hook thread.
 */
#include "hookdll/WindowEvents.h"

#include "hookdll/HookProtocol.h"
#include "hookdll/HookState.h"

#include <algorithm>
#include <vector>

namespace {

// Hook thread only.
HWINEVENTHOOK s_objectHook, s_foregroundHook;
std::vector<HWND> s_topLevelWindows;  // seen alive, so their end can be reported
HWND s_lastForeground;

bool IsReportedWindow(HWND window)
{
    if (!IsWindow(window) || GetAncestor(window, GA_PARENT) != GetDesktopWindow())
        return false;
    // A longer class name is cut to 15 characters, which still cannot equal "IME".
    char className[16] = "";
    GetClassNameA(window, className, sizeof(className));
    return lstrcmpiA(className, "IME") != 0;  // every thread's input-method window
}

void Deliver(int code, HWND window)
{
    HWND mainWindow = g_hook.mainWindow;
    // The callers have already updated their records, so a change that comes while reports are off
    // is dropped, not delivered later.
    if (!g_hook.enabled || !mainWindow)
        return;
    DWORD_PTR reply = 0;
    // The message carries just the window, so the code must be in the shared state before the
    // send.
    g_hook.hookCode = code;
    // The input hooks run on this thread too: while it waits here, a key waits for it, and that
    // wait counts against the system's limit of the keyboard hook.
    SendToMainWindow(g_hook.shellEventMessage, reinterpret_cast<WPARAM>(window), 0, reply);
}

void Created(HWND window)
{
    if (std::find(s_topLevelWindows.begin(), s_topLevelWindows.end(), window) != s_topLevelWindows.end())
        return;
    if (!IsReportedWindow(window))
        return;
    s_topLevelWindows.push_back(window);
    Deliver(HookShellCreated, window);
}

void Destroyed(HWND window)
{
    auto seen = std::find(s_topLevelWindows.begin(), s_topLevelWindows.end(), window);
    if (seen == s_topLevelWindows.end())
        return;
    s_topLevelWindows.erase(seen);
    Deliver(HookShellDestroyed, window);
}

void Activated(HWND window)
{
    // A moment with no foreground window leaves the record alone: going from A to none and back to
    // A reports nothing.
    if (!window || window == s_lastForeground)
        return;
    s_lastForeground = window;
    Deliver(HookShellActivated, window);
}

void CALLBACK WinEventProc(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event == EVENT_SYSTEM_FOREGROUND) {
        Activated(window);
        return;
    }
    if (object != OBJID_WINDOW || child != CHILDID_SELF || !window)
        return;
    if (event == EVENT_OBJECT_CREATE)
        Created(window);
    else if (event == EVENT_OBJECT_DESTROY)
        Destroyed(window);
}

BOOL CALLBACK NoteExistingWindow(HWND window, LPARAM)
{
    if (IsReportedWindow(window))
        s_topLevelWindows.push_back(window);
    return TRUE;
}

} // namespace

void ReportForegroundChange()
{
    Activated(GetForegroundWindow());
}

void ReportForeground(HWND front)
{
    Activated(front);
}

void PollWindows()
{
    // Collected first, because Destroyed erases from s_topLevelWindows and would invalidate a loop
    // still running over it.
    std::vector<HWND> gone;
    for (HWND window : s_topLevelWindows) {
        if (!IsWindow(window))
            gone.push_back(window);
    }
    for (HWND window : gone)
        Destroyed(window);
    Activated(GetForegroundWindow());
}

// Wine delivers window creation only; Windows delivers every event and needs no poll.
bool WindowPollNeeded()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool StartWindowEvents()
{
    s_topLevelWindows.clear();
    EnumWindows(NoteExistingWindow, 0);
    s_lastForeground = GetForegroundWindow();
    // Out of context, the callbacks arrive through the message loop of the thread that sets the
    // hooks, so that thread must keep pumping messages.
    s_objectHook = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_DESTROY, nullptr, WinEventProc, 0, 0,
                                   WINEVENT_OUTOFCONTEXT);
    s_foregroundHook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, WinEventProc, 0,
                                       0, WINEVENT_OUTOFCONTEXT);
    return s_objectHook != nullptr;
}

void StopWindowEvents()
{
    if (s_objectHook)
        UnhookWinEvent(s_objectHook);
    if (s_foregroundHook)
        UnhookWinEvent(s_foregroundHook);
    s_objectHook = s_foregroundHook = nullptr;
    s_topLevelWindows.clear();
}
