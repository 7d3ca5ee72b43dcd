#pragma once
// CRunMacroDlg: "Run macro", the <run> tag: the name of the item whose macro runs; "?" picks it.

#include "fw/CDialog.h"

class CRunMacroDlg : public CDialog {
public:
    explicit CRunMacroDlg(CWnd* parent = nullptr);

    CString m_result;
    CString m_name;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
