#pragma once
// CSoundFileDlg: "Sound File", the <beep> tag: a wave file played a number of times. "..."
// browses for the file from the system's Media folder; "&Play" plays it once, in the background.

#include "fw/CDialog.h"

class CSoundFileDlg : public CDialog {
public:
    explicit CSoundFileDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_browseButton;
    int m_count = 1;
    CString m_soundFile;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
