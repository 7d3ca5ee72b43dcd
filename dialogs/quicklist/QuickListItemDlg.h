#pragma once
// CQuickListItemDlg: "QuickList Item", one row of a QuickList: a name and a text shortcut. The
// shortcut cannot be typed: "?" picks an item of the active document and copies its shortcut and
// name. On IDOK m_name and m_shortcut hold the row.
//
// The picker is reached through g_quickListItemPicker; tests put their own in place (and call
// ResetQuickListItemPicker() afterwards).

#include "fw/CDialog.h"

class CItem;

class CQuickListItemDlg : public CDialog {
public:
    explicit CQuickListItemDlg(CWnd* parent = nullptr);

    CString m_name;
    CString m_shortcut;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnPickItem();
};

// The item picker in item mode on the main window's active document (every open document when
// none is active): the chosen item, or null when cancelled.
extern CItem* (*g_quickListItemPicker)(CWnd* parent);
void ResetQuickListItemPicker();
