#pragma once
// CParamDlg: "Param", the prompt for one text (a new name or text shortcut of a clashing item).
// The opener sets the caption, the label and the value, and reads the value back on IDOK.

#include "fw/CDialog.h"

class CParamDlg : public CDialog {
public:
    explicit CParamDlg(CWnd* parent = nullptr);

    CString m_caption = "ORBKeys";
    CString m_label;
    CString m_value;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
