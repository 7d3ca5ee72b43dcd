#pragma once
// CInsertSpacesDlg: "Insert spaces", the <insch> tag: one character typed a number of times
// (1 to 300). The character edit keeps its whole text selected, so typing replaces the
// character; OK stays without a word while the character is not exactly one.

#include "fw/CDialog.h"

class CInsertSpacesDlg : public CDialog {
public:
    explicit CInsertSpacesDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_characterEdit;
    int m_count = 1;
    CString m_character = " ";

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
