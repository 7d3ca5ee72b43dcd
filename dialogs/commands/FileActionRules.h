#pragma once
// The file command dialog's actions: which controls each one uses, the label over the file edit,
// and the tag it writes. The file edit and its "..." serve every action.

#include "fw/CString.h"

enum FileAction { FileCreate, FileOpen, FileCopy, FileMove, FileDelete, FileActionCount };

struct FileActionControls {
    bool destination;   // the destination edit and its "..."
    bool show;          // the "Open" combo box
    bool subfolders;    // "Include subfolders"
    const char* fileLabel;
};

// An action outside the list uses none of them and keeps the plain label.
FileActionControls FileActionControlsFor(int action);

// The tag for the action; empty for an action outside the list.
CString FormatFileAction(int action, const CString& file, const CString& destination, int show, int includeSubfolders);
