/*
 * Takes one number from its dialog and formats it into a tag on OK; a failed read leaves the
 * dialog open and m_result as it was.
 */
#include "dialogs/commands/WaitDlg.h"

#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CWaitDlg::CWaitDlg(CWnd* parent) : CDialog(IDD_WAIT, parent) {}

void CWaitDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_WAIT_TIME, m_time);
}

void CWaitDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatWaitTag(m_time);
    EndDialog(IDOK);
}
