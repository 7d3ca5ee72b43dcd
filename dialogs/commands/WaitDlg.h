#pragma once
// CWaitDlg: "Wait", the <wx> tag: a wait in milliseconds.

#include "fw/CDialog.h"

class CWaitDlg : public CDialog {
public:
    explicit CWaitDlg(CWnd* parent = nullptr);

    CString m_result;
    int m_time = 250;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
