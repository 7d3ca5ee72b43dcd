#pragma once
// How the item wizards reach the main window's active document window: the Folder page copies its
// folder tree, the Finished page adds the new item to it. The program installs the real host at
// start-up (ui/); tests put their own. Until then there is no document: the tree is missing and
// nothing can be added.

#include <windows.h>
#include <commctrl.h>

class CItem;
class FolderTree;

struct ItemWizardHost {
    // The folder tree of the active document window and the image list its view draws the tree
    // with; null when no document window is active.
    FolderTree* (*activeFolderTree)(HIMAGELIST* images);
    // Adds the item to its folder (CItem::m_folder) in the active document window: the folder is
    // selected in the tree, the item joins it and the document's registries, the list shows it
    // selected and the document is marked modified. FALSE, with nothing changed, when no document
    // window is active, the folder is not in its tree, the tree could not show it, or the
    // document refused the item.
    BOOL (*addItem)(CItem* item);
};
extern ItemWizardHost g_itemWizardHost;

// Puts back the host that knows no document.
void ResetItemWizardHost();
