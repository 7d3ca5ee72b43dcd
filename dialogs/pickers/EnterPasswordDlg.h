#pragma once
// CEnterPasswordDlg: "Password", asks for the password of a locked folder. The opener sets the
// prompt text and, on IDOK, compares m_password itself (exactly, case and all).

#include "fw/CDialog.h"

class CEnterPasswordDlg : public CDialog {
public:
    explicit CEnterPasswordDlg(CWnd* parent = nullptr);

    CString m_password;
    CString m_prompt;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// The dialog as the folder tree asks for a password: IDOK with the typed text, or IDCANCEL.
int AskFolderPassword(HWND owner, const char* prompt, CString& typed);
