#pragma once
// CSystemActionDlg: "System", the command dialog for the system tags. The action list chooses the
// tag; shutting down shows its option and "Force", setting the time or the date shows three number
// edits labelled for it, and the control panel action shows the list of applets. "Insert" writes
// the tag into m_result; a number edit without a number keeps the dialog open.
//
// An opener may set the members, the action among them, before DoModal.

#include "fw/CDialog.h"

class CSystemActionDlg : public CDialog {
public:
    explicit CSystemActionDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_appletCtrl;
    CWnd m_thirdLabelCtrl;
    CWnd m_secondLabelCtrl;
    CWnd m_firstLabelCtrl;
    CWnd m_optionLabelCtrl;
    CWnd m_shutDownOptionCtrl;
    CWnd m_thirdNumberCtrl;
    CWnd m_secondNumberCtrl;
    CWnd m_firstNumberCtrl;
    CWnd m_forceCtrl;
    int m_action = 0;
    int m_force = 0;
    int m_firstNumber = 0;
    int m_secondNumber = 0;
    int m_thirdNumber = 0;
    CString m_shutDownOption = "LOGOFF";
    CString m_optionLabel;
    CString m_firstLabel;
    CString m_secondLabel;
    CString m_thirdLabel;
    // The applet the list opens on, by its word ("mouse"); the first one when empty or unknown.
    CString m_appletWord;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnActionChange();
    CString SelectedAppletWord() const;
};
