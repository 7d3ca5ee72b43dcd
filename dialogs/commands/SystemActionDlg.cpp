/*
 * Runs the system command dialog, whose one action list decides which group of extra controls is
 * visible. OnInitDialog fills the three lists and calls OnActionChange, which runs again for each
 * confirmed choice and applies the layout from SystemActionLayoutFor. OnOK gathers all fields into
 * SystemActionValues and leaves it to FormatSystemAction to use those the action needs. The applet
 * list stays outside the data exchange: its rows point into ControlPanelApplets through their item
 * data.
 */
#include "dialogs/commands/SystemActionDlg.h"

#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/SystemActionRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

#include <iterator>

CSystemActionDlg::CSystemActionDlg(CWnd* parent) : CDialog(IDD_SYSTEM_ACTION, parent) {}

void CSystemActionDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SYSACT_APPLETS, m_appletCtrl);
    DDX_Control(dx, IDC_SYSACT_THIRD_LABEL, m_thirdLabelCtrl);
    DDX_Control(dx, IDC_SYSACT_SECOND_LABEL, m_secondLabelCtrl);
    DDX_Control(dx, IDC_SYSACT_FIRST_LABEL, m_firstLabelCtrl);
    DDX_Control(dx, IDC_SYSACT_OPTION_LABEL, m_optionLabelCtrl);
    DDX_Control(dx, IDC_SYSACT_OPTION, m_shutDownOptionCtrl);
    DDX_Control(dx, IDC_SYSACT_THIRD, m_thirdNumberCtrl);
    DDX_Control(dx, IDC_SYSACT_SECOND, m_secondNumberCtrl);
    DDX_Control(dx, IDC_SYSACT_FIRST, m_firstNumberCtrl);
    DDX_Control(dx, IDC_SYSACT_FORCE, m_forceCtrl);
    DDX_CBIndex(dx, IDC_CMD_ACTION, m_action);
    DDX_Check(dx, IDC_SYSACT_FORCE, m_force);
    DDX_Text(dx, IDC_SYSACT_FIRST, m_firstNumber);
    DDX_Text(dx, IDC_SYSACT_SECOND, m_secondNumber);
    DDX_Text(dx, IDC_SYSACT_THIRD, m_thirdNumber);
    // Exchanged as text, not as a row index, because the tag carries the word itself.
    DDX_CBStringExact(dx, IDC_SYSACT_OPTION, m_shutDownOption);
    DDX_Text(dx, IDC_SYSACT_OPTION_LABEL, m_optionLabel);
    DDX_Text(dx, IDC_SYSACT_FIRST_LABEL, m_firstLabel);
    DDX_Text(dx, IDC_SYSACT_SECOND_LABEL, m_secondLabel);
    DDX_Text(dx, IDC_SYSACT_THIRD_LABEL, m_thirdLabel);
}

BOOL CSystemActionDlg::OnInitDialog()
{
    // The row index becomes the SystemAction value, so the order must match that enum. Both lists
    // are filled before the base class call so that its exchange finds rows for m_action and
    // m_shutDownOption.
    FillComboBox(GetDlgItemHandle(IDC_CMD_ACTION),
                 {"Find Files Window", "Find Computer Window", "Run Window", "Shut Context Menu", "Empty Recycle Bin",
                  "Start Screen Saver", "Shut Down", "Set System Time", "Set System Date", "Control Panel"});
    FillComboBox(GetDlgItemHandle(IDC_SYSACT_OPTION), {"LOGOFF", "REBOOT", "SHUTDOWN", "POWEROFF"});
    CDialog::OnInitDialog();
    HWND applets = GetDlgItemHandle(IDC_SYSACT_APPLETS);
    // Row 0 stays chosen when m_appletWord is empty or matches no word in the table.
    LRESULT chosen = 0;
    for (size_t i = 0; i < std::size(ControlPanelApplets); ++i) {
        // Each row stores its table index as item data, which SelectedAppletWord uses to get back
        // to the word.
        LRESULT row = ::SendMessageA(applets, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ControlPanelApplets[i].displayName));
        ::SendMessageA(applets, CB_SETITEMDATA, row, static_cast<LPARAM>(i));
        if (m_appletWord == ControlPanelApplets[i].word)
            chosen = row;
    }
    ::SendMessageA(applets, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    // Setting a selection from code sends no change notification, so the layout for the opening
    // action is applied here.
    OnActionChange();
    return TRUE;
}

BOOL CSystemActionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsListChoiceConfirmed(wParam, lParam, IDC_CMD_ACTION)) {
        OnActionChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSystemActionDlg::OnActionChange()
{
    UpdateData(TRUE);
    // Taken straight from the list, so the layout follows the visible choice whatever the exchange
    // above returned.
    m_action = static_cast<int>(::SendMessageA(GetDlgItemHandle(IDC_CMD_ACTION), CB_GETCURSEL, 0, 0));
    HWND appletsLabel = GetDlgItemHandle(IDC_SYSACT_APPLETS_LABEL);
    // All optional controls are hidden before the new group appears. Each layout sets at most one
    // of its three flags, so the calls below show one group or none.
    ShowControls({m_firstNumberCtrl.m_hWnd, m_secondNumberCtrl.m_hWnd, m_thirdNumberCtrl.m_hWnd,
                  m_firstLabelCtrl.m_hWnd, m_secondLabelCtrl.m_hWnd, m_thirdLabelCtrl.m_hWnd, m_forceCtrl.m_hWnd,
                  m_shutDownOptionCtrl.m_hWnd, m_optionLabelCtrl.m_hWnd, m_appletCtrl.m_hWnd, appletsLabel},
                 false);
    SystemActionLayout layout = SystemActionLayoutFor(m_action);
    ShowControls({m_forceCtrl.m_hWnd, m_shutDownOptionCtrl.m_hWnd, m_optionLabelCtrl.m_hWnd}, layout.shutDown);
    ShowControls({m_firstNumberCtrl.m_hWnd, m_secondNumberCtrl.m_hWnd, m_thirdNumberCtrl.m_hWnd,
                  m_firstLabelCtrl.m_hWnd, m_secondLabelCtrl.m_hWnd, m_thirdLabelCtrl.m_hWnd},
                 layout.numbers);
    ShowControls({m_appletCtrl.m_hWnd, appletsLabel}, layout.controlPanel);
    // The labels are part of the exchange, so their new texts go into the members and reach the
    // screen with UpdateData(FALSE).
    m_optionLabel = layout.optionLabel;
    m_firstLabel = layout.numberLabels[0];
    m_secondLabel = layout.numberLabels[1];
    m_thirdLabel = layout.numberLabels[2];
    UpdateData(FALSE);
}

// Goes from the selected row to its item data and from there to the table, so the displayed name
// is never parsed. Returns an empty string when there is no usable row.
CString CSystemActionDlg::SelectedAppletWord() const
{
    HWND applets = GetDlgItemHandle(IDC_SYSACT_APPLETS);
    LRESULT row = ::SendMessageA(applets, CB_GETCURSEL, 0, 0);
    if (row == CB_ERR)
        return CString();
    LRESULT applet = ::SendMessageA(applets, CB_GETITEMDATA, row, 0);
    // Checked before indexing the table; the negative test also catches CB_ERR from a failed
    // query.
    if (applet < 0 || static_cast<size_t>(applet) >= std::size(ControlPanelApplets))
        return CString();
    return ControlPanelApplets[applet].word;
}

void CSystemActionDlg::OnOK()
{
    // Every field is exchanged whatever the action, so a hidden number edit must hold a readable
    // number too.
    if (!UpdateData(TRUE))
        return;
    SystemActionValues values;
    values.shutDownOption = m_shutDownOption;
    values.force = m_force;
    values.numbers[0] = m_firstNumber;
    values.numbers[1] = m_secondNumber;
    values.numbers[2] = m_thirdNumber;
    // Read for every action, since FormatSystemAction looks at the word only for the control
    // panel.
    values.appletWord = SelectedAppletWord();
    m_result = FormatSystemAction(m_action, values);
    EndDialog(IDOK);
}
