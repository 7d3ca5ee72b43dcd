/*
 * Exchanges the message, title, position and button state with the controls and, on OK, formats
 * them into m_result.
 */
#include "dialogs/commands/MessageBoxDlg.h"

#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CMessageBoxDlg::CMessageBoxDlg(CWnd* parent) : CDialog(IDD_MESSAGE_BOX, parent) {}

void CMessageBoxDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_MESSAGE, m_message);
    DDV_MaxChars(dx, m_message, 1024);
    DDX_Text(dx, IDC_CMD_MESSAGE_TITLE, m_title);
    DDX_Text(dx, IDC_CMD_X, m_x);
    DDX_Text(dx, IDC_CMD_Y, m_y);
    DDX_Check(dx, IDC_CMD_OK_BUTTON, m_okButton);
}

void CMessageBoxDlg::OnOK()
{
    // A number that cannot be read or a message that is too long keeps the dialog open and
    // m_result unchanged.
    if (!UpdateData(TRUE))
        return;
    m_result = FormatMessageBoxTag(m_x, m_y, m_message, m_title, m_okButton);
    EndDialog(IDOK);
}
