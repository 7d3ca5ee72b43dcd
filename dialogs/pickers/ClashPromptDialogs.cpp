/*
 * Wraps two modal dialogs as plain functions and plugs them into the g_clashPrompts hooks.
 */
#include "dialogs/pickers/ClashPromptDialogs.h"

#include "dialogs/pickers/HotKeyDlg.h"
#include "dialogs/pickers/ParamDlg.h"
#include "model/ItemIndex.h"

namespace {

BOOL AskTextShortcut(CString& text)
{
    CParamDlg dlg;
    dlg.m_label = "Enter name/text shortcut";
    dlg.m_value = text;
    // On cancel the caller's text stays as it was.
    if (dlg.DoModal() != IDOK)
        return FALSE;
    text = dlg.m_value;
    return TRUE;
}

BOOL AskKeyShortcut(DWORD& code)
{
    CHotKeyDlg dlg;
    // The control has no window yet; the dialog's OnInitDialog puts this preset on screen.
    dlg.m_hotKeyEdit.SetHotKey(code);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    code = dlg.m_hotKeyEdit.GetHotKey();
    return TRUE;
}

} // namespace

void InstallClashPromptDialogs()
{
    g_clashPrompts.askTextShortcut = AskTextShortcut;
    g_clashPrompts.askKeyShortcut = AskKeyShortcut;
}
