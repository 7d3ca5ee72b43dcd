// The tray icon: added and removed through the shell, its clicks, and its menu (or, while the
// program is busy, the pause toggle a right click gives).
#include "ui/MainFrame.h"

#include "engine/AppStateSwitch.h"
#include "platform/AppState.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/LockAndTraySeam.h"
#include "ui/OrbKeysApp.h"

namespace {

constexpr UINT kTrayIconId = 1;

bool Held(int vk)
{
    return (g_keyboard.getKeyState(vk) & 0x8000) != 0;
}

} // namespace

void CMainFrame::AddTrayIcon()
{
    if (m_trayIconAdded)
        return;
    m_trayIconAdded = g_lockAndTray.shellNotifyIcon(NIM_ADD, &m_trayIconData) ? 1 : 0;
}

void CMainFrame::RemoveTrayIcon()
{
    if (!m_trayIconAdded)
        return;
    if (g_lockAndTray.shellNotifyIcon(NIM_DELETE, &m_trayIconData))
        m_trayIconAdded = 0;
}

LRESULT CMainFrame::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage)
{
    if (iconId != kTrayIconId)
        return 0;
    if (mouseMessage == WM_RBUTTONDOWN || mouseMessage == WM_CONTEXTMENU) {
        // Only for the menu: a pause toggled during a playback leaves its target in front, where
        // the rest of the macro goes once it resumes.
        if (g_appState == StateActive)
            SetForegroundWindow();
        POINT point = {};
        g_input.getCursorPos(&point);
        ShowTrayMenu(point.x, point.y);
    } else if (mouseMessage == WM_LBUTTONDBLCLK) {
        // Read before Hide/Show runs: the keys may be let go while it works.
        bool lockChord = Held(VK_CONTROL) && Held(VK_SHIFT) && Held(VK_MENU);
        OnHideShow();
        if (lockChord)
            OnLockMode();
    }
    return 0;
}

void CMainFrame::ShowTrayMenu(int x, int y)
{
    if (m_trayMenu)
        DestroyMenu(m_trayMenu);
    m_trayMenu = nullptr;
    if (g_appState != StateActive) {
        TogglePause();
        return;
    }
    m_trayMenu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(theApp.IsLocked() ? IDR_LOCKED_TRAY_MENU : IDR_TRAY_MENU));
    m_trayItemList.clear();
    if (!m_trayMenu)
        return;
    HMENU popup = GetSubMenu(m_trayMenu, 0);
    // The switch reads as the File menu's does: what choosing it does now.
    const char* activation = m_activated ? kMenuTextDeactivate : kMenuTextActivate;
    ModifyMenuA(popup, ID_TRAY_DEACTIVATE, MF_BYCOMMAND | MF_STRING, ID_TRAY_DEACTIVATE, activation);
    g_lockAndTray.showPopupMenu(popup, x, y, m_hWnd);
}
