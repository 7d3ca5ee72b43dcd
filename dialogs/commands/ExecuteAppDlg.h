#pragma once
// CExecuteAppDlg: "Execute application", the <open> tag: a program, its arguments and how its
// window is shown; the tag also names the program's folder as the folder it works in.

#include "fw/CDialog.h"

class CExecuteAppDlg : public CDialog {
public:
    explicit CExecuteAppDlg(CWnd* parent = nullptr);

    CString m_result;
    CString m_application;
    CString m_arguments;
    int m_show = 0;   // 0 normal, 1 maximized, 2 minimized

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
