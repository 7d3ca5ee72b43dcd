/*
 * Builds and runs the modal dialogs behind the main frame's Tools commands. kProgramDialogs is the
 * fixed table of these functions, and g_frameDialogs is the replaceable copy that
 * ResetFrameDialogs restores from it. The options sheet does not touch the main window directly:
 * it gets a set of callbacks that act on the frame for it.
 */
#include "ui/FrameDialogs.h"

#include "dialogs/mouse/MouseActivationsDlg.h"
#include "dialogs/options/OptionsSheet.h"
#include "dialogs/recording/RecordMacroDlg.h"
#include "dialogs/small/TestShortcutDlg.h"
#include "dialogs/tasklist/ScheduledTasksDlg.h"
#include "dialogs/tasklist/WizTaskScheduleSheet.h"
#include "dialogs/tasks/MyPropertySheet.h"
#include "fw/FwPrompt.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "ui/MainFrame.h"
#include "ui/OrbKeysApp.h"

CWnd* g_scheduledTasksDlg = nullptr;

namespace {

// The main window as the options sheet reaches it.
OptionsFrameHost MainFrameOptionsHost()
{
    OptionsFrameHost host;
    // The callbacks ask theApp for the frame each time they run and capture nothing, so without a
    // main window they simply do nothing.
    host.setTrayIcon = [](bool shown) {
        if (CMainFrame* frame = theApp.GetMainFrame())
            shown ? frame->AddTrayIcon() : frame->RemoveTrayIcon();
    };
    host.showMainWindow = [](bool shown) {
        if (CMainFrame* frame = theApp.GetMainFrame())
            frame->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    host.isLocked = [] { return theApp.IsLocked() != FALSE; };
    host.recordingOptions = [] {
        CMainFrame* frame = theApp.GetMainFrame();
        if (!frame || !frame->m_recordMacroDlg)
            return;
        // The defaults of automatic recording are chosen here, not a recording started: OK reads
        // "OK". The frame's object keeps "Record Now" for the recordings.
        CRecordMacroDlg& options = *frame->m_recordMacroDlg;
        options.m_recordNowCaption = 0;
        options.DoModal();
        // Put back as soon as the dialog closes, whatever its result: the object belongs to the
        // frame and is used again, so a 0 left here would carry over to the next recording.
        options.m_recordNowCaption = 1;
    };
    return host;
}

INT_PTR RunMouseActivations(CItem* preset, const CString& title)
{
    CMouseActivationsDlg dialog;
    dialog.m_presetItem = preset;
    dialog.m_showTitle = title;
    return dialog.DoModal();
}

// The list's Properties: the task sheet on the chosen task.
INT_PTR OpenTaskProperties(CScheduleItem* task)
{
    return RunTaskProperties(task, &RunTaskWizard);
}

INT_PTR RunScheduledTasks(CWnd* parent, CWnd*& open)
{
    CScheduledTasksDlg dialog(parent, OpenTaskProperties);
    // Set before DoModal, which returns only after the dialog has closed. The dialog is a local,
    // so the pointer is no longer valid once this function returns.
    open = &dialog;
    return dialog.DoModal();
}

INT_PTR RunOptionsSheet()
{
    COptionsSheet sheet(theApp.GetMainFrame(), MainFrameOptionsHost());
    return sheet.DoModal();
}

// Designated initialisers must keep the order in which FrameDialogSeam declares its members. The
// lambdas capture nothing, which is what lets them convert to plain function pointers.
const FrameDialogSeam kProgramDialogs = {
    .options = RunOptionsSheet,
    .scheduledTasks = RunScheduledTasks,
    .taskProperties = [] { return RunTaskProperties(nullptr, &RunTaskWizard); },
    .mouseActivations = RunMouseActivations,
    .testShortcut = [] { return CTestShortcutDlg().DoModal(); },
};

} // namespace

// Must stay below kProgramDialogs: within one source file globals are initialised in order of
// definition, and this one copies the table.
FrameDialogSeam g_frameDialogs = kProgramDialogs;

void ResetFrameDialogs()
{
    g_frameDialogs = kProgramDialogs;
}
