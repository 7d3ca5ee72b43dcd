#pragma once
// CPropFolderGeneral: the "General" page of the folder property sheet (dialog 108): label,
// description, the folder's password and "Set properties to subfolders", which starts checked at
// every opening. The password is written into the folder as soon as its dialog is confirmed;
// label and description when the sheet's OK runs. The rules are in FolderPropertiesRules.h.

#include "fw/CPropertyPage.h"

class CFolder;

class CPropFolderGeneral : public CPropertyPage {
    DECLARE_DYNAMIC(CPropFolderGeneral)

public:
    CPropFolderGeneral();

    CFolder* m_folder = nullptr;   // not owned
    CString m_description;
    CString m_label;
    int m_toSubfolders = 0;

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnPassword();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
