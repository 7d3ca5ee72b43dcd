#include "fw/DialogTestHook.h"

#include "fw/CWnd.h"

namespace {

DialogTestHook g_dialogTestHook;

UINT DialogTestHookMessage()
{
    static const UINT message = RegisterWindowMessageA("OrbDialogTestHook");
    return message;
}

} // namespace

void SetDialogTestHook(DialogTestHook hook)
{
    g_dialogTestHook = std::move(hook);
}

bool HasDialogTestHook()
{
    return static_cast<bool>(g_dialogTestHook);
}

void NotifyDialogTestHook(CWnd& window, DialogTestEvent event)
{
    if (!g_dialogTestHook || !window.m_hWnd)
        return;
    // Posted, not called: the dialog box shows its window and sets the focus only after its
    // initialisation returns, and a test acts on what is shown.
    window.PostMessage(DialogTestHookMessage(), static_cast<WPARAM>(event));
}

bool HandleDialogTestHookMessage(CWnd& window, unsigned message, unsigned long long wParam)
{
    if (message != DialogTestHookMessage())
        return false;
    // A copy: the hook may replace itself, or open a dialog that calls it again.
    DialogTestHook hook = g_dialogTestHook;
    if (!hook)
        return true;
    // A modal dialog box shows itself once its queue runs empty, and this message came first.
    if (static_cast<DialogTestEvent>(wParam) == DialogTestEvent::Initialised && !window.HasVisibleStyle()
        && !(window.GetStyle() & WS_CHILD))
        window.ShowWindow(SW_SHOWNORMAL);
    hook(window, static_cast<DialogTestEvent>(wParam));
    return true;
}

