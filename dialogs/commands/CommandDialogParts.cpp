/*
 * Holds the shared parts of the command dialogs. Browsing and picking go through the replaceable
 * function table g_commandDialogPickers, which starts with the two real functions and can be reset
 * to them. The combo helpers send list messages straight to a window handle, so they work before
 * any control member is attached.
 */
#include "dialogs/commands/CommandDialogParts.h"

#include "dialogs/pickers/SelectMacroDlg.h"
#include "fw/CFileDialog.h"
#include "model/PathHelpers.h"
#include "res/resource.h"

namespace {

bool BrowseFile(CWnd* parent, const CommandFileBrowse& browse, CString& path)
{
    CFileDialog dialog(TRUE, browse.defaultExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       browse.filter, parent);
    // The dialog gets a pointer into browse.startFolder, which stays alive because the caller's
    // struct outlives DoModal.
    if (!browse.startFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = browse.startFolder;
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

CItem* SelectItem(CWnd* parent)
{
    CSelectMacroDlg dialog(parent);
    dialog.m_mode = SelectItems;
    return dialog.DoModal() == IDOK ? dialog.m_chosenItem : nullptr;
}

}  // namespace

CommandDialogPickers g_commandDialogPickers = {&BrowseFile, &SelectItem};

void ResetCommandDialogPickers()
{
    g_commandDialogPickers = {&BrowseFile, &SelectItem};
}

void FillComboTexts(HWND combo, const char* const* texts, int count)
{
    // Clearing first lets a second fill replace the list instead of doubling it.
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
}

void FillWindowStateCombo(HWND dialog)
{
    static const char* const kStates[] = {"Normal", "Minimized", "Maximized", "As it is ..."};
    FillComboTexts(GetDlgItem(dialog, IDC_CMD_WINDOW_STATE), kStates, 4);
}

CString WindowsMediaFolder()
{
    CString windows = GetWindowsFolder();
    // An unknown Windows folder stays empty rather than becoming a bare "\Media".
    return windows.IsEmpty() ? windows : windows + "\\Media";
}
