#pragma once
// The folder tree's dialogs, behind one small seam: the folder password prompt and the folder
// property sheet. Tests put their own functions in place (and ResetFolderPrompts() afterwards).
//
// The functions set at start are the password prompt (CEnterPasswordDlg) and the folder property
// sheet (CPropFolderProperties, which asks a locked folder's password through enterPassword).

#include "fw/CString.h"

#include <windows.h>

class CFolder;

struct FolderPrompts {
    // Shows the prompt and lets the user type a password: IDOK with the typed text, or IDCANCEL.
    int (*enterPassword)(HWND owner, const char* prompt, CString& typed);
    // Edits the folder: IDOK when confirmed (label, description and the rest written into the
    // folder); toSubfolders tells whether its settings go to the subfolders as well. Some changes
    // (the password, the fonts) are written at once, so even IDCANCEL may leave it changed.
    int (*folderProperties)(HWND owner, CFolder& folder, BOOL& toSubfolders);
};

extern FolderPrompts g_folderPrompts;
void ResetFolderPrompts();
