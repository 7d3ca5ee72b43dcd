#pragma once
// The outside effects of the tray icon, lock mode and clipboard data files, as a seam: the shell's
// tray, the tray menu's display, the lockout dialog and the two file dialogs. Tests put their own
// entries in place (ResetLockAndTraySeam() afterwards).

#include "fw/CString.h"

#include <windows.h>

#include <shellapi.h>

struct LockAndTraySeam {
    BOOL (*shellNotifyIcon)(DWORD message, NOTIFYICONDATAA* data);
    // Shows the popup `menu` at the screen point; its command reaches `owner` as WM_COMMAND.
    void (*showPopupMenu)(HMENU menu, int x, int y, HWND owner);
    // The lockout dialog: checks the password, locks or unlocks and stores a new password. Cancel
    // is hidden when not allowed. IDOK or IDCANCEL.
    INT_PTR (*lockoutDialog)(HWND owner, BOOL cancelAllowed);
    // The save dialog of a clipboard data file (hide read-only); FALSE on Cancel.
    BOOL (*chooseSaveFile)(HWND owner, CString& path);
    // The open dialog of a clipboard data file; FALSE on Cancel.
    BOOL (*chooseOpenFile)(HWND owner, CString& path);
};
extern LockAndTraySeam g_lockAndTray;
void ResetLockAndTraySeam();
