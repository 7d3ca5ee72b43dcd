/*
 * Assembles the wizard from its pages and gives them one shared item to fill. The application
 * state follows the sheet object's construction and destruction, not DoModal.
 */
#include "dialogs/quicklist/ListBoxWizShet.h"

#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CListBoxWizShet, CItemWizardSheet)

CListBoxWizShet::CListBoxWizShet(CWnd* parent)
    : CItemWizardSheet(IDS_QUICKLIST_WIZARD, parent,
                       {IDH_QUICKLIST_WIZARD_FIRST, IDH_QUICKLIST_WIZARD_FIRST + 1, IDH_QUICKLIST_WIZARD_FIRST + 2,
                        IDH_QUICKLIST_WIZARD_FIRST + 3, IDH_QUICKLIST_WIZARD_FIRST + 4,
                        IDH_QUICKLIST_WIZARD_FIRST + 5})
{
    CItem* item = GetItem();
    m_page1.m_item = item;
    m_page2.m_item = item;
    // The rows page reads the choices through this pointer when Next is pressed; both pages are
    // members, so it stays valid while the wizard runs.
    m_page2.m_optionsPage = &m_page1;
    m_page3.m_item = item;
    m_page4.m_item = item;
    m_page5.m_item = item;
    m_page6.m_item = item;
    m_page7.m_item = item;
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
    AddPage(&m_page6);
    AddPage(&m_page7);
    ChangeAppState(StateDialog);
}

CListBoxWizShet::~CListBoxWizShet()
{
    // Sets the active state outright; the state found at construction is not remembered.
    ChangeAppState(StateActive);
}

INT_PTR CListBoxWizShet::DoModal()
{
    INT_PTR result = CItemWizardSheet::DoModal();
    m_finished = IsDone();
    return result;
}

void InstallQuickListWizard()
{
    g_quickListWizard = [] {
        CListBoxWizShet sheet;
        sheet.DoModal();
    };
}
