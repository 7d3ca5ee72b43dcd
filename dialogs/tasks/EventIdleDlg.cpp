/*
 * Edits the idle minutes and reports each edit through an optional callback. Saving refuses values
 * below the minimum with a message, while HoldsValidValues tests the text silently, so the owner
 * can ask at any moment without disturbing the typing.
 */
#include "dialogs/tasks/EventIdleDlg.h"

#include "dialogs/tasks/TaskPageRules.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CEventIdleDlg, CDialog)

static_assert(CEventIdleDlg::IDD == IDD_TASK_IDLE);

void CEventIdleDlg::DoDataExchange(CDataExchange* dx)
{
    HWND edit = dx->PrepareCtrl(IDC_TASK_IDLE_MINUTES);
    if (!dx->m_bSaveAndValidate)
        ::SendMessageA(edit, EM_LIMITTEXT, kMaxIdleMinutesDigits, 0);
    // Exchanged through a local copy, so m_minutes is assigned only after the range check.
    int minutes = m_minutes;
    DDX_Text(dx, IDC_TASK_IDLE_MINUTES, minutes);
    if (dx->m_bSaveAndValidate && minutes < kMinIdleMinutes) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_TASK_IDLE_TOO_SHORT), kProgramCaption,
                             MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
    m_minutes = minutes;
}

bool CEventIdleDlg::HoldsValidValues() const
{
    return TaskNumberTextValid(GetDlgItemText(IDC_TASK_IDLE_MINUTES), kMinIdleMinutes);
}

void CEventIdleDlg::EnableControls(bool enabled)
{
    ::EnableWindow(GetDlgItemHandle(IDC_TASK_IDLE_MINUTES), enabled ? TRUE : FALSE);
}

BOOL CEventIdleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TASK_IDLE_MINUTES && HIWORD(wParam) == EN_CHANGE) {
        // EN_CHANGE can also come from text set by code, so the callback may run while the dialog
        // is being filled.
        if (m_onChange)
            m_onChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
