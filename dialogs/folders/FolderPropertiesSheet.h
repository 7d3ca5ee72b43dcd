#pragma once
// CPropFolderProperties: "Folder Properties", the property sheet of one folder of the tree, with
// the pages General, Applications and Advanced. The opener sets the folder (SetFolder) and the
// password prompt (SetPasswordPrompt) before DoModal; after IDOK label, description, mode and
// titles are in the folder and the General page's m_toSubfolders tells whether the filter and the
// fonts go to the subfolders too. Apply writes them as OK does and leaves the sheet open. The
// password and the fonts are written when their own dialogs are confirmed, so even a cancelled
// sheet may have changed the folder.
//
// A protected folder not unlocked in this run asks its password as the sheet starts, before it is
// shown; a wrong password (message 501) or a cancelled prompt ends the sheet with IDCANCEL and
// nothing changed. While the sheet exists, prompt included, the program is in application state 3
// (a configuration window is open), so no shortcut or task fires meanwhile.
// Help (its button, F1, the Help command) opens the help topic of the active page.

#include "dialogs/folders/FolderAdvancedPage.h"
#include "dialogs/folders/FolderApplicationsPage.h"
#include "dialogs/folders/FolderGeneralPage.h"
#include "fw/CPropertySheet.h"

class CFolder;

class CPropFolderProperties : public CPropertySheet {
    DECLARE_DYNAMIC(CPropFolderProperties)

public:
    explicit CPropFolderProperties(CWnd* parent = nullptr);
    ~CPropFolderProperties() override;

    // Gives every page the folder (not owned).
    void SetFolder(CFolder* folder);
    CFolder* GetFolder() const { return m_folder; }

    // Shows the prompt and lets the user type a password: IDOK with the typed text, or IDCANCEL.
    using PasswordPrompt = int (*)(HWND owner, const char* prompt, CString& typed);
    void SetPasswordPrompt(PasswordPrompt ask) { m_askPassword = ask; }

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    CPropFolderGeneral m_generalPage;
    CPropFolderApplications m_applicationsPage;
    CPropFolderAdvanced m_advancedPage;

protected:
    BOOL OnInitDialog() override;

private:
    void OnHelp();
    bool PasswordLetsIn();

    CFolder* m_folder = nullptr;
    PasswordPrompt m_askPassword = nullptr;
};

// The help contexts of the pages.
constexpr DWORD kFolderGeneralHelpContext = 83;
constexpr DWORD kFolderApplicationsHelpContext = 84;
constexpr DWORD kFolderAdvancedHelpContext = 85;

// The folder tree's Properties: the sheet on the folder, a locked folder's password asked through
// `askPassword` (the tree's prompt). IDOK when the sheet was confirmed, with `toSubfolders` from
// the General page; IDCANCEL otherwise.
int EditFolderProperties(HWND owner, CFolder& folder, BOOL& toSubfolders,
                         int (*askPassword)(HWND owner, const char* prompt, CString& typed));
