#pragma once
// CPropFolderApplications: the "Applications" page of the folder property sheet (dialog 110): in
// which applications the folder's items work (all, the listed ones only, all but the listed
// ones) and up to five window titles, which take input only while the mode uses them. Mode and
// titles are written into the folder when the sheet's OK runs; the page starts modified.

#include "dialogs/folders/FolderPropertiesRules.h"
#include "fw/CPropertyPage.h"

class CFolder;

class CPropFolderApplications : public CPropertyPage {
    DECLARE_DYNAMIC(CPropFolderApplications)

public:
    CPropFolderApplications();

    CFolder* m_folder = nullptr;   // not owned
    int m_mode = -1;
    CString m_titles[kFolderTitleCount];   // the edits from the top down

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnModeChosen();
};
