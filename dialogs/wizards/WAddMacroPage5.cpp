/*
 * Copies four check boxes into the item when Next is pressed, and does nothing to the item before
 * that.
 */
#include "dialogs/wizards/WAddMacroPage5.h"

#include "fw/DataExchange.h"
#include "model/Item.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWAddMacroPage5, CPropertyPage)

CWAddMacroPage5::CWAddMacroPage5() : CPropertyPage(IDD_WIZ_ADVANCED) {}

void CWAddMacroPage5::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_WIZ_TRAY, m_showInTray);
    DDX_Check(dx, IDC_WIZ_RUN_AT_START, m_runAtStartup);
    DDX_Check(dx, IDC_WIZ_SEPARATE_PROCESS, m_runInSeparateProcess);
    DDX_Check(dx, IDC_WIZ_TEMPLATE, m_isTemplate);
}

LRESULT CWAddMacroPage5::OnWizardNext()
{
    // Runs DoDataExchange to refresh the members from the check boxes; without it the item would
    // get the values from before the clicks.
    if (!UpdateData(TRUE))
        return -1;
    if (m_item) {
        m_item->m_showInTray = m_showInTray;
        m_item->m_runAtStartup = m_runAtStartup;
        m_item->m_runInSeparateProcess = m_runInSeparateProcess;
        m_item->SetTemplate(m_isTemplate);
    }
    return 0;
}
