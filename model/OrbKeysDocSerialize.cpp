// The document file: frame rectangle and folder tree, written and read through the view's tree.

#include "model/OrbKeysDoc.h"

#include "fw/CArchive.h"
#include "fw/CArchiveException.h"
#include "fw/CFile.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Settings.h"
#include "platform/OsVersion.h"

#include <memory>
#include <vector>

namespace {

enum FolderImage { ClosedFolderImage = 0, OpenFolderImage = 1 };

// Load errors become archive exceptions carrying the file's path, or an empty one if the archive
// has no file.
[[noreturn]] void ThrowDamaged(CArchive& ar, int cause = CArchiveException::badIndex)
{
    CFile* file = ar.GetFile();
    throw CArchiveException(cause, file ? file->GetFilePath() : CString());
}

// A copy of the handles lets DeleteFolderTree remove nodes while it walks them, and gives the
// storing code the count it must write before the first child.
std::vector<HTREEITEM> Children(const FolderTree& tree, HTREEITEM parent)
{
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
        children.push_back(child);
    return children;
}

// Each folder node takes at least kMinFolderNodeBytes; a count the whole data cannot hold is
// damage, found before anything is built for it.
int ReadNodeCount(CArchive& ar)
{
    int count = 0;
    ar >> count;
    CFile* file = ar.GetFile();
    ULONGLONG available = file ? file->GetLength() : 0;
    // The count is widened to 64 bits before multiplying, so a huge value cannot wrap into an
    // acceptable one. The limit is the length of the whole file, not of what is left, so it only
    // rules out the impossible. Without a file, just a count of 0 passes.
    if (count < 0 || static_cast<ULONGLONG>(count) * kMinFolderNodeBytes > available)
        ThrowDamaged(ar);
    return count;
}

// The closed and open folder images follow the stored state only on the systems where the
// tree showed them that way from the start; elsewhere the view sets them on the first expand.
bool ImagesFollowTreeState()
{
    return g_osVersion == 0 || g_osVersion == 4 || g_osVersion == 5;
}

} // namespace

FolderTree& COrbKeysDoc::RequireTree(CArchive& ar) const
{
    // The folders live in the view's tree, so without it there is nothing to read into; callers
    // get an exception they already handle, never a null.
    FolderTree* tree = GetFolderTree();
    if (!tree)
        ThrowDamaged(ar, CArchiveException::genericException);
    return *tree;
}

void COrbKeysDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreDocument(ar);
        return;
    }
    if (m_fileLayout == LegacyTextLayout) {
        ConvertLegacyDocument(ar);
        // The conversion is done, so a later load through this object must not take its data for
        // the old text.
        m_fileLayout = CurrentLayout;
        return;
    }
    try {
        ReadFolders(ar, static_cast<DocumentLayout>(m_fileLayout));
    } catch (const CException& e) {
        // The message is kept for ReportSaveLoadError, and the exception goes on so that the
        // caller still sees the load fail.
        m_lastError = e.GetErrorMessage();
        throw;
    }
}

void COrbKeysDoc::StoreDocument(CArchive& ar)
{
    ar << m_frameRect.left << m_frameRect.top << m_frameRect.right << m_frameRect.bottom;
    FolderTree* tree = GetFolderTree();
    if (!tree) {
        // The count is written even without a tree, as an int like the one ReadNodeCount expects,
        // so the file reads back as a document with no folders.
        ar << 0;
        return;
    }
    std::vector<HTREEITEM> roots = Children(*tree, TVI_ROOT);
    ar << static_cast<int>(roots.size());
    for (HTREEITEM root : roots)
        StoreFolderNode(ar, *tree, root);
}

void COrbKeysDoc::ReadFolders(CArchive& ar, DocumentLayout layout)
{
    FolderTree& tree = RequireTree(ar);
    if (layout == CurrentLayout) {
        // Read into a local first, so data that ends inside the rectangle leaves m_frameRect
        // unchanged. Other layouts start directly with the root count.
        FrameRect rect;
        ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
        m_frameRect = rect;
    }
    for (int count = ReadNodeCount(ar); count > 0; --count)
        LoadFolderNode(ar, tree, TVI_ROOT, 1);
}

void COrbKeysDoc::SerializeFolderNode(CArchive& ar, HTREEITEM treeItem)
{
    FolderTree& tree = RequireTree(ar);
    if (ar.IsStoring())
        StoreFolderNode(ar, tree, treeItem);
    else
        LoadFolderNode(ar, tree, treeItem ? treeItem : TVI_ROOT, 1);
}

void COrbKeysDoc::StoreFolderNode(CArchive& ar, FolderTree& tree, HTREEITEM node)
{
    auto* folder = reinterpret_cast<CFolder*>(tree.GetItemData(node));
    if (!folder)
        ThrowDamaged(ar, CArchiveException::genericException);
    // The state is -1 unless settings are saved on exit. InsertFolderNode expands a folder for any
    // value but 0, so -1 counts as expanded there.
    folder->m_treeState = -1;
    if (GetSaveSettingsOnExit())
        folder->m_treeState = (tree.GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED) ? 1 : 0;
    folder->Serialize(ar);
    std::vector<HTREEITEM> children = Children(tree, node);
    // The child count follows the folder's own record and precedes the children, the same order in
    // which LoadFolderNode reads them.
    ar << static_cast<int>(children.size());
    for (HTREEITEM child : children)
        StoreFolderNode(ar, tree, child);
}

HTREEITEM COrbKeysDoc::InsertFolderNode(FolderTree& tree, CFolder* folder, HTREEITEM parent)
{
    HTREEITEM node = tree.InsertItem(folder->m_label, ClosedFolderImage, OpenFolderImage, parent, TVI_LAST);
    // On null the folder still belongs to the caller; on success its pointer is in the node's
    // data.
    if (!node)
        return nullptr;
    if (folder->m_treeState != 0) {
        tree.SetItemState(node, TVIS_EXPANDED, TVIS_EXPANDED);
        if (ImagesFollowTreeState())
            tree.SetItemImage(node, OpenFolderImage, OpenFolderImage);
    } else if (ImagesFollowTreeState()) {
        tree.SetItemImage(node, ClosedFolderImage, ClosedFolderImage);
    }
    folder->m_treeItem = node;
    tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
    return node;
}

// A node enters the tree as soon as its own record is read; when its subtree turns out
// damaged, the whole node goes again with every item it brought.
void COrbKeysDoc::LoadFolderNode(CArchive& ar, FolderTree& tree, HTREEITEM parent, int depth)
{
    // Roots have depth 1. The limit keeps damaged data with endless nesting from using up the
    // stack through this recursion.
    if (depth > kMaxFolderDepth)
        ThrowDamaged(ar);
    auto folder = std::make_unique<CFolder>();
    folder->Serialize(ar);
    HTREEITEM node = InsertFolderNode(tree, folder.get(), parent);
    if (!node) {
        // The items are taken leave of before the unique_ptr deletes the folder during the throw.
        for (CItem* item : folder->m_items)
            LeaveItem(item);
        ThrowDamaged(ar, CArchiveException::genericException);
    }
    // From here the node's data holds the folder and DeleteFolderTree frees it; keeping the
    // unique_ptr as well would delete it twice.
    folder.release();
    try {
        for (int count = ReadNodeCount(ar); count > 0; --count)
            LoadFolderNode(ar, tree, node, depth + 1);
    } catch (...) {
        // Each level removes its own node and rethrows, so damage deep inside the second root
        // takes away that whole root, while the first one stays.
        DeleteFolderTree(tree, node, TRUE);
        throw;
    }
}

// Children go first, and they are removed whatever removeNode says; FALSE keeps just the given
// node, with its data cleared.
void COrbKeysDoc::DeleteFolderTree(FolderTree& tree, HTREEITEM node, BOOL removeNode)
{
    for (HTREEITEM child : Children(tree, node))
        DeleteFolderTree(tree, child, TRUE);
    auto* folder = reinterpret_cast<CFolder*>(tree.GetItemData(node));
    if (folder) {
        for (CItem* item : folder->m_items)
            LeaveItem(item);
    }
    if (removeNode)
        tree.DeleteItem(node);
    else
        tree.SetItemData(node, 0);
    // Deleted last, when no node's data points to the folder any more; a node without a folder
    // makes this a harmless delete of null.
    delete folder;
}
