#pragma once
// CFileActionDlg: "File", the command dialog for the file tags. The action list chooses the tag
// (create, open, copy, move, delete); each action enables the controls it uses and names what the
// file edit holds. "Insert" writes the tag into m_result.
//
// An opener may set the members, the action among them, before DoModal.

#include "fw/CDialog.h"

class CFileActionDlg : public CDialog {
public:
    explicit CFileActionDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_subfoldersCtrl;
    CWnd m_showCtrl;
    CWnd m_fileCtrl;
    CWnd m_destinationCtrl;
    CWnd m_browseFileCtrl;
    CWnd m_browseDestinationCtrl;
    int m_action = 0;
    CString m_destination;
    CString m_file;
    int m_show = 0;
    CString m_fileLabel = "File";
    int m_includeSubfolders = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnActionChange();
    void OnBrowse(CString& path);
};
