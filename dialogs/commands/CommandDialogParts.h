#pragma once
// What the command dialogs share: the window-state combo box, the file browse button and the
// item picker "?" (both on IDC_CMD_BROWSE).
//
// The browse and pick dialogs are reached through g_commandDialogPickers; the real functions
// open the file-open dialog and the item picker, tests put their own in place (and call
// ResetCommandDialogPickers() afterwards).

#include "fw/CString.h"

#include <windows.h>

class CItem;
class CWnd;

// The window-state combo box (IDC_CMD_WINDOW_STATE): the entries in the order of their index,
// which is what the tags take.
enum CommandWindowState {
    CommandWindowNormal = 0,
    CommandWindowMinimized = 1,
    CommandWindowMaximized = 2,
    CommandWindowAsItIs = 3,
};

// Fills the dialog's window-state combo box; call before the members are shown.
void FillWindowStateCombo(HWND dialog);

// Fills a combo box with the given texts, in order (for the dialogs' other fixed lists).
void FillComboTexts(HWND combo, const char* const* texts, int count);

// What a browse button opens the file-open dialog with.
struct CommandFileBrowse {
    const char* defaultExtension;   // null or "": none
    const char* filter;             // "description|pattern" pairs
    CString startFolder;            // empty: the system's choice
};

struct CommandDialogPickers {
    // The file-open dialog: TRUE on OK with the chosen path in `path`, untouched otherwise.
    bool (*browseFile)(CWnd* parent, const CommandFileBrowse& browse, CString& path);
    // The item picker in item mode: the chosen item, or null when cancelled.
    CItem* (*selectItem)(CWnd* parent);
};
extern CommandDialogPickers g_commandDialogPickers;

void ResetCommandDialogPickers();

// The folder the sound browse starts in: "Media" below the Windows folder.
CString WindowsMediaFolder();
