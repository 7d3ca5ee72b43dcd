#pragma once
// The dialogs the folder pages open on top of themselves, as a seam: the password dialog behind
// "Password..." and the system font dialog behind "Change...". Both work on the folder's own
// values. Tests put their own functions in place (and ResetFolderPagePrompts() afterwards).

#include "fw/CString.h"

#include <windows.h>

struct FolderPagePrompts {
    // The password dialog opened on `password` and `enabled`; true on OK with both rewritten.
    bool (*setPassword)(HWND owner, CString& password, int& enabled);
    // The font dialog opened on `font`; true when a font was chosen (written into `font`).
    bool (*chooseFont)(HWND owner, LOGFONTA& font);
};
extern FolderPagePrompts g_folderPagePrompts;

void ResetFolderPagePrompts();
