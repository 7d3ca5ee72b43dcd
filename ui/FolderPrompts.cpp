#include "ui/FolderPrompts.h"

#include "dialogs/pickers/EnterPasswordDlg.h"
#include "fw/CDialog.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

namespace {

class FolderSheet : public CDialog {
public:
    FolderSheet(HWND owner, CFolder& folder) : CDialog(IDD_TREE_FOLDER, CWnd::FromHandle(owner))
    {
        m_label = folder.m_label;
        m_description = folder.m_description;
    }
    CString m_label;
    CString m_description;
    int m_toSubfolders = 1;   // checked every time the sheet opens

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_TREE_FOLDER_LABEL, m_label);
        DDX_Text(dx, IDC_TREE_FOLDER_DESCRIPTION, m_description);
        DDX_Check(dx, IDC_TREE_FOLDER_SUBFOLDERS, m_toSubfolders);
    }
};

// A protected folder that was not unlocked asks for its password first; a right password does
// not unlock it.
int EditFolder(HWND owner, CFolder& folder, BOOL& toSubfolders)
{
    if (folder.m_passwordEnabled && !folder.m_unlocked) {
        CString typed;
        if (g_folderPrompts.enterPassword(owner, "This macro is password protected. Please enter the \r\ncorrect password to continue.",
                                          typed) != IDOK)
            return IDCANCEL;
        if (typed != folder.m_password) {
            g_prompts.messageBox(owner, LoadResourceString(IDP_WRONG_PASSWORD), kProgramCaption, MB_OK);
            return IDCANCEL;
        }
    }
    ChangeAppState(StateDialog);
    FolderSheet sheet(owner, folder);
    int result = static_cast<int>(sheet.DoModal());
    ChangeAppState(StateActive);
    if (result != IDOK)
        return result;
    folder.m_label = sheet.m_label;
    folder.m_description = sheet.m_description;
    toSubfolders = sheet.m_toSubfolders != 0;
    return IDOK;
}

} // namespace

FolderPrompts g_folderPrompts = {AskFolderPassword, EditFolder};

void ResetFolderPrompts()
{
    g_folderPrompts = {AskFolderPassword, EditFolder};
}
