#pragma once
// CFolderActionDlg: "Folder", the command dialog for the folder tags. The action list chooses the
// tag (create, open, copy, move, delete) and enables the controls that action uses; the two "..."
// choose folders with the folder browser. "Insert" writes the tag into m_result.
//
// An opener may set the members, the action among them, before DoModal.

#include "fw/CDialog.h"

class CFolderActionDlg : public CDialog {
public:
    explicit CFolderActionDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_showCtrl;
    CWnd m_folderCtrl;
    CWnd m_destinationCtrl;
    CWnd m_browseFolderCtrl;
    CWnd m_browseDestinationCtrl;
    int m_action = 0;
    CString m_destination;
    CString m_folder;
    int m_show = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnActionChange();
    void OnBrowse(const char* title, CString& path);
};
