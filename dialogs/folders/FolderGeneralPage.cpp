/*
 * Edits a folder's label, description and password, and shows its icon. Label, description and the
 * subfolder flag are copied into the controls on opening and applied to the folder in OnOK, while
 * OnPassword writes straight into the folder after its own prompt. Typing in either edit marks the
 * page as modified, and so does a confirmed password.
 */
#include "dialogs/folders/FolderGeneralPage.h"

#include "dialogs/folders/FolderPagePrompts.h"
#include "dialogs/folders/FolderPropertiesRules.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "platform/Seams.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CPropFolderGeneral, CPropertyPage)

namespace {

const CommandEntry<CPropFolderGeneral> kCommands[] = {
    {.first = IDC_FOLDER_PASSWORD, .onCommand = &CPropFolderGeneral::OnPassword},
};

} // namespace

CPropFolderGeneral::CPropFolderGeneral() : CPropertyPage(IDD_FOLDER_GENERAL) {}

void CPropFolderGeneral::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_FOLDER_DESCRIPTION, m_description);
    DDX_Text(dx, IDC_FOLDER_LABEL, m_label);
    DDX_Check(dx, IDC_FOLDER_SUBFOLDERS, m_toSubfolders);
}

BOOL CPropFolderGeneral::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (!m_folder) {
        // The page still opens after the message; OnPassword and OnOK test m_folder themselves and
        // skip their work.
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_UNKNOWN_ERROR), kProgramCaption, MB_OK | MB_ICONERROR);
        return TRUE;
    }
    FolderGeneralValues values = GeneralValuesOf(*m_folder);
    m_label = values.label;
    m_description = values.description;
    m_toSubfolders = values.toSubfolders;
    UpdateData(FALSE);
    // With no icon the control stays as the dialog template made it.
    if (HICON icon = m_folder->GetIcon())
        SendDlgItemMessageA(m_hWnd, IDC_FOLDER_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    // Filling the edits told the page they changed; nothing was typed yet.
    SetModified(FALSE);
    return TRUE;
}

BOOL CPropFolderGeneral::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // A message from a control carries its handle in lParam, while a menu or accelerator command
    // has 0 there and is not taken for typing.
    if (lParam && HIWORD(wParam) == EN_CHANGE && (id == IDC_FOLDER_LABEL || id == IDC_FOLDER_DESCRIPTION)) {
        SetModified(TRUE);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CPropFolderGeneral::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CPropertyPage::OnCmdMsg(id, ui);
}

void CPropFolderGeneral::OnPassword()
{
    if (!m_folder)
        return;
    // The prompt works on copies, so cancelling it leaves the folder's password and its enabled
    // flag as they were.
    CString password = m_folder->m_password;
    int enabled = m_folder->m_passwordEnabled;
    if (!g_folderPagePrompts.setPassword(m_hWnd, password, enabled))
        return;
    // Written at once: the password does not wait for the sheet's OK.
    m_folder->m_password = password;
    m_folder->m_passwordEnabled = enabled;
    SetModified(TRUE);
}

void CPropFolderGeneral::OnOK()
{
    // Without a window the page was never opened, and its members hold defaults and not the
    // folder's values, so they must not be applied.
    if (m_folder && m_hWnd) {
        UpdateData(TRUE);
        // Filled by position, label before description, the reverse of DoDataExchange. Both are
        // text, so a swap would compile unnoticed. The password is not among them because
        // OnPassword has already stored it.
        ApplyGeneralValues(*m_folder, {m_label, m_description, m_toSubfolders});
    }
    CPropertyPage::OnOK();
}
