#pragma once
// CFtpTransferDlg: "FTP Transfer", the command dialog for the FTP tags. The action list chooses
// the tag (download, upload, delete, rename, create or delete a folder), enables the local file
// edit for the actions that use it and names it; with no action chosen (the start) nothing
// changes and "Insert" writes an empty result.
//
// The password is typed into a password edit; it goes into the tag as the tag's format asks.
// An opener may set the members, the action among them, before DoModal.

#include "fw/CDialog.h"

class CFtpTransferDlg : public CDialog {
public:
    explicit CFtpTransferDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_localFileCtrl;
    CString m_localFile = "Local file";
    CString m_password;
    CString m_remoteFile;
    CString m_userName;
    CString m_localLabel;
    int m_action = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnActionChange();
    void OnBrowse();
};
