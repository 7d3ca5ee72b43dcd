#pragma once
// The macro wizard's rules, page by page: the actions of the Action page and the command dialog
// each one inserts through, the name checks of the Name and Description page, the paste mode and
// the key shortcut of the Properties page, and the Folder page's copy of the folder tree.

#include "fw/CString.h"

#include <windows.h>
#include <commctrl.h>

#include <functional>

class FolderTree;

// The Action page's choices, in the order of its radio group.
enum MacroWizardAction {
    ActionSimpleCommands = 0,
    ActionExecuteApplication = 1,
    ActionOpenWebPage = 2,
    ActionSendEmail = 3,
    ActionQuickList = 4,
    ActionWindow = 5,
    ActionFile = 6,
    ActionFolder = 7,
    ActionControlPanel = 8,
};

// What "Insert command" on the Macro page opens for the chosen action.
enum class InsertCommand {
    SimplePopup,    // the popup of the date and time commands
    ExecuteApp,
    WebPage,
    Email,
    Window,
    File,
    Folder,
    ControlPanel,   // the system action dialog on its control-panel action
    Nothing,        // the QuickList action never reaches the Macro page
};
InsertCommand InsertCommandFor(int action);
// The system action dialog's action for a control-panel applet.
constexpr int kControlPanelSystemAction = 9;

// The Name and Description page's Next.
enum class NameCheck {
    Accepted,
    NameRequired,            // message 562: an empty name while blank names are not allowed
    NameOrShortcutRequired,  // message 500: neither a name nor a text shortcut
};
// Trims the name (blanks at both ends) and decides whether the page may be left.
NameCheck CheckWizardName(CString& name, const CString& textShortcut, BOOL allowBlankName);

// Pasting through the clipboard is offered only for a macro without command tags: the first
// bracketed text that is a tag of the syntax table (most key tags included) turns it off.
BOOL PasteModeAvailable(const CString& macro);

// The system hot-key control's value (virtual key in the low byte, HOTKEYF_ modifiers in the high
// byte) and the item's key shortcut (HotkeyCode: modifiers in the high word).
DWORD KeyShortcutFromHotKeyControl(WORD value);
WORD HotKeyControlFromKeyShortcut(DWORD keyShortcut);

// Copies a folder tree into another tree control: every root in order, then level by level the
// children of every copied node in order, each with its text, images and folder (the source's
// item data). `insert` appends one node as the last child of `parent` (TVI_ROOT for a root) and
// returns it; a node it fails to insert is left out with its subtree.
using InsertFolderNode =
    std::function<HTREEITEM(HTREEITEM parent, const CString& text, int image, int selectedImage, DWORD_PTR folder)>;
void CopyFolderTree(const FolderTree& source, const InsertFolderNode& insert);
