/*
 * Asks for a password twice and ends with IDOK only when both entries agree. Data exchange moves
 * values between the public fields and the controls, so OK first pulls the entries in and then
 * compares them. With a fixed password both edits are disabled, and the comparison then runs on
 * what the opener preset.
 */
#include "dialogs/pickers/SetPasswordDlg.h"

#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"
#include "res/resource.h"

namespace {

constexpr char kPasswordTopic[] = "::/Password.htm";

} // namespace

CSetPasswordDlg::CSetPasswordDlg(CWnd* parent) : CHelpDialog(IDD_SET_PASSWORD, parent) {}

void CSetPasswordDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_PASSWORD, m_password);
    DDX_Text(dx, IDC_PASSWORD_CONFIRM, m_confirmation);
    DDX_Check(dx, IDC_PASSWORD_ENABLED, m_enabled);
}

BOOL CSetPasswordDlg::OnInitDialog()
{
    CHelpDialog::OnInitDialog();
    if (m_fixedPassword) {
        ::EnableWindow(GetDlgItemHandle(IDC_PASSWORD), FALSE);
        ::EnableWindow(GetDlgItemHandle(IDC_PASSWORD_CONFIRM), FALSE);
    }
    return TRUE;
}

void CSetPasswordDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The comparison is exact; two empty entries count as equal.
    if (m_password != m_confirmation) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_PASSWORDS_DIFFER), kProgramCaption,
                             MB_OK | MB_ICONINFORMATION);
        return;
    }
    EndDialog(IDOK);
}

void CSetPasswordDlg::OnHelp()
{
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpDisplayTopic, reinterpret_cast<DWORD_PTR>(kPasswordTopic));
}
