#pragma once
// COptionsSoundDlg: "Sound File" (dialog 405), the sound played when a shortcut expands: the
// file's path, "..." to browse for it, "&Play" to hear it. OK stores the path in
// PlaySoundFileName, also while the shared settings file is in use.

#include "fw/CDialog.h"

class COptionsSoundDlg : public CDialog {
public:
    explicit COptionsSoundDlg(CWnd* parent = nullptr);

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnPlay();
    void OnBrowse();

    CString m_soundFile;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// Where the sound file dialog starts: the "Media" folder of the Windows folder.
CString SoundFolder();
