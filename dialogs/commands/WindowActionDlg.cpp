/*
 * Edits one window tag, with the chosen action deciding which fields take input. The action's list
 * position serves directly as its WindowAction value, both to look up the fields in
 * WindowActionControlsFor and to write the tag in FormatWindowAction. Opening the dialog and
 * picking another action both go through OnActionChange, which keeps the fields in step. OK passes
 * on the values of all the fields, and the formatter takes just the ones its action uses.
 */
#include "dialogs/commands/WindowActionDlg.h"

#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/WindowActionRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CWindowActionDlg::CWindowActionDlg(CWnd* parent) : CDialog(IDD_WINDOW_ACTION, parent) {}

void CWindowActionDlg::DoDataExchange(CDataExchange* dx)
{
    // Attaching the controls gives OnActionChange the window handles it enables and disables.
    DDX_Control(dx, IDC_CMD_Y, m_yCtrl);
    DDX_Control(dx, IDC_CMD_X, m_xCtrl);
    DDX_Control(dx, IDC_WINACT_STATE, m_stateCtrl);
    DDX_Control(dx, IDC_CMD_WINDOW_TITLE, m_windowTitleCtrl);
    DDX_Control(dx, IDC_WINACT_WIDTH, m_widthCtrl);
    DDX_Control(dx, IDC_CMD_MATCH_MODE, m_matchModeCtrl);
    DDX_Control(dx, IDC_WINACT_HEIGHT, m_heightCtrl);
    DDX_CBIndex(dx, IDC_CMD_ACTION, m_action);
    DDX_Text(dx, IDC_WINACT_HEIGHT, m_height);
    DDX_CBIndex(dx, IDC_CMD_MATCH_MODE, m_matchMode);
    DDX_Text(dx, IDC_WINACT_WIDTH, m_width);
    DDX_Text(dx, IDC_CMD_WINDOW_TITLE, m_windowTitle);
    DDX_Text(dx, IDC_CMD_X, m_x);
    DDX_Text(dx, IDC_CMD_Y, m_y);
    DDX_CBStringExact(dx, IDC_WINACT_STATE, m_state);
}

BOOL CWindowActionDlg::OnInitDialog()
{
    // The order must follow the WindowAction enum, because the position is the action: the fifth
    // entry, "Minimize All Windows", is 4, WindowMinimizeAll.
    FillComboBox(GetDlgItemHandle(IDC_CMD_ACTION),
                 {"Move Window", "Resize Window", "Change Window State", "Close Window", "Minimize All Windows",
                  "Undo Minimize All Windows", "Minimize Active Window", "Minimize Active Window (Focused)",
                  "Maximize Active Window", "Restore Active Window"});
    FillComboBox(GetDlgItemHandle(IDC_CMD_MATCH_MODE), {"Substring", "Exact"});
    FillComboBox(GetDlgItemHandle(IDC_WINACT_STATE), {"MIN", "RESTORE", "MAX", "ALWAYS_TOP", "NOT_ALWAYS_TOP"});
    // Has to stand between its neighbours: it loads the members into the lists just filled, and it
    // attaches the controls that OnActionChange works on.
    CDialog::OnInitDialog();
    OnActionChange();
    return TRUE;
}

BOOL CWindowActionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsListChoiceConfirmed(wParam, lParam, IDC_CMD_ACTION)) {
        OnActionChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CWindowActionDlg::OnActionChange()
{
    // A number field that holds no number is reported here; the fields still follow the action.
    UpdateData(TRUE);
    // Read from the list itself, so the enabled fields match the visible choice whatever became of
    // the exchange above.
    m_action = static_cast<int>(::SendMessageA(GetDlgItemHandle(IDC_CMD_ACTION), CB_GETCURSEL, 0, 0));
    WindowActionControls use = WindowActionControlsFor(m_action);
    EnableControls({m_windowTitleCtrl.m_hWnd}, use.title);
    EnableControls({m_matchModeCtrl.m_hWnd}, use.matchMode);
    EnableControls({m_xCtrl.m_hWnd}, use.x);
    EnableControls({m_yCtrl.m_hWnd}, use.y);
    EnableControls({m_widthCtrl.m_hWnd}, use.width);
    EnableControls({m_heightCtrl.m_hWnd}, use.height);
    EnableControls({m_stateCtrl.m_hWnd}, use.state);
}

void CWindowActionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Filled by position. The five ints in the middle would compile in any order, so keep this
    // list in step with the fields of WindowActionValues.
    WindowActionValues values{m_windowTitle, m_matchMode, m_x, m_y, m_width, m_height, m_state};
    m_result = FormatWindowAction(m_action, values);
    EndDialog(IDOK);
}
