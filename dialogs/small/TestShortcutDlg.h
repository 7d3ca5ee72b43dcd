#pragma once
// CTestShortcutDlg: "Test Shortcut", a pad to type text shortcuts into. It leaves the application
// state alone, so the matcher expands what is typed here as in any other window.

#include "fw/CDialog.h"

class CTestShortcutDlg : public CDialog {
public:
    explicit CTestShortcutDlg(CWnd* parent = nullptr);
};
