#pragma once
// CWindowActionDlg: "Window", the command dialog for the window tags. The action list chooses the
// tag (move, resize, change the state of or close a window found by its title, or one of the six
// actions on all windows or the active one, which use no field); each action enables the fields it
// uses. The state is the text of an editable list, written as typed. "Insert" writes the tag into
// m_result; a number field without a number keeps the dialog open.
//
// An opener may set the members, the action among them, before DoModal.

#include "fw/CDialog.h"

class CWindowActionDlg : public CDialog {
public:
    explicit CWindowActionDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_yCtrl;
    CWnd m_xCtrl;
    CWnd m_stateCtrl;
    CWnd m_windowTitleCtrl;
    CWnd m_widthCtrl;
    CWnd m_matchModeCtrl;
    CWnd m_heightCtrl;
    int m_action = 0;
    int m_height = 0;
    int m_matchMode = 0;
    int m_width = 0;
    CString m_windowTitle;
    int m_x = 0;
    int m_y = 0;
    CString m_state = "RESTORE";

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnActionChange();
};
