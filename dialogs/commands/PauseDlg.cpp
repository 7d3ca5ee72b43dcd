/*
 * Lets a pause window be placed at a point or in the corner. DecidePauseStart settles the opening
 * state, after which the check box itself holds the corner choice: CornerChecked reads it for both
 * ApplyCorner and OnOK.
 */
#include "dialogs/commands/PauseDlg.h"

#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CPauseDlg::CPauseDlg(CWnd* parent) : CDialog(IDD_PAUSE, parent) {}

void CPauseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CMD_Y, m_yEdit);
    DDX_Control(dx, IDC_CMD_X, m_xEdit);
    DDX_Control(dx, IDC_CMD_CORNER, m_cornerCheck);
    DDX_Text(dx, IDC_CMD_X, m_x);
    DDV_MinMaxInt(dx, m_x, 0, 10000);
    DDX_Text(dx, IDC_CMD_Y, m_y);
    DDV_MinMaxInt(dx, m_y, 0, 10000);
}

BOOL CPauseDlg::OnInitDialog()
{
    PauseStart start = DecidePauseStart(m_x, m_y);
    // Replaced before the base class call writes the members into the edits, so the default of -1
    // appears as 0.
    m_x = start.x;
    m_y = start.y;
    CDialog::OnInitDialog();
    // The check box has no value member in the exchange, so it is set by hand, after the base
    // class call has attached m_cornerCheck.
    m_cornerCheck.SendMessage(BM_SETCHECK, start.corner ? BST_CHECKED : BST_UNCHECKED);
    ApplyCorner();
    return TRUE;
}

bool CPauseDlg::CornerChecked() const
{
    return m_cornerCheck.SendMessage(BM_GETCHECK) == BST_CHECKED;
}

void CPauseDlg::ApplyCorner()
{
    BOOL enable = CornerChecked() ? FALSE : TRUE;
    m_xEdit.EnableWindow(enable);
    m_yEdit.EnableWindow(enable);
}

BOOL CPauseDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && LOWORD(wParam) == IDC_CMD_CORNER && HIWORD(wParam) == BN_CLICKED) {
        ApplyCorner();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPauseDlg::OnOK()
{
    // With the corner checked FormatPauseTag ignores the coordinates, but they still have to pass
    // the exchange.
    if (!UpdateData(TRUE))
        return;
    m_result = FormatPauseTag(m_x, m_y, CornerChecked());
    EndDialog(IDOK);
}
