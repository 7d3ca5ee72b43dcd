/*
 * Gathers a program, its arguments and a show mode, and on OK formats them into the tag in
 * m_result. The browse button fills only the program field, through the replaceable
 * g_commandDialogPickers.
 */
#include "dialogs/commands/ExecuteAppDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CExecuteAppDlg::CExecuteAppDlg(CWnd* parent) : CDialog(IDD_EXECUTE_APP, parent) {}

void CExecuteAppDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_APPLICATION, m_application);
    DDX_Text(dx, IDC_CMD_ARGUMENTS, m_arguments);
    DDX_CBIndex(dx, IDC_CMD_SHOW, m_show);
}

BOOL CExecuteAppDlg::OnInitDialog()
{
    // Here Maximized is 1 and Minimized 2, the reverse of the shared window-state list, so
    // FillWindowStateCombo would not fit m_show.
    static const char* const kShows[] = {"Normal", "Maximized", "Minimized"};
    FillComboTexts(GetDlgItemHandle(IDC_CMD_SHOW), kShows, 3);
    return CDialog::OnInitDialog();
}

BOOL CExecuteAppDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CMD_BROWSE) {
        // Reading first keeps typed arguments through the refresh; a failed read opens no file
        // dialog.
        if (UpdateData(TRUE) && g_commandDialogPickers.browseFile(this, {nullptr, "All Files(*.*)|*.*", CString()}, m_application))
            UpdateData(FALSE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CExecuteAppDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatExecuteAppTag(m_application, m_arguments, m_show);
    EndDialog(IDOK);
}
