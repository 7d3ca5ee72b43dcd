#include "dialogs/HelpDialog.h"

BOOL CHelpDialog::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != IDHELP)
        return CDialog::OnCmdMsg(id, ui);
    if (!ui)
        OnHelp();
    return TRUE;
}

LRESULT CHelpDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // F1 anywhere in the dialog arrives here as WM_HELP.
    if (message == WM_HELP) {
        OnHelp();
        return TRUE;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
