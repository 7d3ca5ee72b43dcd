/*
 * Opens the password and font dialogs for the folder pages. The pages call them through the
 * function table g_folderPagePrompts, so either can be replaced at run time, and
 * ResetFolderPagePrompts puts these two back.
 */
#include "dialogs/folders/FolderPagePrompts.h"

#include "dialogs/pickers/SetPasswordDlg.h"
#include "fw/CWnd.h"

#include <commdlg.h>

namespace {

bool SetFolderPassword(HWND owner, CString& password, int& enabled)
{
    CSetPasswordDlg dialog(CWnd::FromHandle(owner));
    dialog.m_password = password;
    // The confirmation starts equal to the password, so the two agree if the user changes neither.
    dialog.m_confirmation = password;
    dialog.m_enabled = enabled;
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached only on IDOK, so a cancelled dialog leaves the caller's variables untouched.
    password = dialog.m_password;
    enabled = dialog.m_enabled;
    return true;
}

bool ChooseFolderFont(HWND owner, LOGFONTA& font)
{
    // The dialog starts on the folder's font and writes a confirmed choice straight into it.
    CHOOSEFONTA choice = {};
    choice.lStructSize = sizeof(choice);
    choice.hwndOwner = owner;
    choice.lpLogFont = &font;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    // ChooseFontA returns FALSE on cancel and on error alike, so the caller sees both as no choice
    // made.
    return ChooseFontA(&choice) != FALSE;
}

} // namespace

FolderPagePrompts g_folderPagePrompts = {SetFolderPassword, ChooseFolderFont};

void ResetFolderPagePrompts()
{
    g_folderPagePrompts = {SetFolderPassword, ChooseFolderFont};
}
