#pragma once
// CRecordWarningDlg: the one-time warning before the first recording into a chosen window: the
// recorder keeps everything typed, passwords included, as plain text. OK with "Do not show this
// again" ticked writes "1" to Dialog\war, after which the warning never shows again.

#include "fw/CDialog.h"

class CRecordWarningDlg : public CDialog {
public:
    explicit CRecordWarningDlg(CWnd* parent = nullptr);

    // Whether the warning is still to be shown (Dialog\war is empty).
    static bool IsDue();

    int m_dontShowAgain = 0;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
