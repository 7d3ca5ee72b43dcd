/*
 * Builds a wait-for tag from three dependent lists, a timeout and an exact-match flag. On opening,
 * the preset words become list positions; after that a new object refills the event list, and a
 * new object or event refills the parameter list. m_object steers both refills and has to be read
 * from the control before they run. OK reads the controls once more and hands the values to
 * FormatWaitFor.
 */
#include "dialogs/commands/WaitForDlg.h"

#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/WaitForRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

#include <iterator>

CWaitForDlg::CWaitForDlg(CWnd* parent) : CDialog(IDD_WAIT_FOR, parent) {}

void CWaitForDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_WAITFOR_EXACT, m_exactMatchCtrl);
    DDX_Control(dx, IDC_WAITFOR_PARAMETER, m_parameterCtrl);
    DDX_Control(dx, IDC_WAITFOR_EVENT, m_eventCtrl);
    DDX_Check(dx, IDC_WAITFOR_EXACT, m_exactMatch);
    DDX_Text(dx, IDC_WAITFOR_TIMEOUT, m_timeout);
    DDX_CBIndex(dx, IDC_WAITFOR_OBJECT, m_object);
    DDX_CBIndex(dx, IDC_WAITFOR_PARAMETER, m_parameter);
    DDX_CBIndex(dx, IDC_WAITFOR_EVENT, m_event);
    // The texts are read back only: the lists are filled and chosen from by the handlers, and a
    // preset holds the tag's words, not the lists' texts.
    if (dx->m_bSaveAndValidate) {
        DDX_CBString(dx, IDC_WAITFOR_PARAMETER, m_parameterText);
        DDX_CBString(dx, IDC_WAITFOR_EVENT, m_eventText);
        DDX_CBString(dx, IDC_WAITFOR_OBJECT, m_objectText);
    }
}

BOOL CWaitForDlg::OnInitDialog()
{
    FillComboBox(GetDlgItemHandle(IDC_WAITFOR_OBJECT),
                 std::vector<const char*>(std::begin(kWaitForObjectNames), std::end(kWaitForObjectNames)));
    // The words decide: positions an opener put into m_object and m_event are overwritten here.
    // The object comes first because the event word is looked up among that object's events;
    // "CLIP" with "SET" gives object 1 and event 1.
    m_object = WaitForObjectIndex(m_objectText);
    m_event = WaitForEventIndex(m_object, m_eventText);
    CDialog::OnInitDialog();
    // Runs after the base class call, which attaches the control members whose handles are used
    // here. The event list was not yet filled when that call loaded m_event, so the choice is made
    // again.
    ShowObject(m_event);
    ShowParameters(WaitForMouseButtonIndex(m_parameterText));
    return TRUE;
}

BOOL CWaitForDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsListChoiceConfirmed(wParam, lParam, IDC_WAITFOR_OBJECT)) {
        OnObjectChange();
        return TRUE;
    }
    if (IsListChoiceConfirmed(wParam, lParam, IDC_WAITFOR_EVENT)) {
        OnEventChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CWaitForDlg::OnObjectChange()
{
    // The new object must be in m_object before ShowObject picks its events. ShowObject then
    // selects event 0 in the control itself, so the second read in OnEventChange finds that choice
    // and not an empty selection.
    UpdateData(TRUE);
    ShowObject(0);
    OnEventChange();
}

void CWaitForDlg::OnEventChange()
{
    UpdateData(TRUE);
    ShowParameters(0);
}

void CWaitForDlg::ShowObject(int event)
{
    FillComboBox(m_eventCtrl.m_hWnd, WaitForEventNames(m_object));
    m_event = event;
    ::SendMessageA(m_eventCtrl.m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(event), 0);
    EnableControls({m_exactMatchCtrl.m_hWnd, m_parameterCtrl.m_hWnd}, WaitForUsesParameter(m_object));
}

// The argument counts only for the mouse, where it indexes the three button names and so must be 0
// to 2. For other objects the list is rebuilt from m_parameterText, which has to hold the wanted
// text already, since CB_RESETCONTENT wipes the control.
void CWaitForDlg::ShowParameters(int mouseButton)
{
    HWND parameters = m_parameterCtrl.m_hWnd;
    ::SendMessageA(parameters, CB_RESETCONTENT, 0, 0);
    if (m_object == WaitForMouse) {
        std::vector<const char*> buttons = WaitForMouseButtonNames();
        FillComboBox(parameters, buttons);
        m_parameterText = buttons[mouseButton];
        // The list is sorted: choose the button by its name.
        ::SendMessageA(parameters, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(buttons[mouseButton]));
    } else if (!m_parameterText.IsEmpty()) {
        ::SendMessageA(parameters, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_parameterText.GetString()));
        ::SendMessageA(parameters, CB_SETCURSEL, 0, 0);
    } else {
        ::SetWindowTextA(parameters, "");
    }
    // Without a selection CB_GETCURSEL gives CB_ERR, so m_parameter is -1 when there was no text
    // to show.
    m_parameter = static_cast<int>(::SendMessageA(parameters, CB_GETCURSEL, 0, 0));
}

void CWaitForDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // m_parameterText is what the box shows, such as "Mouse left button"; FormatWaitFor turns a
    // button's name into the tag's word.
    WaitForValues values{m_object, m_event, m_parameterText, m_timeout, m_exactMatch};
    m_result = FormatWaitFor(values);
    EndDialog(IDOK);
}
