/*
 * Runs the small recording window: it works out a place inside the work area, restacks itself as
 * topmost, and turns button clicks into the stop callback or a flip of g_recordingPaused. That
 * flag is global, so creating the window changes it too. The object must come from new, because it
 * deletes itself once its window is gone.
 */
#include "dialogs/recording/RecordingDlg.h"

#include "engine/RecorderRules.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr int kRightMargin = 7;
constexpr int kBottomMargin = 27;

} // namespace

POINT RecordingWindowPosition(const RECT& desktop, const RECT& workArea, int width, int height)
{
    // On a 1920 x 1080 desktop a 200 x 100 window starts at 1713, 953; a work area ending at 1040
    // then moves y up to 940.
    POINT at{desktop.right - width - kRightMargin, desktop.bottom - height - kBottomMargin};
    // Never under the taskbar nor off the screen: the Stop button must stay where it can be clicked.
    at.x = (std::max)((std::min)(at.x, workArea.right - width), workArea.left);
    // The left and top limits are applied last, so a window larger than the work area still shows
    // its top left corner.
    at.y = (std::max)((std::min)(at.y, workArea.bottom - height), workArea.top);
    return at;
}

CRecordingDlg::CRecordingDlg(std::function<void()> stop, CRecordingDlg** holder)
    : CDialog(IDD_RECORDING), m_stop(std::move(stop)), m_holder(holder)
{
    // OnPause in OnInitDialog flips this flag, so it must be 0 here for that call to end at
    // "Resume".
    g_recordingPaused = 0;
}

BOOL CRecordingDlg::Create(CWnd* parent)
{
    return CDialog::Create(IDD_RECORDING, parent);
}

BOOL CRecordingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOnTop(0);
    // Leaves the button at "Resume" until a recording starts and sets it back.
    OnPause();
    return TRUE;
}

void CRecordingDlg::PlaceOnTop(UINT extraFlags)
{
    RECT desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    // Stays the whole desktop if the work area can't be read.
    RECT workArea = desktop;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT window;
    GetWindowRect(&window);
    POINT at = RecordingWindowPosition(desktop, workArea, window.right - window.left, window.bottom - window.top);
    SetWindowPos(HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | extraFlags);
}

void CRecordingDlg::ShowOnTop()
{
    PlaceOnTop(SWP_SHOWWINDOW);
}

void CRecordingDlg::StayOnTop()
{
    if (!m_hWnd || !IsWindowVisible())
        return;
    // Setting the place it already has changes nothing: it leaves the topmost band for a moment.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, keep);
}

void CRecordingDlg::SetPauseText(const char* text)
{
    SetDlgItemText(IDC_RECORDING_PAUSE, text);
}

void CRecordingDlg::OnPause()
{
    if (g_recordingPaused) {
        g_recordingPaused = 0;
        SetPauseText("Pause");
        if (m_lastTargetWindow)
            g_input.setForegroundWindow(m_lastTargetWindow);
        return;
    }
    g_recordingPaused = 1;
    SetPauseText("Resume");
}

BOOL CRecordingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_RECORDING_STOP:
            if (m_stop)
                m_stop();
            return TRUE;
        case IDC_RECORDING_PAUSE:
            OnPause();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRecordingDlg::PostNcDestroy()
{
    // A holder that already points to another object is left alone.
    if (m_holder && *m_holder == this)
        *m_holder = nullptr;
    // No member may be used after this.
    delete this;
}
