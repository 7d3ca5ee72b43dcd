#pragma once
// CSetPasswordDlg: "Password", sets the password of an item or a folder and whether it is enabled.
// The opener puts the current password into m_password and m_confirmation (the edits hide it),
// the flag into m_enabled and, when the password may not be edited here, sets m_fixedPassword;
// on IDOK it reads m_password and m_enabled. OK refuses a confirmation that differs (message 444).

#include "dialogs/HelpDialog.h"

class CSetPasswordDlg : public CHelpDialog {
public:
    explicit CSetPasswordDlg(CWnd* parent = nullptr);

    int m_fixedPassword = 0;   // only "Enabled" can change
    CString m_password;
    CString m_confirmation;
    int m_enabled = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnHelp() override;
};
