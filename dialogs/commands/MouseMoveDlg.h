#pragma once
// CMouseMoveDlg: "Mouse", the <mm> tag: the point the mouse pointer moves to.

#include "fw/CDialog.h"

class CMouseMoveDlg : public CDialog {
public:
    explicit CMouseMoveDlg(CWnd* parent = nullptr);

    CString m_result;
    int m_x = 0;
    int m_y = 0;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
