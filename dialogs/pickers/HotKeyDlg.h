#pragma once
// CHotKeyDlg: "HotKey", the prompt for one key shortcut (the new key shortcut of a clashing item).
// The opener presets m_hotKeyEdit with SetHotKey(code) and reads GetHotKey() on IDOK.

#include "dialogs/pickers/HotKeyEdit.h"
#include "fw/CDialog.h"

class CHotKeyDlg : public CDialog {
public:
    explicit CHotKeyDlg(CWnd* parent = nullptr);

    CHotKeyEdit m_hotKeyEdit;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
