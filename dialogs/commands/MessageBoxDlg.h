#pragma once
// CMessageBoxDlg: "Message Box", the <msg> tag: a message (at most 1024 characters) and title
// shown at a screen position, with or without an OK button.

#include "fw/CDialog.h"

class CMessageBoxDlg : public CDialog {
public:
    explicit CMessageBoxDlg(CWnd* parent = nullptr);

    CString m_result;
    CString m_message = "Message";
    CString m_title = "Title";
    int m_x = 100;
    int m_y = 100;
    int m_okButton = 1;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
