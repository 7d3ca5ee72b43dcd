#pragma once
// CAppNotLoadedDlg: the prompt while a program started for a recording has not shown its window
// yet: "There is no <title> application loaded! Retry?" with Retry (IDOK) and Cancel.

#include "fw/CDialog.h"

class CAppNotLoadedDlg : public CDialog {
public:
    explicit CAppNotLoadedDlg(CWnd* parent = nullptr);

    // The prompt's text for the window title looked for.
    static CString PromptText(const CString& title);

    CString m_text;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
