#include "ui/LeftView.h"

#include "model/Folder.h"
#include "model/OrbKeysDoc.h"
#include "ui/FolderTreeControl.h"
#include "model/FolderTreeModel.h"

IMPLEMENT_DYNCREATE(CLeftView, CView)

namespace {

void DeleteFoldersOnly(FolderTree& tree, HTREEITEM node)
{
    for (HTREEITEM child = tree.GetChildItem(node); child; child = tree.GetNextSiblingItem(child))
        DeleteFoldersOnly(tree, child);
    delete reinterpret_cast<CFolder*>(tree.GetItemData(node));
    tree.SetItemData(node, 0);
}

} // namespace

CLeftView::CLeftView() : m_tree(std::make_unique<FolderTreeModel>())
{
}

// Folders left when no window ever held them (a view made without one) still belong to us.
// The document may be gone by now, and its indexes with it, so only the folders themselves go.
CLeftView::~CLeftView()
{
    for (HTREEITEM root = m_tree->GetRootItem(); root; root = m_tree->GetRootItem()) {
        DeleteFoldersOnly(*m_tree, root);
        m_tree->DeleteItem(root);
    }
}

COrbKeysDoc* CLeftView::GetOrbDocument() const
{
    return dynamic_cast<COrbKeysDoc*>(GetDocument());
}

CFolder* CLeftView::GetSelectedFolder() const
{
    HTREEITEM selected = m_tree->GetSelectedItem();
    return selected ? reinterpret_cast<CFolder*>(m_tree->GetItemData(selected)) : nullptr;
}

void CLeftView::SelectFolder(CFolder* folder)
{
    if (folder)
        m_tree->SelectItem(folder->m_treeItem);
    if (folder && m_hWnd)
        SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(folder->m_treeItem));
}

void CLeftView::DeleteFolderTree(HTREEITEM node, BOOL removeNode)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document)
        return;
    document->DeleteFolderTree(*m_tree, node, removeNode);
    document->SetModifiedFlag(TRUE);
}

void CLeftView::DeleteAllFolders()
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document)
        return;
    for (HTREEITEM root = m_tree->GetRootItem(); root; root = m_tree->GetRootItem())
        document->DeleteFolderTree(*m_tree, root, TRUE);
}

BOOL CLeftView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = WC_TREEVIEWA;
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    return TRUE;
}

// The window arrives before the document is read or made, so the model is still empty here.
int CLeftView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    m_tree = std::make_unique<FolderTreeControl>(m_hWnd);
    return 0;
}

void CLeftView::OnDestroy()
{
    DeleteAllFolders();
    CView::OnDestroy();
}
