#pragma once
// CSelectDialUpDlg: "Select Dial-Up connection...", the <dialup> tag: one of the phone book's
// connections. The opener loads the dial-up library first; a listing error is shown and leaves
// the list empty. OK does nothing while no connection is chosen.

#include "fw/CDialog.h"

class CSelectDialUpDlg : public CDialog {
public:
    explicit CSelectDialUpDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_connectionCombo;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
