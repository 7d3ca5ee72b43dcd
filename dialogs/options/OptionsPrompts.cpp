/*
 * Supplies the real dialogs behind g_optionsPrompts, the table of function pointers through which
 * the option pages open them. A cancelled chooser returns false and leaves its output arguments as
 * they were. The table can be overwritten entry by entry, and ResetOptionsPrompts copies the real
 * set back.
 */
#include "dialogs/options/OptionsPrompts.h"

#include "dialogs/items/ItemPropertiesSheet.h"
#include "dialogs/options/OptionsGeneralRules.h"
#include "dialogs/options/OptionsSettingsRules.h"
#include "dialogs/options/OptionsSoundDlg.h"
#include "dialogs/pickers/SelectMacroDlg.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/Settings.h"
#include "platform/MainFrameLink.h"

#include <commdlg.h>

namespace {

bool ChooseDocuments(HWND owner, const CString& startFolder, CString& folder, std::vector<CString>& paths)
{
    // With multiple selection the folder and all chosen names share this buffer, so it is far
    // larger than MAX_PATH. It starts zeroed because the dialog also reads it as the initial file
    // name.
    std::vector<char> buffer(32768, '\0');
    // The filter list must end with two NULs: one is written here, the other is the literal's own
    // terminator.
    const char filter[] = "ORB Keys Files(*.ujd)\0*.ujd\0";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    // A null folder leaves the choice of the starting place to the dialog.
    dialog.lpstrInitialDir = startFolder.IsEmpty() ? nullptr : static_cast<LPCSTR>(startFolder);
    dialog.lpstrDefExt = "ujd";
    // OFN_EXPLORER makes a multiple selection come back separated by NULs, the form
    // SplitMultiSelection takes apart.
    dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&dialog))
        return false;
    return SplitMultiSelection(buffer.data(), folder, paths);
}

bool ChooseSharedDocument(HWND owner, CString& path)
{
    char buffer[MAX_PATH] = {};
    const char filter[] = "ORB Keys Files (*.ujd)\0*.ujd\0";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof(buffer);
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!GetOpenFileNameA(&dialog))
        return false;
    path = buffer;
    return true;
}

bool ChooseSoundFile(HWND owner, const CString& startFolder, CString& path)
{
    char buffer[MAX_PATH] = {};
    const char filter[] = "Sound Files(*.wav)\0*.wav\0";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof(buffer);
    dialog.lpstrInitialDir = startFolder;
    dialog.lpstrDefExt = "wav";
    dialog.Flags = OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&dialog))
        return false;
    path = buffer;
    return true;
}

bool RunSoundFileDialog(HWND owner)
{
    COptionsSoundDlg dialog(CWnd::FromHandle(owner));
    return dialog.DoModal() == IDOK;
}

bool SelectItem(HWND owner, CString& textShortcut)
{
    // The picker leaves the configuration state when it goes; the sheet is still open.
    int state = CurrentAppState();
    CItem* chosen = nullptr;
    {
        CSelectMacroDlg dialog(CWnd::FromHandle(owner));
        dialog.m_mode = SelectItems;
        if (dialog.DoModal() == IDOK)
            chosen = dialog.m_chosenItem;
    }
    // Restored after the inner block, when the picker has been destroyed. Inside the block, its
    // destructor could still change the state again.
    ChangeAppState(state);
    // Null after Cancel, and also after OK if the picker's m_chosenItem is null.
    if (!chosen)
        return false;
    textShortcut = chosen->GetTextShortcut();
    return true;
}

void EditDefaultItem(HWND owner)
{
    if (!DefaultItem)
        return;
    // Cleared before the sheet opens, so it stays cleared even when the sheet is cancelled.
    DefaultItem->m_folder = nullptr;
    bool confirmed = false;
    {
        CItemPropertiesSheet sheet(DefaultItem, TRUE, CWnd::FromHandle(owner));
        confirmed = sheet.DoModal() == IDOK;
    }
    // OK alone is not enough: while g_sharedOptions is set, SaveDefaultItem is not called.
    if (DefaultItemIsSaved(confirmed))
        SaveDefaultItem();
}

// The entries are matched by position to the members of OptionsPrompts. ChooseSharedDocument and
// SelectItem have the same signature, so swapping those two would compile without complaint.
constexpr OptionsPrompts kRealPrompts = {ChooseDocuments, ChooseSharedDocument, ChooseSoundFile,
                                         RunSoundFileDialog, SelectItem, EditDefaultItem};

} // namespace

// Copied from a constant, so the table is filled before any dynamic initialization runs.
OptionsPrompts g_optionsPrompts = kRealPrompts;

void ResetOptionsPrompts()
{
    g_optionsPrompts = kRealPrompts;
}

OptionsFrameHost NoOptionsFrame()
{
    // Each member gets a callable function, so code such as SaveSettingsOptions can call through
    // the host without testing for null.
    return {[](bool) {}, [](bool) {}, [] { return false; }, [] {}};
}
