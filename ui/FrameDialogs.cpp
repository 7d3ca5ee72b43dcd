#include "ui/FrameDialogs.h"

#include "dialogs/small/TestShortcutDlg.h"
#include "fw/FwPrompt.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

CWnd* g_scheduledTasksDlg = nullptr;

namespace {

INT_PTR NotAvailable(const char* name)
{
    CString text;
    text.Format("%s is not available in this version of ORB Keys.", name);
    g_prompts.messageBox(g_mainFrame.window, text, kProgramCaption, MB_OK | MB_ICONINFORMATION);
    return IDCANCEL;
}

const FrameDialogSeam kProgramDialogs = {
    .options = [] { return NotAvailable("\"Options\""); },
    .scheduledTasks = [](CWnd*, CWnd*&) { return NotAvailable("\"Scheduled Tasks\""); },
    .taskProperties = [] { return NotAvailable("\"Task Properties\""); },
    .mouseActivations = [](CItem*, const CString&) { return NotAvailable("\"Mouse Activations\""); },
    .testShortcut = [] { return CTestShortcutDlg().DoModal(); },
};

} // namespace

FrameDialogSeam g_frameDialogs = kProgramDialogs;

void ResetFrameDialogs()
{
    g_frameDialogs = kProgramDialogs;
}
