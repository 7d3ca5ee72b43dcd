#include "engine/FocusHandBack.h"

#include "engine/MacroPlayer.h"
#include "platform/Seams.h"

namespace {

constexpr UINT kNudgeTimeoutMs = 500;
constexpr int kNudgeSettleMs = 20;
constexpr int kHandOverSteps = 50;
constexpr int kHandOverStepMs = 10;

// Our window took the keyboard focus from `window`. On Windows bringing it to the front is enough
// to give it back; under Wine the window asks the X server for the focus with the time of the last
// message it took from its queue, and a request older than the focus change of our window is
// ignored: the window comes to the front but the user's keys go elsewhere. A message posted to it
// now gives it a fresh time. The sent one returns once its thread has reached its message loop,
// which then takes the posted one.
void NudgeToTakeFocusBack(HWND window)
{
    ::PostMessageA(window, WM_NULL, 0, 0);
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kNudgeTimeoutMs, &result);
    WaitWithPump(kNudgeSettleMs);
}

}  // namespace

// Hiding our window while it holds the X keyboard focus sends the focus to the desktop window, and
// the system then brings the owner (or the next window) to the front at once, asking the X server
// for the focus with the time of the last message that window took: older than the hide, so the
// request is ignored and the user's keys go nowhere. Once that window is in front, HandFocusBack can
// no longer mend it: bringing a window to the front that is already there asks the X server for
// nothing. So the window is given a fresh message time (the first sent message returns once its
// thread is in its message loop, the second once it has taken the posted one) and brought to the
// front while ours still stands; ours then goes without the focus, and nothing is reverted.
void HandFocusBackBeforeClose(HWND window, HWND closing)
{
    if (!window || !::IsWindow(window))
        return;
    // A modal window of ours disabled its owner, which could not take the keyboard; the close
    // would enable it a moment later anyway.
    if (closing && ::GetWindow(closing, GW_OWNER) == window)
        ::EnableWindow(window, TRUE);
    ::PostMessageA(window, WM_NULL, 0, 0);
    for (int i = 0; i < 2; ++i) {
        DWORD_PTR result = 0;
        ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kNudgeTimeoutMs, &result);
    }
    g_input.setForegroundWindow(window);
}

void RefreshMessageTime(HWND window)
{
    static const UINT refresh = ::RegisterWindowMessageA("OrbKeysRefreshMessageTime");
    if (!window || !refresh || !::PostMessageA(window, refresh, 0, 0))
        return;
    MSG message;
    ::PeekMessageA(&message, window, refresh, refresh, PM_REMOVE);
}

void TakeForeground(HWND window)
{
    RefreshMessageTime(window);
    ::SetForegroundWindow(window);
}

void WaitForActivationHandled(HWND window)
{
    const HWND topLevel = ::GetAncestor(window, GA_ROOT);
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    for (int step = 0; thread && step < kHandOverSteps; ++step) {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        if (!::GetGUIThreadInfo(thread, &info) || (info.hwndActive == topLevel && info.hwndFocus))
            break;
        WaitWithPump(kHandOverStepMs);
    }
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHandOverSteps * kHandOverStepMs, &result);
}

void HandFocusBack(HWND window)
{
    if (!window)
        return;
    if (!::IsWindow(window)) {
        g_input.setForegroundWindow(window);
        return;
    }
    NudgeToTakeFocusBack(window);
    g_input.setForegroundWindow(window);
    // Only once the window is in front does its thread take the activation.
    if (g_input.getForegroundWindow() == ::GetAncestor(window, GA_ROOT))
        WaitForActivationHandled(window);
}
