/*
 * Runs the FTP command dialog. UpdateData moves values between the controls and the members,
 * OnActionChange adapts the local file edit and its label to the chosen action, and OnOK formats
 * the members into m_result. What an action needs and how its tag reads is decided by
 * FtpActionControlsFor and FormatFtpTransfer, which share the action number with the list.
 */
#include "dialogs/commands/FtpTransferDlg.h"

#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/FtpTransferRules.h"
#include "fw/CFileDialog.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CFtpTransferDlg::CFtpTransferDlg(CWnd* parent) : CDialog(IDD_FTP_TRANSFER, parent) {}

void CFtpTransferDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_FTP_LOCAL_FILE, m_localFileCtrl);
    DDX_Text(dx, IDC_FTP_LOCAL_FILE, m_localFile);
    DDX_Text(dx, IDC_FTP_PASSWORD, m_password);
    DDX_Text(dx, IDC_FTP_REMOTE_FILE, m_remoteFile);
    DDX_Text(dx, IDC_FTP_USER_NAME, m_userName);
    DDX_Text(dx, IDC_FTP_LOCAL_LABEL, m_localLabel);
    DDX_CBIndex(dx, IDC_CMD_ACTION, m_action);
}

BOOL CFtpTransferDlg::OnInitDialog()
{
    // The row index is used as the FtpAction value, so the rows must keep the order of that enum.
    // They are added before the base class call so that its data exchange can select a preset
    // m_action.
    FillComboBox(GetDlgItemHandle(IDC_CMD_ACTION), {"Download File", "Upload File", "Delete File", "Rename File",
                                                    "Create Directory", "Delete Directory"});
    CDialog::OnInitDialog();
    OnActionChange();
    return TRUE;
}

BOOL CFtpTransferDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsListChoiceConfirmed(wParam, lParam, IDC_CMD_ACTION)) {
        OnActionChange();
        return TRUE;
    }
    if (lParam && LOWORD(wParam) == IDC_FTP_BROWSE && HIWORD(wParam) == BN_CLICKED) {
        OnBrowse();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFtpTransferDlg::OnActionChange()
{
    // The edits are read first because UpdateData(FALSE) below rewrites every exchanged field and
    // would otherwise discard typed text.
    UpdateData(TRUE);
    FtpActionControls controls = FtpActionControlsFor(m_action);
    if (!controls.known)
        return;
    EnableControls({m_localFileCtrl.m_hWnd}, controls.localFile);
    m_localLabel = controls.localLabel;
    UpdateData(FALSE);
}

void CFtpTransferDlg::OnBrowse()
{
    UpdateData(TRUE);
    CFileDialog dialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "All Files (*.*)|*.*", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_localFile = dialog.GetPathName();
    UpdateData(FALSE);
}

void CFtpTransferDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatFtpTransfer(m_action, m_localFile, m_remoteFile, m_userName, m_password);
    EndDialog(IDOK);
}
