#pragma once
// The dialog test hook: tests drive real modal dialogs and property sheets through their windows.
//
// While a hook is set, it is called once a modal dialog or a property sheet has initialised
// (Initialised, with the dialog or the sheet) and each time a page of a sheet becomes active
// (PageActivated, with the page). The call comes through the dialog's own message loop, after
// the window is shown and the focus set, so the hook sees what a person sees: it may set
// controls, click buttons, send keys (pumping with IsDialogMessage while it waits) and end the
// dialog. Unlike CDialog::SetModalOverride, the dialog and its code run for real.
//
// A dialog or sheet of the framework calls NotifyDialogTestHook at those moments; nothing is
// posted while no hook is set, so the program itself never pays for it.

#include <functional>

class CWnd;

enum class DialogTestEvent {
    Initialised,     // a modal dialog or a property sheet is up
    PageActivated,   // a page of a sheet became the active one
};

using DialogTestHook = std::function<void(CWnd& dialog, DialogTestEvent event)>;

// Sets the hook (an empty one removes it).
void SetDialogTestHook(DialogTestHook hook);
bool HasDialogTestHook();

// Queues the hook's call for the window's own message loop; nothing without a hook.
void NotifyDialogTestHook(CWnd& window, DialogTestEvent event);
// The framework's window procedure hands the queued call on here: TRUE when the message was it.
bool HandleDialogTestHookMessage(CWnd& window, unsigned message, unsigned long long wParam);
