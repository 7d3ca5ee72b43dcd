#pragma once
// CPauseDlg: "Pause", the <pause> tag: where the pause window shows, either at a point (0 to
// 10000 each) or in the bottom-left corner of the screen (-1, -1). Opened without a point preset
// (both 0 or more), it starts on the corner; the point edits are usable only without it.

#include "fw/CDialog.h"

class CPauseDlg : public CDialog {
public:
    explicit CPauseDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_yEdit;
    CWnd m_xEdit;
    CWnd m_cornerCheck;
    int m_x = -1;
    int m_y = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool CornerChecked() const;
    void ApplyCorner();
};
