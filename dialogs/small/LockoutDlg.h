#pragma once
// CLockoutDlg: "ORB Keys Lockout", locks and unlocks the program with the user's own password and
// changes that password. Until the typed password equals the stored one, only the password edit
// can be used. OK locks the program exactly when "Enable Editing" is unchecked and stores a
// non-empty new password (after its confirmation matched, message 450 otherwise).
//
// The dialog holds application state 3 from construction to destruction. The opener clears
// m_cancelAllowed for an unlock that must succeed: Cancel is then hidden and Esc does nothing.
// The passwords are never logged or shown; they reach storage only through the host.

#include "dialogs/small/LockoutRules.h"
#include "fw/CDialog.h"

class CLockoutDlg : public CDialog {
public:
    CLockoutDlg(CWnd* parent, const LockoutHost& host);
    ~CLockoutDlg() override;

    int m_cancelAllowed = 1;
    CString m_confirmPassword;
    int m_enableEditing = 0;
    CString m_newPassword;
    CString m_password;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnPasswordChange();

    LockoutHost m_host;
};
