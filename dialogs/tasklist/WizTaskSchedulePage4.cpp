#include "dialogs/tasklist/WizTaskSchedulePage4.h"

#include "dialogs/tasklist/TaskWizardRules.h"
#include "dialogs/tasks/TaskTimeControls.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "model/ScheduleItem.h"
#include "platform/Seams.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWizTaskSchedulePage4, CPropertyPage)

namespace {
constexpr LONGLONG kDay = 86400;
} // namespace

CWizTaskSchedulePage4::CWizTaskSchedulePage4(TaskWizardState& state)
    : CPropertyPage(IDD_TASK_WIZ_TIME), m_state(state)
{
    const LONGLONG now = g_clock.now();
    m_time.startDate = m_time.startTime = CTime(now);
    m_time.endDate = m_time.endTime = CTime(now + kDay);
}

void CWizTaskSchedulePage4::DoDataExchange(CDataExchange* dx)
{
    ExchangeTaskTime(dx, m_time);
}

BOOL CWizTaskSchedulePage4::OnInitDialog()
{
    FillTaskPeriodCombo(m_hWnd);
    CPropertyPage::OnInitDialog();
    m_ctrlPresses = 1;
    OnRunIndefinitely();
    OnCurrentTime();
    return TRUE;
}

BOOL CWizTaskSchedulePage4::OnSetActive()
{
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}

BOOL CWizTaskSchedulePage4::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_TASK_RUN_INDEFINITELY) {
        OnRunIndefinitely();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_TASK_CURRENT_TIME) {
        OnCurrentTime();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CWizTaskSchedulePage4::OnRunIndefinitely()
{
    // Only the check box is read: the interval may hold a value still being typed.
    m_time.runIndefinitely = IsDlgButtonChecked(IDC_TASK_RUN_INDEFINITELY) == BST_CHECKED ? 1 : 0;
    EnableTaskEndPickers(m_hWnd, m_time.runIndefinitely);
}

void CWizTaskSchedulePage4::OnCurrentTime()
{
    CDataExchange take(this, TRUE);
    DDX_DateTimeCtrl(&take, IDC_TASK_START_DATE, m_time.startDate);
    DDX_DateTimeCtrl(&take, IDC_TASK_START_TIME, m_time.startTime);
    PressCurrentTime(m_time, g_clock.now(), TaskCtrlHeld(), m_ctrlPresses);
    CDataExchange show(this, FALSE);
    DDX_DateTimeCtrl(&show, IDC_TASK_START_DATE, m_time.startDate);
    DDX_DateTimeCtrl(&show, IDC_TASK_START_TIME, m_time.startTime);
}

BOOL CWizTaskSchedulePage4::OnWizardFinish()
{
    // A value refused by the exchange (an interval below 1) has been told: the wizard stays.
    if (!m_state.chosenItem || !UpdateData(TRUE))
        return FALSE;
    // Checked before the task is touched, so that a refused start leaves it as it was (disabled):
    // a wizard cancelled then makes no task that runs.
    if (!StartsInTheFuture(m_time.startDate, m_time.startTime, CTime(g_clock.now()))) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_TASK_START_IN_PAST), kProgramCaption, MB_OK);
        return FALSE;
    }
    CScheduleItem* task = EnsureWizardTask(m_state.newTask, *m_state.chosenItem);
    FinishTimeSchedule(*task, *m_state.chosenItem, m_time);
    return TRUE;
}
