/*
 * Exchanges an interval between an edit and an int, limiting its digits on load and checking its
 * minimum on save.
 */
#include "dialogs/tasks/TaskInterval.h"

#include "dialogs/tasks/TaskRows.h"
#include "fw/CWnd.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "res/resource.h"

void DDX_TaskInterval(CDataExchange* dx, int id, int& interval)
{
    HWND edit = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate)
        SendMessageA(edit, EM_LIMITTEXT, kMaxTaskIntervalDigits, 0);
    // Works on a copy, so a refused entry never reaches the member: 0 typed over a stored 5 leaves
    // 5.
    int value = interval;
    DDX_Text(dx, id, value);
    if (dx->m_bSaveAndValidate && value < kMinTaskInterval) {
        g_prompts.messageBox(dx->m_pDlgWnd->m_hWnd, LoadResourceString(IDP_TASK_INTERVAL_TOO_SMALL), kProgramCaption,
                             MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
    interval = value;
}
