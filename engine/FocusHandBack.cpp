#include "engine/FocusHandBack.h"

#include "engine/MacroPlayer.h"
#include "platform/Seams.h"

namespace {

constexpr UINT kNudgeTimeoutMs = 500;
constexpr int kNudgeSettleMs = 20;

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

void HandFocusBack(HWND window)
{
    if (!window)
        return;
    if (::IsWindow(window))
        NudgeToTakeFocusBack(window);
    g_input.setForegroundWindow(window);
}
