#include "dialogs/folders/FolderPropertiesSheet.h"

#include "dialogs/folders/FolderPropertiesRules.h"
#include "fw/FrameworkIds.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CPropFolderProperties, CPropertySheet)

namespace {

constexpr const char* kFolderPasswordPrompt =
    "This macro is password protected. Please enter the \r\ncorrect password to continue.";

} // namespace

CPropFolderProperties::CPropFolderProperties(CWnd* parent) : CPropertySheet(IDS_FOLDER_PROPERTIES, parent)
{
    SetHelpButton(true);
    AddPage(&m_generalPage);
    AddPage(&m_applicationsPage);
    AddPage(&m_advancedPage);
    ChangeAppState(StateDialog);
}

CPropFolderProperties::~CPropFolderProperties()
{
    ChangeAppState(StateActive);
}

void CPropFolderProperties::SetFolder(CFolder* folder)
{
    m_folder = folder;
    m_generalPage.m_folder = folder;
    m_applicationsPage.m_folder = folder;
    m_advancedPage.m_folder = folder;
}

BOOL CPropFolderProperties::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    if (!ui)
        OnHelp();
    return TRUE;
}

void CPropFolderProperties::OnHelp()
{
    CPropertyPage* active = GetActivePage();
    DWORD context = kFolderGeneralHelpContext;
    if (active == &m_applicationsPage)
        context = kFolderApplicationsHelpContext;
    else if (active == &m_advancedPage)
        context = kFolderAdvancedHelpContext;
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, context);
}

int EditFolderProperties(HWND owner, CFolder& folder, BOOL& toSubfolders,
                         int (*askPassword)(HWND owner, const char* prompt, CString& typed))
{
    if (FolderNeedsPassword(folder)) {
        CString typed;
        bool confirmed = askPassword(owner, kFolderPasswordPrompt, typed) == IDOK;
        PasswordGate gate = CheckFolderPassword(folder, confirmed, typed);
        if (gate == PasswordGate::WrongPassword)
            g_prompts.messageBox(owner, LoadResourceString(IDP_WRONG_PASSWORD), kProgramCaption, MB_OK);
        // A right password opens the sheet only: the folder stays locked in the tree.
        if (gate != PasswordGate::Open)
            return IDCANCEL;
    }
    CPropFolderProperties sheet(CWnd::FromHandle(owner));
    sheet.SetFolder(&folder);
    if (sheet.DoModal() != IDOK)
        return IDCANCEL;
    toSubfolders = sheet.m_generalPage.m_toSubfolders != 0;
    return IDOK;
}
