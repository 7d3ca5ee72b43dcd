/*
 * Asks for an address and a window state and formats them into a tag on OK, unless the controls
 * can't be read. The state list is filled before the base class loads m_windowState, since an
 * index needs entries to select.
 */
#include "dialogs/commands/WebPageDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CWebPageDlg::CWebPageDlg(CWnd* parent) : CDialog(IDD_WEB_PAGE, parent) {}

void CWebPageDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_WEB_ADDRESS, m_address);
    DDX_CBIndex(dx, IDC_CMD_WINDOW_STATE, m_windowState);
}

BOOL CWebPageDlg::OnInitDialog()
{
    FillWindowStateCombo(m_hWnd);
    return CDialog::OnInitDialog();
}

void CWebPageDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatWebPageTag(m_address, m_windowState);
    EndDialog(IDOK);
}
