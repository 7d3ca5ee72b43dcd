/*
 * Assembles the wizard from three pages that share one state, and offers two ways to run it: with
 * an item already chosen or from the item choice.
 */
#include "dialogs/tasklist/WizTaskScheduleSheet.h"

#include "dialogs/tasklist/TaskWizardRules.h"
#include "fw/FrameworkIds.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWizTaskScheduleSheet, CPropertySheet)

namespace {
// Index in the order of the AddPage calls below; reordering the pages changes it, and the help
// topics too.
constexpr int kNamingPage = 1;
} // namespace

CWizTaskScheduleSheet::CWizTaskScheduleSheet(CWnd* parent)
    : CPropertySheet(IDS_TASK_WIZARD, parent), m_page1(m_state), m_page2(m_state), m_page4(m_state)
{
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page4);
    SetWizardMode();
}

void CWizTaskScheduleSheet::PresetItem(CItem* item)
{
    m_state.chosenItem = item;
    SetActivePage(kNamingPage);
}

BOOL CWizTaskScheduleSheet::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // With a ui object the framework only asks about the command's state, so it is claimed without
    // opening help.
    if (!ui)
        g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, TaskWizardHelpContext(GetActiveIndex()));
    return TRUE;
}

INT_PTR RunTaskWizardFor(CItem* item)
{
    CWizTaskScheduleSheet sheet;
    sheet.PresetItem(item);
    return sheet.DoModal();
}

CScheduleItem* RunTaskWizard()
{
    CWizTaskScheduleSheet sheet;
    // The sheet ends with this function, but the task belongs to its item, so the returned pointer
    // stays usable.
    return sheet.DoModal() == ID_WIZFINISH ? sheet.m_state.newTask : nullptr;
}
