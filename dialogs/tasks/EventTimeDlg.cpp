/*
 * Edits a task's start, end, interval and period, keeping the values in m_time. A full exchange
 * moves all of them, while the two button handlers touch only the controls they need. User edits
 * and both handlers end in Changed, which tells the owner through an optional callback; the owner
 * can then ask HoldsValidValues.
 */
#include "dialogs/tasks/EventTimeDlg.h"

#include "dialogs/tasks/TaskPageRules.h"
#include "dialogs/tasks/TaskRows.h"
#include "dialogs/tasks/TaskTimeControls.h"
#include "fw/DataExchange.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CEventTimeDlg, CDialog)

static_assert(CEventTimeDlg::IDD == IDD_TASK_TIME);

namespace {

// Everything EnableControls switches; a control left out would stay usable while the rest is
// disabled.
constexpr int kTimeControls[] = {
    IDC_TASK_START_DATE, IDC_TASK_START_TIME, IDC_TASK_CURRENT_TIME, IDC_TASK_RUN_INDEFINITELY,
    IDC_TASK_END_DATE,   IDC_TASK_END_TIME,   IDC_TASK_INTERVAL,     IDC_TASK_PERIOD,
};

} // namespace

void CEventTimeDlg::DoDataExchange(CDataExchange* dx)
{
    ExchangeTaskTime(dx, m_time);
}

BOOL CEventTimeDlg::OnInitDialog()
{
    // Filled before the base class runs, so that the combo has its entries when the initial values
    // are shown.
    FillTaskPeriodCombo(m_hWnd);
    CDialog::OnInitDialog();
    // Reset before OnCurrentTime, which passes the count on. Opening the dialog thus acts like one
    // press of the button, and both calls below already run the callback if one is set.
    m_ctrlPresses = 1;
    OnRunIndefinitely();
    OnCurrentTime();
    return TRUE;
}

void CEventTimeDlg::OnRunIndefinitely()
{
    // Only the check box is read: the interval may hold a value still being typed.
    m_time.runIndefinitely = IsDlgButtonChecked(IDC_TASK_RUN_INDEFINITELY) == BST_CHECKED ? 1 : 0;
    EnableTaskEndPickers(m_hWnd, m_time.runIndefinitely);
    Changed();
}

void CEventTimeDlg::OnCurrentTime()
{
    // The pickers are read first so that PressCurrentTime works on what they show now, and written
    // back afterwards. Exchanging just these two avoids validating an interval that is still being
    // typed.
    CDataExchange take(this, TRUE);
    DDX_DateTimeCtrl(&take, IDC_TASK_START_DATE, m_time.startDate);
    DDX_DateTimeCtrl(&take, IDC_TASK_START_TIME, m_time.startTime);
    PressCurrentTime(m_time, g_clock.now(), TaskCtrlHeld(), m_ctrlPresses);
    CDataExchange show(this, FALSE);
    DDX_DateTimeCtrl(&show, IDC_TASK_START_DATE, m_time.startDate);
    DDX_DateTimeCtrl(&show, IDC_TASK_START_TIME, m_time.startTime);
    Changed();
}

bool CEventTimeDlg::HoldsValidValues() const
{
    // Looks at the edit's text rather than m_time, which may lag behind the typing until the next
    // full exchange.
    return TaskNumberTextValid(GetDlgItemText(IDC_TASK_INTERVAL), kMinTaskInterval);
}

void CEventTimeDlg::EnableControls(bool enabled)
{
    for (int id : kTimeControls)
        ::EnableWindow(GetDlgItemHandle(id), enabled ? TRUE : FALSE);
    // The loop has enabled the end pickers too; they must go off again when the task runs
    // indefinitely. The check box itself is asked, so its current state counts.
    if (enabled)
        EnableTaskEndPickers(m_hWnd, IsDlgButtonChecked(IDC_TASK_RUN_INDEFINITELY) == BST_CHECKED);
}

BOOL CEventTimeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_TASK_CURRENT_TIME && code == BN_CLICKED) {
        OnCurrentTime();
        return TRUE;
    }
    if (id == IDC_TASK_RUN_INDEFINITELY && code == BN_CLICKED) {
        OnRunIndefinitely();
        return TRUE;
    }
    // The period can be picked from the list or typed, and these arrive as different codes.
    if ((id == IDC_TASK_INTERVAL && code == EN_CHANGE) ||
        (id == IDC_TASK_PERIOD && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE))) {
        Changed();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CEventTimeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Matched by code alone, so one test serves all the date and time pickers.
    if (header->code == DTN_DATETIMECHANGE) {
        Changed();
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CEventTimeDlg::Changed()
{
    if (m_onChange)
        m_onChange();
}
