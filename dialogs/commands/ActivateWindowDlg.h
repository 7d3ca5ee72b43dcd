#pragma once
// CActivateWindowDlg: "Activate window", the <actwin> tag: a window title, how it matches, the
// state to show the window in, and the macro (text shortcut) to run when no window matches. The
// shortcut edit and its picker "?" are usable only while "If window is not found then run this
// macro" is checked; without it the tag's last argument is empty whatever was typed.

#include "fw/CDialog.h"

class CActivateWindowDlg : public CDialog {
public:
    explicit CActivateWindowDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_macroTextShortcutEdit;
    CWnd m_pickerButton;
    CString m_macroTextShortcut;
    int m_matchMode = 0;   // 0 substring, 1 exact
    int m_runIfMissing = 0;
    CString m_windowTitle;
    int m_windowState = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyRunIfMissing();
};
