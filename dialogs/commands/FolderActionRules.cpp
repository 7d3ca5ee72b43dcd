/*
 * Decides from the action number which optional controls a folder command uses and how its tag is
 * written.
 */
#include "dialogs/commands/FolderActionRules.h"

FolderActionControls FolderActionControlsFor(int action)
{
    // Open uses only the show list, copy and move only the destination; create, delete and unknown
    // numbers use neither.
    switch (action) {
    case FolderOpen:
        return {false, true};
    case FolderCopy:
    case FolderMove:
        return {true, false};
    default:
        return {false, false};
    }
}

CString FormatFolderAction(int action, const CString& folder, const CString& destination, int show)
{
    CString result;
    switch (action) {
    case FolderCreate:
        result.Format("<fldcreate>(\"%s\",0)", folder.GetString());
        break;
    case FolderOpen:
        result.Format("<fldopen>(\"%s\", %d)", folder.GetString(), show);
        break;
    case FolderCopy:
        // Both trailing zeros are fixed, as the form offers no setting for them.
        result.Format("<fldcopy>(\"%s\", \"%s\", 0, 0)", folder.GetString(), destination.GetString());
        break;
    case FolderMove:
        result.Format("<fldmove>(\"%s\", \"%s\", 0, 0)", folder.GetString(), destination.GetString());
        break;
    case FolderDelete:
        result.Format("<flddel>(\"%s\",0)", folder.GetString());
        break;
    // An unknown action leaves the text empty.
    default:
        break;
    }
    return result;
}
