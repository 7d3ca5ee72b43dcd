/*
 * Shows and changes a folder's three fonts. A button's command reaches its handler through
 * kCommands, the handler passes the folder's own LOGFONTA to ChangeFont, and after a confirmed
 * choice ShowFaces refreshes the names. m_folder must be set before the page opens and stay alive
 * while it is shown; with no folder the handlers and ShowFaces do nothing.
 */
#include "dialogs/folders/FolderAdvancedPage.h"

#include "dialogs/folders/FolderPagePrompts.h"
#include "dialogs/folders/FolderPropertiesRules.h"
#include "fw/DataExchange.h"
#include "model/Folder.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CPropFolderAdvanced, CPropertyPage)

namespace {

// The handlers are public in the class because this table, outside it, takes their addresses.
const CommandEntry<CPropFolderAdvanced> kCommands[] = {
    {.first = IDC_FOLDER_CHANGE_TEXT_SHORTCUT_FONT, .onCommand = &CPropFolderAdvanced::OnChangeTextShortcutFont},
    {.first = IDC_FOLDER_CHANGE_DESCRIPTION_FONT, .onCommand = &CPropFolderAdvanced::OnChangeDescriptionFont},
    {.first = IDC_FOLDER_CHANGE_MACRO_FONT, .onCommand = &CPropFolderAdvanced::OnChangeMacroFont},
};

} // namespace

CPropFolderAdvanced::CPropFolderAdvanced() : CPropertyPage(IDD_FOLDER_ADVANCED) {}

void CPropFolderAdvanced::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_FOLDER_TEXT_SHORTCUT_FONT, m_textShortcutFace);
    DDX_Text(dx, IDC_FOLDER_DESCRIPTION_FONT, m_descriptionFace);
    DDX_Text(dx, IDC_FOLDER_MACRO_FONT, m_macroFace);
}

BOOL CPropFolderAdvanced::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowFaces();
    return TRUE;
}

BOOL CPropFolderAdvanced::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CPropertyPage::OnCmdMsg(id, ui);
}

void CPropFolderAdvanced::OnChangeTextShortcutFont()
{
    if (m_folder)
        ChangeFont(m_folder->m_textShortcutFont);
}

void CPropFolderAdvanced::OnChangeDescriptionFont()
{
    if (m_folder)
        ChangeFont(m_folder->m_descriptionFont);
}

void CPropFolderAdvanced::OnChangeMacroFont()
{
    if (m_folder)
        ChangeFont(m_folder->m_macroFont);
}

void CPropFolderAdvanced::ChangeFont(LOGFONTA& font)
{
    // The reference is to the folder's own field and the prompt writes into it directly, so there
    // is nothing to copy back afterwards.
    if (g_folderPagePrompts.chooseFont(m_hWnd, font))
        ShowFaces();
}

void CPropFolderAdvanced::ShowFaces()
{
    if (!m_folder)
        return;
    m_textShortcutFace = FontFaceName(m_folder->m_textShortcutFont);
    m_descriptionFace = FontFaceName(m_folder->m_descriptionFont);
    m_macroFace = FontFaceName(m_folder->m_macroFont);
    // Without a window there are no controls to fill, so just the members are updated.
    if (m_hWnd)
        UpdateData(FALSE);
}
