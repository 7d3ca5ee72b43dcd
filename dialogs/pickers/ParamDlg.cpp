/*
 * Shows a one-value prompt whose caption, label and starting value are members filled in before
 * DoModal.
 */
#include "dialogs/pickers/ParamDlg.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

CParamDlg::CParamDlg(CWnd* parent) : CDialog(IDD_PARAM, parent) {}

BOOL CParamDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    return TRUE;
}

void CParamDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_PARAM_LABEL, m_label);
    DDX_Text(dx, IDC_PARAM_VALUE, m_value);
}
