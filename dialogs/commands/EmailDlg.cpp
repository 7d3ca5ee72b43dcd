/*
 * Collects an address and a window state and, on OK, formats them into m_result.
 */
#include "dialogs/commands/EmailDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CEmailDlg::CEmailDlg(CWnd* parent) : CDialog(IDD_EMAIL, parent) {}

void CEmailDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_EMAIL_ADDRESS, m_address);
    DDX_CBIndex(dx, IDC_CMD_WINDOW_STATE, m_windowState);
}

BOOL CEmailDlg::OnInitDialog()
{
    // The list must have its entries before the base call selects m_windowState in it.
    FillWindowStateCombo(m_hWnd);
    return CDialog::OnInitDialog();
}

void CEmailDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatEmailTag(m_address, m_windowState);
    EndDialog(IDOK);
}
