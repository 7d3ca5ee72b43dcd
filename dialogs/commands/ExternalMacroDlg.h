#pragma once
// CExternalMacroDlg: "External macro", the <extmacro> tag: a text file played as a macro,
// optionally passed through the clipboard.

#include "fw/CDialog.h"

class CExternalMacroDlg : public CDialog {
public:
    explicit CExternalMacroDlg(CWnd* parent = nullptr);

    CString m_result;
    int m_throughClipboard = 0;
    CString m_path;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
