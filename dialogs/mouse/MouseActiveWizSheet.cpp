/*
 * Owns the three pages and carries the chosen item between them, together with the record of what
 * the wizard has written. Pages reach both through their reference to the sheet, and DoModal
 * settles the record once the modal loop has ended.
 */
#include "dialogs/mouse/MouseActiveWizSheet.h"

#include "fw/FrameworkIds.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMouseActiveWizSheet, CPropertySheet)

CMouseActiveWizSheet::CMouseActiveWizSheet(LPCSTR title, CWnd* parent, int startPage)
    : CPropertySheet(title, parent), m_page1(*this), m_page2(*this), m_page3(*this)
{
    // The order gives the pages indices 0, 1 and 2, on which startPage and the table in OnHelp
    // rely.
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    SetWizardMode();
    SetHelpButton(true);
    SetActivePage(startPage);
}

void CMouseActiveWizSheet::SetItem(CItem* item, COrbKeysDoc* document)
{
    m_chosenItem = item;
    m_page1.m_chosenItem = item;
    m_page1.m_document = document;
    m_page2.m_item = item;
}

void CMouseActiveWizSheet::ChooseItem(CItem* item, COrbKeysDoc* document)
{
    // Choosing the same item again keeps what was written into it.
    m_undo.UndoAllBut(item);
    SetItem(item, document);
}

BOOL CMouseActiveWizSheet::OnInitDialog()
{
    BOOL result = CPropertySheet::OnInitDialog();
    CenterOverShownOwner(m_hWnd);
    return result;
}

INT_PTR CMouseActiveWizSheet::DoModal()
{
    INT_PTR result = CPropertySheet::DoModal();
    // Any result but Finish passes null, so no item is spared.
    m_undo.UndoAllBut(result == ID_WIZFINISH ? m_chosenItem : nullptr);
    return result;
}

BOOL CMouseActiveWizSheet::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // With a ui object the call only asks for the command's state, so help is not opened.
    if (!ui)
        OnHelp();
    return TRUE;
}

void CMouseActiveWizSheet::OnHelp()
{
    static constexpr DWORD kPageContexts[] = {IDH_MOUSE_WIZ_ITEM, IDH_MOUSE_WIZ_METHOD, IDH_MOUSE_WIZ_FINISHED};
    int page = GetActiveIndex();
    DWORD context = page >= 0 && page < 3 ? kPageContexts[page] : IDH_MOUSE_WIZ_ITEM;
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, context);
}
