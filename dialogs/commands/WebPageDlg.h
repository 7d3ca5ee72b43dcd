#pragma once
// CWebPageDlg: "Web Page", the <www> tag: the address of a page to open, and the state of the
// browser's window.

#include "fw/CDialog.h"

class CWebPageDlg : public CDialog {
public:
    explicit CWebPageDlg(CWnd* parent = nullptr);

    CString m_result;
    CString m_address = "http://";
    int m_windowState = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
