#pragma once
// CEmailDlg: "Email", the <email> tag: an address to write to, and the state of the mail
// program's window.

#include "fw/CDialog.h"

class CEmailDlg : public CDialog {
public:
    explicit CEmailDlg(CWnd* parent = nullptr);

    CString m_result;
    CString m_address;
    int m_windowState = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
