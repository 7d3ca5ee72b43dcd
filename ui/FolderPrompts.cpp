#include "ui/FolderPrompts.h"

#include "dialogs/folders/FolderPropertiesSheet.h"
#include "dialogs/pickers/EnterPasswordDlg.h"

namespace {

// The sheet asks a locked folder's password through the tree's own prompt, so a script of the
// prompt answers both.
int EditFolder(HWND owner, CFolder& folder, BOOL& toSubfolders)
{
    return EditFolderProperties(owner, folder, toSubfolders, g_folderPrompts.enterPassword);
}

} // namespace

FolderPrompts g_folderPrompts = {AskFolderPassword, EditFolder};

void ResetFolderPrompts()
{
    g_folderPrompts = {AskFolderPassword, EditFolder};
}
