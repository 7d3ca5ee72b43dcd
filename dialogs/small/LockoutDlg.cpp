/*
 * Runs the password dialog that locks or unlocks the program. Each change of the password edit
 * goes through OnPasswordChange, which compares it with the stored password and enables or
 * disables the other controls. OK asks DecideLockoutOk for a verdict and carries it out through
 * the host's functions.
 */
#include "dialogs/small/LockoutDlg.h"

#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

CLockoutDlg::CLockoutDlg(CWnd* parent, const LockoutHost& host) : CDialog(IDD_LOCKOUT, parent), m_host(host)
{
    ChangeAppState(StateDialog);
    // The box starts out showing the present state, so OK without touching it keeps the program
    // locked or unlocked as it was.
    if (!m_host.isLocked())
        m_enableEditing = 1;
}

CLockoutDlg::~CLockoutDlg()
{
    ChangeAppState(StateActive);
}

void CLockoutDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_LOCKOUT_CONFIRM, m_confirmPassword);
    DDX_Check(dx, IDC_LOCKOUT_ENABLE_EDITING, m_enableEditing);
    DDX_Text(dx, IDC_LOCKOUT_NEW_PASSWORD, m_newPassword);
    DDX_Text(dx, IDC_LOCKOUT_PASSWORD, m_password);
}

BOOL CLockoutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_cancelAllowed)
        ::ShowWindow(GetDlgItemHandle(IDCANCEL), SW_HIDE);
    // Sets the controls for the still untouched password edit, before any EN_CHANGE has come from
    // the user.
    OnPasswordChange();
    return TRUE;
}

BOOL CLockoutDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && LOWORD(wParam) == IDC_LOCKOUT_PASSWORD && HIWORD(wParam) == EN_CHANGE) {
        OnPasswordChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLockoutDlg::OnPasswordChange()
{
    UpdateData(TRUE);
    BOOL enable = LockoutControlsEnabled(m_password, m_host.storedPassword()) ? TRUE : FALSE;
    for (int id : {IDC_LOCKOUT_ENABLE_EDITING, IDC_LOCKOUT_NEW_PASSWORD, IDC_LOCKOUT_CONFIRM, IDOK})
        ::EnableWindow(GetDlgItemHandle(id), enable);
}

void CLockoutDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    LockoutEntry entry{m_password, m_newPassword, m_confirmPassword, m_enableEditing};
    // The password is compared again here, so the verdict does not rest on the OK button being
    // disabled.
    LockoutDecision decision = DecideLockoutOk(entry, m_host.storedPassword());
    switch (decision.verdict) {
    case LockoutVerdict::Ignore:
        return;
    case LockoutVerdict::ConfirmationDiffers:
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_NEW_PASSWORD_MISMATCH), kProgramCaption,
                             MB_OK | MB_ICONINFORMATION);
        return;
    case LockoutVerdict::Apply:
        break;
    }
    m_host.setLocked(decision.lock);
    if (decision.storeNewPassword)
        m_host.storePassword(m_newPassword);
    EndDialog(IDOK);
}

void CLockoutDlg::OnCancel()
{
    // Esc arrives here as well, even with the button hidden, so hiding it alone would not keep the
    // dialog open.
    if (m_cancelAllowed)
        CDialog::OnCancel();
}
