#include "ui/ItemWizardLink.h"

#include "dialogs/wizards/ItemWizardHost.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/CWinApp.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "ui/ChildFrame.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysView.h"

namespace {

CChildFrame* ActiveDocumentWindow()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(CWinApp::GetMainWnd());
    return frame ? dynamic_cast<CChildFrame*>(frame->MDIGetActive()) : nullptr;
}

bool TreeHolds(const FolderTree& tree, HTREEITEM first, const CFolder* folder)
{
    for (HTREEITEM node = first; node; node = tree.GetNextSiblingItem(node)) {
        if (CLeftView::FolderOf(tree, node) == folder || TreeHolds(tree, tree.GetChildItem(node), folder))
            return true;
    }
    return false;
}

FolderTree* ActiveFolderTree(HIMAGELIST* images)
{
    if (images)
        *images = nullptr;
    CChildFrame* child = ActiveDocumentWindow();
    CLeftView* view = child ? child->GetFolderTreeView() : nullptr;
    if (!view)
        return nullptr;
    if (images && view->m_hWnd)
        *images = reinterpret_cast<HIMAGELIST>(view->SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL));
    return &view->GetTree();
}

// The folder comes from a copy of the tree made when the Folder page opened: it must still be
// one of this document's folders, and the list must really show it (a protected folder whose
// password was not given is not shown).
BOOL AddToActiveDocument(CItem* item)
{
    CChildFrame* child = ActiveDocumentWindow();
    CLeftView* tree = child ? child->GetFolderTreeView() : nullptr;
    COrbKeysView* list = child ? child->GetItemListView() : nullptr;
    COrbKeysDoc* document = list ? list->GetOrbDocument() : nullptr;
    if (!tree || !list || !document || !item || !item->m_folder)
        return FALSE;
    if (!TreeHolds(tree->GetTree(), tree->GetTree().GetRootItem(), item->m_folder))
        return FALSE;
    tree->SelectFolder(item->m_folder);
    if (list->GetShownFolder() != item->m_folder || !list->AddItem(item))
        return FALSE;
    list->RefreshList(-1, item);
    document->SetModifiedFlag(TRUE);
    return TRUE;
}

} // namespace

void InstallItemWizardHost()
{
    g_itemWizardHost = {&ActiveFolderTree, &AddToActiveDocument};
}
