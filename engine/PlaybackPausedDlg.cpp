/*
 * Shows the small pause window, with a cancel button that acts on the global wait flags. In
 * capture mode the same window reports its own position through m_x and m_y. Placement happens
 * once, during Create, so the coordinates must be set before that call.
 */
#include "engine/PlaybackPausedDlg.h"

#include "engine/EngineGlobals.h"

#include <cstdio>

std::atomic<CPlaybackPausedDlg*> g_pauseDlg{nullptr};

void CancelPausedMacro()
{
    if (g_waitState != WaitEnter)
        return;
    // Cancel is set first, so a waiter released by g_continueFlag already finds it.
    g_cancelFlag = 1;
    g_continueFlag = 1;
}

CPlaybackPausedDlg::CPlaybackPausedDlg(int captureMode, CWnd* parent)
    : CDialog(IDD, parent), m_captureMode(captureMode), m_x(captureMode ? -1 : 0), m_y(captureMode ? -1 : 0)
{
}

BOOL CPlaybackPausedDlg::Create(CWnd* parent)
{
    return CDialog::Create(IDD, parent);
}

BOOL CPlaybackPausedDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceWindow();
    return TRUE;
}

void CPlaybackPausedDlg::PlaceWindow()
{
    // Capture mode and negative coordinates fall through to the corner place: on a desktop 1920
    // wide, a window 200 wide gets x = 1920 - 200 - 7 = 1713.
    if (!m_captureMode && m_x >= 0 && m_y >= 0) {
        SetWindowPos(HWND_TOPMOST, m_x, m_y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    RECT desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    RECT window;
    GetWindowRect(&window);
    int x = desktop.right - (window.right - window.left) - kRightMargin;
    int y = desktop.bottom - (window.bottom - window.top) - kBottomMargin;
    SetWindowPos(HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CPlaybackPausedDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_CANCEL_MACRO && HIWORD(wParam) == BN_CLICKED) {
        CancelPausedMacro();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CPlaybackPausedDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_captureMode && (message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED))
        CapturePosition(*reinterpret_cast<const WINDOWPOS*>(lParam));
    return CDialog::WindowProc(message, wParam, lParam);
}

// A change that leaves the position alone carries SWP_NOMOVE and coordinates that mean nothing.
void CPlaybackPausedDlg::CapturePosition(const WINDOWPOS& position)
{
    // Negative coordinates mean "not set" to PlaceWindow, so the last usable position is kept
    // instead.
    if ((position.flags & SWP_NOMOVE) || position.x < 0 || position.y < 0)
        return;
    m_x = position.x;
    m_y = position.y;
    char title[64];
    std::snprintf(title, sizeof(title), "Pause (%d, %d)", m_x, m_y);
    SetWindowText(title);
}
