#pragma once
// The folder command dialog's actions: which controls each one uses and the tag it writes. The
// folder edit and its "..." serve every action.

#include "fw/CString.h"

enum FolderAction { FolderCreate, FolderOpen, FolderCopy, FolderMove, FolderDelete, FolderActionCount };

struct FolderActionControls {
    bool destination;   // the destination edit and its "..."
    bool show;          // the "Open" combo box
};

// An action outside the list uses neither.
FolderActionControls FolderActionControlsFor(int action);

// The tag for the action; empty for an action outside the list.
CString FormatFolderAction(int action, const CString& folder, const CString& destination, int show);
