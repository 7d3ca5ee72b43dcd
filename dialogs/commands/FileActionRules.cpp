/*
 * Maps an action number to the controls it uses and to its tag text. Both functions accept numbers
 * outside the enum, so the dialog can pass on a combo index unchecked.
 */
#include "dialogs/commands/FileActionRules.h"

FileActionControls FileActionControlsFor(int action)
{
    // Rows follow the FileAction order and are indexed by it; a new action needs its row at the
    // same position.
    static const FileActionControls kControls[FileActionCount] = {
        {false, false, false, "File"},
        {false, true, false, "File"},
        {true, false, true, "File(s) to copy. Wildcard characters (*?) can be used"},
        {true, false, true, "File(s) to move. Wildcard characters (*?) can be used"},
        {false, false, true, "File(s) to delete. Wildcard characters (*?) can be used"},
    };
    // Catches -1, the index of a combo box with no selection, before it reaches the table.
    if (action < 0 || action >= FileActionCount)
        return {false, false, false, "File"};
    return kControls[action];
}

CString FormatFileAction(int action, const CString& file, const CString& destination, int show, int includeSubfolders)
{
    CString result;
    switch (action) {
    case FileCreate:
        result.Format("<filecreate>(\"%s\",0)", file.GetString());
        break;
    case FileOpen:
        result.Format("<fileopen>(\"%s\", %d)", file.GetString(), show);
        break;
    case FileCopy:
        // Copying a.txt to D:\b with subfolders on gives the arguments ("a.txt", "D:\b", 1, 0);
        // the last 0 is fixed.
        result.Format("<filecopy>(\"%s\", \"%s\", %d, 0)", file.GetString(), destination.GetString(), includeSubfolders);
        break;
    case FileMove:
        result.Format("<filemove>(\"%s\", \"%s\", %d, 0)", file.GetString(), destination.GetString(), includeSubfolders);
        break;
    case FileDelete:
        result.Format("<filedel>(\"%s\", %d, 0)", file.GetString(), includeSubfolders);
        break;
    default:
        break;
    }
    return result;
}
