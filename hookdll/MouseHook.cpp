#include "hookdll/MouseHook.h"

#include "hookdll/HookProtocol.h"
#include "hookdll/HookState.h"
#include "hookdll/HookTick.h"

namespace {

// Hook thread only.
bool s_leftDown, s_rightDown, s_middleDown;

// A release ends any gesture, also one that fired nothing (the program sends SetMAState(0) only
// before a play): moves must not keep flowing to the main window after it.
void EndGesture()
{
    g_hook.gestureUnderWay = 0;
    g_hook.gestureFired = 0;
}

void TrackButtons(WPARAM message)
{
    switch (message) {
    case WM_LBUTTONDOWN: s_leftDown = true; break;
    case WM_LBUTTONUP: s_leftDown = false; EndGesture(); break;
    case WM_RBUTTONDOWN: s_rightDown = true; break;
    case WM_RBUTTONUP: s_rightDown = false; EndGesture(); break;
    case WM_MBUTTONDOWN: s_middleDown = true; break;
    case WM_MBUTTONUP: s_middleDown = false; EndGesture(); break;
    }
}

// Moves matter to a recording, and to a gesture made with a button that takes part in mouse
// activation; sending every move otherwise would only load the main window.
bool WantsMove()
{
    if (g_hook.recording)
        return true;
    if (!g_hook.mouseActivation)
        return false;
    bool buttonHeld = s_leftDown || (g_hook.rightButtonMA && s_rightDown) || (g_hook.middleButtonMA && s_middleDown);
    return buttonHeld || g_hook.gestureUnderWay;
}

bool IsOwnInput(const MSLLHOOKSTRUCT& info)
{
    return info.dwExtraInfo == kOrbInputTag || (g_hook.expanding && (info.flags & LLMHF_INJECTED));
}

} // namespace

void ResetMouseState()
{
    s_leftDown = s_rightDown = s_middleDown = false;
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code != HC_ACTION)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    NoteHookSawInput();
    const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    const bool gestureFired = g_hook.gestureFired != 0;
    TrackButtons(wParam);
    if (IsOwnInput(info))
        return CallNextHookEx(nullptr, code, wParam, lParam);
    NoteUserInput();
    WakeHookTick();
    HWND window = g_hook.mainWindow;
    if (g_hook.enabled && window && (wParam != WM_MOUSEMOVE || WantsMove())) {
        // Posted, not sent: the pointer must never wait for the main window.
        PostMessageA(window, g_hook.mouseEventMessage, wParam, 0);
    }
    // The release of a right-button gesture that played its item would open the context menu of
    // the window under the pointer, over the text just played.
    if (wParam == WM_RBUTTONUP && gestureFired)
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
