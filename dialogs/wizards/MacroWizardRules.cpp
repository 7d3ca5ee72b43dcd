/*
 * Makes the macro wizard's decisions without touching a window: the functions work on the values
 * passed in, and the tree copy writes through a callback. They share no state and need no order of
 * calls.
 */
#include "dialogs/wizards/MacroWizardRules.h"

#include "model/FolderTree.h"
#include "model/TagSyntax.h"

#include <deque>
#include <utility>

InsertCommand InsertCommandFor(int action)
{
    switch (action) {
    case ActionSimpleCommands:
        return InsertCommand::SimplePopup;
    case ActionExecuteApplication:
        return InsertCommand::ExecuteApp;
    case ActionOpenWebPage:
        return InsertCommand::WebPage;
    case ActionSendEmail:
        return InsertCommand::Email;
    case ActionWindow:
        return InsertCommand::Window;
    case ActionFile:
        return InsertCommand::File;
    case ActionFolder:
        return InsertCommand::Folder;
    case ActionControlPanel:
        return InsertCommand::ControlPanel;
    // The QuickList choice and any value outside the enum both end here.
    default:
        return InsertCommand::Nothing;
    }
}

NameCheck CheckWizardName(CString& name, const CString& textShortcut, BOOL allowBlankName)
{
    name.Trim();
    if (name.IsEmpty() && !allowBlankName)
        return NameCheck::NameRequired;
    // An empty name gets this far only when blank names are allowed. A name of three blanks with a
    // text shortcut is then accepted; without one it is refused here.
    if (name.IsEmpty() && textShortcut.IsEmpty())
        return NameCheck::NameOrShortcutRequired;
    return NameCheck::Accepted;
}

BOOL PasteModeAvailable(const CString& macro)
{
    return FindFirstCommandTag(macro.GetString(), static_cast<size_t>(macro.GetLength())) == nullptr;
}

DWORD KeyShortcutFromHotKeyControl(WORD value)
{
    // Ctrl+A is 0x0241 in the control: the modifier byte 0x02 moves up to bit 16 and the key 0x41
    // stays low, which gives 0x00020041. The function below reverses this.
    return (static_cast<DWORD>(HIBYTE(value)) << 16) | LOBYTE(value);
}

WORD HotKeyControlFromKeyShortcut(DWORD keyShortcut)
{
    return MAKEWORD(LOBYTE(LOWORD(keyShortcut)), LOBYTE(HIWORD(keyShortcut)));
}

void CopyFolderTree(const FolderTree& source, const InsertFolderNode& insert)
{
    // Pairs of a source node whose children are still to copy and its copy.
    std::deque<std::pair<HTREEITEM, HTREEITEM>> pending;
    auto copyChildren = [&](HTREEITEM first, HTREEITEM parentCopy) {
        for (HTREEITEM node = first; node; node = source.GetNextSiblingItem(node)) {
            int image = 0;
            int selectedImage = 0;
            source.GetItemImage(node, image, selectedImage);
            HTREEITEM copy =
                insert(parentCopy, source.GetItemText(node), image, selectedImage, source.GetItemData(node));
            if (copy)
                pending.emplace_back(node, copy);
        }
    };
    copyChildren(source.GetRootItem(), TVI_ROOT);
    // Taking from the front and adding at the back gives level order without recursion: a root A
    // with children B and C, and D under B, is inserted as A, B, C, D. The copy of a parent thus
    // exists before its children are inserted under it.
    while (!pending.empty()) {
        auto [node, copy] = pending.front();
        pending.pop_front();
        copyChildren(source.GetChildItem(node), copy);
    }
}
