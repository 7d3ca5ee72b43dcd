#pragma once
// The dialogs that the main frame's Tools commands open, as a seam: each entry runs one modal
// dialog and returns how it ended (IDOK, IDCANCEL). Tests put their own entries in place
// (ResetFrameDialogs() afterwards).

#include "fw/CString.h"

#include <windows.h>

class CItem;
class CWnd;

struct FrameDialogSeam {
    INT_PTR (*options)();   // the options sheet
    // The scheduled tasks list, with `parent` as its parent; `open` points to the dialog while it
    // runs (the caller clears it afterwards).
    INT_PTR (*scheduledTasks)(CWnd* parent, CWnd*& open);
    INT_PTR (*taskProperties)();   // the task sheet, its task page given no current task
    // The mouse activations of `title`'s document, preset to `preset` when it is not null.
    INT_PTR (*mouseActivations)(CItem* preset, const CString& title);
    INT_PTR (*testShortcut)();   // the text shortcut test pad
};
extern FrameDialogSeam g_frameDialogs;
void ResetFrameDialogs();

// The scheduled tasks list while it is open: hiding and showing the main window hides and shows it.
extern CWnd* g_scheduledTasksDlg;
