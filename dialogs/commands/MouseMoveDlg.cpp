/*
 * Exchanges two coordinates with their edits and, once both can be read, formats them into
 * m_result and closes; otherwise the dialog stays open.
 */
#include "dialogs/commands/MouseMoveDlg.h"

#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CMouseMoveDlg::CMouseMoveDlg(CWnd* parent) : CDialog(IDD_MOUSE_MOVE, parent) {}

void CMouseMoveDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_X, m_x);
    DDX_Text(dx, IDC_CMD_Y, m_y);
}

void CMouseMoveDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatMouseMoveTag(m_x, m_y);
    EndDialog(IDOK);
}
