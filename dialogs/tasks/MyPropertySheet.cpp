/*
 * Hosts the task page in a modal sheet with an Apply button and answers the help command itself.
 */
#include "dialogs/tasks/MyPropertySheet.h"

#include "fw/FrameworkIds.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMyPropertySheet, CPropertySheet)

CMyPropertySheet::CMyPropertySheet(CWnd* parent, TaskWizardRunner runWizard)
    : CPropertySheet(IDS_TASK_PROPERTIES, parent), m_page(runWizard)
{
    SetApplyButton(true);
    AddPage(&m_page);
}

BOOL CMyPropertySheet::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // A non-null `ui` is a query about the command's state, not the command, so help opens only
    // without it.
    if (!ui)
        g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, IDH_TASK_PROPERTIES);
    return TRUE;
}

INT_PTR RunTaskProperties(CScheduleItem* current, TaskWizardRunner runWizard)
{
    CMyPropertySheet sheet(nullptr, runWizard);
    // The page has no window yet, so the task is just recorded and loaded when DoModal creates the
    // page.
    sheet.GetTaskPage().SetCurrentTask(current);
    return sheet.DoModal();
}
