/*
 * Runs the folder property sheet modally on one CFolder that the sheet and its pages share by
 * pointer. EditFolderProperties builds the sheet and hands it the folder and the prompt before
 * DoModal, because OnInitDialog already uses both to ask for the password and ends the sheet when
 * the answer does not let the user in. The application state is changed in the constructor and set
 * back in the destructor, so it lasts as long as the object.
 */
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
    SetApplyButton(true);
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

BOOL CPropFolderProperties::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    if (!PasswordLetsIn())
        EndDialog(IDCANCEL);
    return TRUE;
}

// Asked while the sheet starts and is not shown yet, so that the prompt runs in the sheet's own
// application state: nothing fires while the user types the password.
bool CPropFolderProperties::PasswordLetsIn()
{
    if (!m_folder || !FolderNeedsPassword(*m_folder))
        return true;
    // The sheet is still hidden, so the prompt and the message hang on its owner window.
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    CString typed;
    // Without a prompt function the answer counts as cancelled, so a protected folder stays
    // closed.
    bool confirmed = m_askPassword && m_askPassword(owner, kFolderPasswordPrompt, typed) == IDOK;
    PasswordGate gate = CheckFolderPassword(*m_folder, confirmed, typed);
    if (gate == PasswordGate::WrongPassword)
        g_prompts.messageBox(owner, LoadResourceString(IDP_WRONG_PASSWORD), kProgramCaption, MB_OK);
    // A right password opens the sheet only: the folder stays locked in the tree.
    return gate == PasswordGate::Open;
}

BOOL CPropFolderProperties::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // With a ui object the call only asks about the command's state; TRUE claims the command
    // either way, but help opens only when it is carried out.
    if (!ui)
        OnHelp();
    return TRUE;
}

void CPropFolderProperties::OnHelp()
{
    CPropertyPage* active = GetActivePage();
    // General is the default, also when no page is active.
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
    CPropFolderProperties sheet(CWnd::FromHandle(owner));
    sheet.SetFolder(&folder);
    sheet.SetPasswordPrompt(askPassword);
    if (sheet.DoModal() != IDOK)
        return IDCANCEL;
    // Reached only after IDOK; otherwise the caller's toSubfolders keeps its value.
    toSubfolders = sheet.m_generalPage.m_toSubfolders != 0;
    return IDOK;
}
