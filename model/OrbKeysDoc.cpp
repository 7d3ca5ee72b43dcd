/*
 * Keeps the document's lookup tables in step with the items of its folders, and finds the folder
 * tree through the first view. EnterItem and LeaveItem are counterparts, and both use the item's
 * current key.
 */
#include "model/OrbKeysDoc.h"

#include "fw/CView.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"

IMPLEMENT_DYNCREATE(COrbKeysDoc, CDocument)

COrbKeysDoc::COrbKeysDoc() : m_itemIndex(new ItemIndex)
{
}

COrbKeysDoc::~COrbKeysDoc()
{
    delete m_itemIndex;
    m_keyShortcutMap.clear();
}

CView* COrbKeysDoc::GetFolderTreeView() const
{
    POSITION pos = GetFirstViewPosition();
    CView* view = pos ? GetNextView(pos) : nullptr;
    return dynamic_cast<FolderTreeHolder*>(view) ? view : nullptr;
}

FolderTree* COrbKeysDoc::GetFolderTree() const
{
    auto* holder = dynamic_cast<FolderTreeHolder*>(GetFolderTreeView());
    return holder ? &holder->GetTree() : nullptr;
}

void COrbKeysDoc::EnterItem(CItem* item)
{
    GlobalItemList.AddTail(item);
    m_itemIndex->AddItem(item->GetTextShortcut(), item);
    // Key 0 means no shortcut and stays out of the map; a later item with the same key replaces
    // the earlier one.
    if (item->m_keyShortcut != 0)
        m_keyShortcutMap[item->m_keyShortcut] = item;
}

void COrbKeysDoc::LeaveItem(CItem* item)
{
    m_itemIndex->RemoveItem(item);
    auto entry = m_keyShortcutMap.find(item->m_keyShortcut);
    // If A and then B entered with the same key, the entry is B's, and A leaving must not remove
    // it.
    if (entry != m_keyShortcutMap.end() && entry->second == item)
        m_keyShortcutMap.erase(entry);
    GlobalItemList.Remove(item);
    DropGestureCandidate(item);
}

void COrbKeysDoc::DeleteContents()
{
    FolderTree* tree = GetFolderTree();
    if (!tree)
        return;
    // The root is fetched anew each round because the call deletes the node just used.
    for (HTREEITEM root = tree->GetRootItem(); root; root = tree->GetRootItem())
        DeleteFolderTree(*tree, root, TRUE);
}

void COrbKeysDoc::SetNetworkShared(int networkShared)
{
    m_networkShared = networkShared;
    // The options mark the shared document again after every visit: the suffix goes on once.
    static const CString kSuffix = " (Network shared)";
    CString title = GetTitle();
    if (title.Right(kSuffix.GetLength()) != kSuffix)
        SetTitle(title + kSuffix);
}
