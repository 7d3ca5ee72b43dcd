/*
 * Owns a new item for the life of a wizard. The constructor makes it and takes its shortcuts,
 * AddWizardItemToFolder hands it over through the host and sets the done mark, and the destructor
 * reads that mark to decide whether item and shortcuts are undone.
 */
#include "dialogs/wizards/ItemWizardSheet.h"

#include "dialogs/wizards/ItemWizardHost.h"
#include "fw/FrameworkIds.h"
#include "model/Item.h"
#include "platform/HelpSeam.h"

#include <commctrl.h>

#include <utility>

IMPLEMENT_DYNAMIC(CItemWizardSheet, CPropertySheet)

CItemWizardSheet::CItemWizardSheet(UINT captionId, CWnd* parent, WizardHelpContexts helpContexts)
    : CPropertySheet(captionId, parent), m_item(new CItem), m_helpContexts(std::move(helpContexts))
{
    m_taken = TakeAutoShortcuts(*m_item);
    // The pages hold a hot-key control and a tree control.
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_HOTKEY_CLASS | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    SetWizardMode();
    SetHelpButton(true);
}

CItemWizardSheet::~CItemWizardSheet()
{
    if (m_done)
        return;
    GiveBackAutoShortcuts(m_taken);
    // Leaves TextShortcutMap with it.
    delete m_item;
}

BOOL CItemWizardSheet::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // With a ui the call only asks for the command's state, so help opens only without one; both
    // count as handled.
    if (!ui)
        OnHelp();
    return TRUE;
}

void CItemWizardSheet::OnHelp()
{
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, m_helpContexts.ForPage(GetActiveIndex()));
}

BOOL AddWizardItemToFolder(CItemWizardSheet& sheet)
{
    CItem* item = sheet.GetItem();
    if (!item || !item->m_folder || !g_itemWizardHost.addItem(item))
        return FALSE;
    // Only after the host took the item: marked earlier, a refused item would be neither deleted
    // nor its shortcuts given back.
    sheet.SetDone();
    return TRUE;
}
