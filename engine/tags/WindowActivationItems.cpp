// The text-shortcut side of <actwin>: finding and playing the item that opens the window.
#include "engine/tags/WindowActivation.h"

#include "engine/DuplicateItemsDlg.h"
#include "engine/ItemFinders.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "model/ItemRegistries.h"

namespace {

CItem* RunDuplicateItemsDlg(HWND owner)
{
    CDuplicateItemsDlg dialog(owner ? CWnd::FromHandle(owner) : nullptr);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return dialog.m_chosenItem;
}

} // namespace

CItem* (*g_chooseActWinItem)(HWND owner) = RunDuplicateItemsDlg;

bool PlayItemOfTextShortcut(const char* shortcut)
{
    int count = FindItemsByTextShortcut(shortcut);
    if (count == 0) {
        FoundItemList.RemoveAll();
        return false;
    }
    CItem* item = count == 1 ? FoundItemList.GetHead() : g_chooseActWinItem(g_input.getForegroundWindow());
    FoundItemList.RemoveAll();
    // A nested playback deeper than the player allows throws, which ends this tag like any
    // argument error: an item that opens its own window by <actwin> cannot recurse for ever.
    if (item)
        PlayMacro(item, 0, nullptr);
    return true;
}
