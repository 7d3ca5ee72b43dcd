#include "engine/MsgWindowDlg.h"

#include "engine/FocusHandBack.h"
#include "engine/TraceMessage.h"
#include "engine/tags/FlowTagRules.h"

#include <memory>
#include <mutex>

CMsgWindowDlg::CMsgWindowDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CMsgWindowDlg::Create(CWnd* parent)
{
    return CDialog::Create(IDD, parent);
}

BOOL CMsgWindowDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A button held down in the application would otherwise keep the mouse from this window.
    ::ReleaseCapture();
    ::ShowWindow(GetDlgItemHandle(IDOK), m_showOk ? SW_SHOW : SW_HIDE);
    SetWindowText(m_title);
    SetDlgItemText(IDC_MSG_TEXT, BreakMessageLines(m_text));
    if (!m_showOk) {
        // The window without OK only informs: the macro goes on typing into the application in
        // front. Activated, even for a moment, it would take keys the macro types right after it
        // (under Wine the activation reaches the X server late and can come back after the
        // application had the keyboard again).
        SetWindowPos(HWND_TOP, m_x, m_y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return FALSE;  // no focus: the dialog manager would activate the window to set it
    }
    SetWindowPos(HWND_TOP, m_x, m_y, 0, 0, SWP_NOSIZE);
    TakeForeground(m_hWnd);
    return TRUE;
}

// The modal window was opened over the application the macro types into.
void CMsgWindowDlg::OnOK()
{
    if (m_pParentWnd)
        HandFocusBackBeforeClose(m_pParentWnd->m_hWnd, m_hWnd);
    CDialog::OnOK();
}

LRESULT CMsgWindowDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kCloseMessage)
        return CDialog::WindowProc(message, wParam, lParam);
    ShowWindow(SW_HIDE);
    DestroyWindow();
    return TRUE;
}

namespace {

// Windows still listed at exit are taken down with their objects.
std::vector<std::unique_ptr<CMsgWindowDlg>> s_windows;
std::mutex s_windowsLock;

// A window of another thread cannot be destroyed from here: its own thread does it. False when
// that thread does not answer: the window is still bound to its object.
constexpr UINT kForeignCloseTimeout = 2000;

bool CloseMessageWindow(CMsgWindowDlg& dialog)
{
    HWND window = dialog.GetSafeHwnd();
    if (!window || !::IsWindow(window))
        return true;
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(window, CMsgWindowDlg::kCloseMessage, 0, 0, SMTO_BLOCK, kForeignCloseTimeout, &result);
        return !::IsWindow(window);
    }
    dialog.ShowWindow(SW_HIDE);
    dialog.DestroyWindow();
    return true;
}

}  // namespace

void AddMessageWindow(CMsgWindowDlg* window)
{
    std::lock_guard<std::mutex> lock(s_windowsLock);
    s_windows.emplace_back(window);
}

void CloseMessageWindows()
{
    std::vector<std::unique_ptr<CMsgWindowDlg>> windows;
    {
        std::lock_guard<std::mutex> lock(s_windowsLock);
        windows.swap(s_windows);
    }
    std::vector<std::unique_ptr<CMsgWindowDlg>> unanswered;
    for (auto& window : windows) {
        try {
            if (!CloseMessageWindow(*window))
                unanswered.push_back(std::move(window));
        } catch (...) {
            ShowTraceMessage("<MsgOff> глючит");
        }
    }
    std::lock_guard<std::mutex> lock(s_windowsLock);
    for (auto& window : unanswered)
        s_windows.push_back(std::move(window));
}

int MessageWindowCount()
{
    std::lock_guard<std::mutex> lock(s_windowsLock);
    return static_cast<int>(s_windows.size());
}
