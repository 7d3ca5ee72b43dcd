// The tray icon's basics: shown and removed with the frame, a double click hides or restores
// the main window. The tray menu comes with lock mode and the clipboard data files.
#include "ui/MainFrame.h"

void CMainFrame::AddTrayIcon()
{
    if (m_trayIconAdded)
        return;
    m_trayIconAdded = Shell_NotifyIconA(NIM_ADD, &m_trayIconData) ? 1 : 0;
}

void CMainFrame::RemoveTrayIcon()
{
    if (!m_trayIconAdded)
        return;
    Shell_NotifyIconA(NIM_DELETE, &m_trayIconData);
    m_trayIconAdded = 0;
}

LRESULT CMainFrame::OnTrayNotify(WPARAM, LPARAM lParam)
{
    if (lParam == WM_LBUTTONDBLCLK)
        OnHideShow();
    return 0;
}
