/*
 * Collects the task's name and kind and decides from the kind whether the wizard goes on or ends.
 * Activation fills the fields from the chosen item, and each click on a kind switches the last
 * button between Next and Finish. Both ways out need a chosen item and a valid exchange before
 * they create or reuse the shared task.
 */
#include "dialogs/tasklist/WizTaskSchedulePage2.h"

#include "dialogs/tasklist/TaskWizardRules.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "model/Item.h"
#include "model/ScheduleItem.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWizTaskSchedulePage2, CPropertyPage)

CWizTaskSchedulePage2::CWizTaskSchedulePage2(TaskWizardState& state)
    : CPropertyPage(IDD_TASK_WIZ_NAME), m_state(state)
{
}

void CWizTaskSchedulePage2::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_TASK_NAME, m_taskName);
    DDX_Radio(dx, IDC_TASK_KIND_TIME, m_kind);
    DDX_Text(dx, IDC_TASK_WIZ_MACRO_NAME, m_macroName);
}

BOOL CWizTaskSchedulePage2::OnSetActive()
{
    // Runs on every activation, so a name typed earlier is replaced by the item's name when the
    // page is shown again.
    if (m_state.chosenItem) {
        m_taskName = m_state.chosenItem->m_name;
        m_macroName = m_state.chosenItem->m_name;
        UpdateData(FALSE);
    }
    // Must follow the UpdateData(FALSE) above: it reads the controls back into the members, and
    // would otherwise overwrite the new names with the old texts.
    OnKindChanged();
    return CPropertyPage::OnSetActive();
}

BOOL CWizTaskSchedulePage2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_TASK_KIND_TIME || id == IDC_TASK_KIND_IDLE || id == IDC_TASK_KIND_SHUTDOWN)) {
        OnKindChanged();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CWizTaskSchedulePage2::OnKindChanged()
{
    UpdateData(TRUE);
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(TaskWizardKindButtons(m_kind));
}

LRESULT CWizTaskSchedulePage2::OnWizardNext()
{
    if (!m_state.chosenItem || !UpdateData(TRUE))
        return -1;
    CScheduleItem* task = EnsureWizardTask(m_state.newTask, *m_state.chosenItem);
    // The disabled flag is left alone here; the last page clears it on Finish.
    task->m_kind = m_kind;
    task->m_name = m_taskName;
    return 0;
}

BOOL CWizTaskSchedulePage2::OnWizardFinish()
{
    if (!m_state.chosenItem || !UpdateData(TRUE))
        return FALSE;
    CScheduleItem* task = EnsureWizardTask(m_state.newTask, *m_state.chosenItem);
    FinishTaskOfKind(*task, *m_state.chosenItem, m_kind, m_taskName);
    return TRUE;
}
