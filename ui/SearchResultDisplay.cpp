/*
 * Selects an item's folder and then the item itself in the document's frame, which it reaches
 * through the folder tree view; without an item or frame it does nothing.
 */
#include "ui/SearchResultDisplay.h"

#include "fw/CView.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "ui/ChildFrame.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysView.h"

void DisplaySearchResult(COrbKeysDoc& document, CItem* item)
{
    CView* treeView = document.GetFolderTreeView();
    auto* frame = treeView ? dynamic_cast<CChildFrame*>(treeView->GetParentFrame()) : nullptr;
    if (!item || !frame)
        return;
    if (CLeftView* tree = frame->GetFolderTreeView())
        tree->SelectFolder(item->m_folder);
    // MDI children are activated through the client window, which is the frame's parent.
    if (CWnd* client = frame->GetParent())
        client->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame->m_hWnd));
    if (COrbKeysView* list = frame->GetItemListView())
        list->SelectItem(item);
    frame->ActivateFolderTree();
}
