#include "ui/LockAndTraySeam.h"

#include "dialogs/small/LockoutDlg.h"
#include "fw/CWnd.h"
#include "ui/OrbKeysApp.h"

#include <commdlg.h>

#include <vector>

namespace {

void ShowPopupMenu(HMENU menu, int x, int y, HWND owner)
{
    // A menu opened for a tray icon closes when the user clicks elsewhere only when its owner is
    // the foreground window, and the owner must get a message after it closes.
    SetForegroundWindow(owner);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
    PostMessageA(owner, WM_NULL, 0, 0);
}

const LockoutHost kAppLockout = {
    .isLocked = [] { return theApp.IsLocked(); },
    .storedPassword = [] { return COrbKeysApp::GetLockoutPassword(); },
    .setLocked = [](BOOL locked) { theApp.SetLocked(locked); },
    .storePassword = [](const CString& password) { COrbKeysApp::SetLockoutPassword(password); },
};

INT_PTR RunLockoutDialog(HWND owner, BOOL cancelAllowed)
{
    CLockoutDlg dialog(CWnd::FromHandle(owner), kAppLockout);
    dialog.m_cancelAllowed = cancelAllowed ? 1 : 0;
    return dialog.DoModal();
}

BOOL ChooseFile(HWND owner, CString& path, bool save)
{
    std::vector<char> buffer(MAX_PATH * 4, '\0');
    lstrcpynA(buffer.data(), path, static_cast<int>(buffer.size()));
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    if (save) {
        // The overwrite question is asked once the final name (with ".clx") is known.
        ofn.lpstrFilter = "Clipboard Files (*.clx)\0*.clx\0";
        ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
        if (!GetSaveFileNameA(&ofn))
            return FALSE;
    } else {
        ofn.lpstrFilter = "Clipboard Files(*.clx)\0*.clx\0";
        ofn.lpstrDefExt = "clx";
        ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_FILEMUSTEXIST;
        if (!GetOpenFileNameA(&ofn))
            return FALSE;
    }
    path = buffer.data();
    return TRUE;
}

const LockAndTraySeam kReal = {
    .shellNotifyIcon = [](DWORD message, NOTIFYICONDATAA* data) { return Shell_NotifyIconA(message, data); },
    .showPopupMenu = ShowPopupMenu,
    .lockoutDialog = RunLockoutDialog,
    .chooseSaveFile = [](HWND owner, CString& path) { return ChooseFile(owner, path, true); },
    .chooseOpenFile = [](HWND owner, CString& path) { return ChooseFile(owner, path, false); },
};

} // namespace

LockAndTraySeam g_lockAndTray = kReal;

void ResetLockAndTraySeam()
{
    g_lockAndTray = kReal;
}
