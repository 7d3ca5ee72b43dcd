/*
 * Ties the wizard's pages to one shared item and one shared action, then runs them as a modal
 * sheet.
 */
#include "dialogs/wizards/WAddMacroSheet.h"

#include "model/OrbKeysDoc.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWAddMacroSheet, CItemWizardSheet)

CWAddMacroSheet::CWAddMacroSheet(CWnd* parent)
    : CItemWizardSheet(IDS_MACRO_WIZARD, parent, {81, 82, 74, 73, 75, 76})
{
    CItem* item = GetItem();
    m_page1.m_sheetAction = &m_action;
    m_page2.m_sheetAction = &m_action;
    m_page2.m_item = item;
    m_page3.m_item = item;
    m_page4.m_item = item;
    m_page5.m_item = item;
    m_page6.m_item = item;
    m_page7.m_item = item;
    // The order of these calls is the order shown: page 4 comes before page 3, and page 5 is left
    // out.
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page4);
    AddPage(&m_page3);
    AddPage(&m_page6);
    AddPage(&m_page7);
}

void InstallMacroWizard()
{
    g_macroWizard = [] {
        CWAddMacroSheet sheet;
        sheet.DoModal();
    };
}
