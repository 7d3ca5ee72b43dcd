/*
 * Keeps the tree as nodes owned by their parent's child vector and hands out node addresses as
 * handles. An incoming handle is looked up in m_live before it is dereferenced, so InsertItem must
 * add each node there and DeleteItem must take out a whole subtree before freeing it. m_root is
 * the invisible top: it is not in m_live, and ParentOf is the way to reach it from a null or
 * TVI_ROOT handle. m_selected is a plain pointer that has to be cleared when its node goes.
 */
#include "model/FolderTreeModel.h"

#include <algorithm>

FolderTreeModel::FolderTreeModel() = default;
FolderTreeModel::~FolderTreeModel() = default;

// Null stays null, so an empty selection comes out as "none".
HTREEITEM FolderTreeModel::Handle(const Node* node)
{
    return reinterpret_cast<HTREEITEM>(const_cast<Node*>(node));
}

// Returns the child count when the child is not found, so callers must pass the node's actual
// parent.
size_t FolderTreeModel::IndexIn(const Node* parent, const Node* child)
{
    auto at = std::find_if(parent->children.begin(), parent->children.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    return static_cast<size_t>(at - parent->children.begin());
}

// Walks the children, so it has to run while the subtree still exists.
void FolderTreeModel::Forget(const Node* node)
{
    m_live.erase(node);
    for (const auto& child : node->children)
        Forget(child.get());
}

// Searches below the node only; a caller that also means the node itself must compare it
// separately.
bool FolderTreeModel::Contains(const Node* node, const Node* wanted) const
{
    for (const auto& child : node->children) {
        if (child.get() == wanted || Contains(child.get(), wanted))
            return true;
    }
    return false;
}

// Handles are only trusted once found in the tree, as a control ignores stale ones.
FolderTreeModel::Node* FolderTreeModel::Find(HTREEITEM item) const
{
    // TVI_ROOT is a marker, not an address. Because it finds nothing here, the getters and setters
    // treat the root like an unknown handle.
    if (!item || item == TVI_ROOT)
        return nullptr;
    const Node* wanted = reinterpret_cast<const Node*>(item);
    return m_live.count(wanted) ? const_cast<Node*>(wanted) : nullptr;
}

FolderTreeModel::Node* FolderTreeModel::ParentOf(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT)
        return const_cast<Node*>(&m_root);
    return Find(item);
}

HTREEITEM FolderTreeModel::GetNextItem(HTREEITEM item, UINT code) const
{
    // TVGN_ROOT and TVGN_CARET ignore the item, TVGN_CHILD also accepts the root, and the
    // remaining codes need a live node.
    if (code == TVGN_ROOT)
        return m_root.children.empty() ? nullptr : Handle(m_root.children.front().get());
    if (code == TVGN_CARET)
        return Handle(m_selected);
    if (code == TVGN_CHILD) {
        const Node* node = ParentOf(item);
        return node && !node->children.empty() ? Handle(node->children.front().get()) : nullptr;
    }
    const Node* node = Find(item);
    if (!node)
        return nullptr;
    // A top-level node's parent is the hidden root, which is reported as no parent.
    if (code == TVGN_PARENT)
        return node->parent == &m_root ? nullptr : Handle(node->parent);
    // Siblings are found by position: of three, the last has index 2 and 3 < 3 fails, so it has no
    // next one.
    size_t index = IndexIn(node->parent, node);
    if (code == TVGN_NEXT)
        return index + 1 < node->parent->children.size() ? Handle(node->parent->children[index + 1].get()) : nullptr;
    if (code == TVGN_PREVIOUS)
        return index > 0 ? Handle(node->parent->children[index - 1].get()) : nullptr;
    return nullptr;
}

HTREEITEM FolderTreeModel::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent,
                                      HTREEITEM after)
{
    Node* owner = ParentOf(parent);
    if (!owner)
        return nullptr;
    auto node = std::make_unique<Node>();
    node->text = text;
    node->image = image;
    node->selectedImage = selectedImage;
    node->parent = owner;
    // The default is the end. After a sibling at index 1 the position is 2; a sibling that is
    // unknown or sits under another parent leaves the node at the end.
    size_t position = owner->children.size();
    if (after == TVI_FIRST) {
        position = 0;
    } else if (after != TVI_LAST) {
        const Node* sibling = Find(after);
        if (sibling && sibling->parent == owner)
            position = IndexIn(owner, sibling) + 1;
    }
    // The address is taken before the move. It stays valid as a handle when the vector grows,
    // since only the owning pointers are moved.
    Node* inserted = node.get();
    m_live.insert(inserted);
    owner->children.insert(owner->children.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
    return Handle(inserted);
}

BOOL FolderTreeModel::DeleteItem(HTREEITEM item)
{
    // Deleting TVI_ROOT empties the tree but keeps m_root itself, and succeeds even when there is
    // nothing to remove.
    if (item == TVI_ROOT) {
        m_root.children.clear();
        m_live.clear();
        m_selected = nullptr;
        return TRUE;
    }
    Node* node = Find(item);
    if (!node)
        return FALSE;
    // Has to come before the erase, because Contains walks the subtree. The selection becomes
    // empty; it does not move to a neighbour.
    if (m_selected && (m_selected == node || Contains(node, m_selected)))
        m_selected = nullptr;
    Forget(node);
    Node* owner = node->parent;
    owner->children.erase(owner->children.begin() + static_cast<std::ptrdiff_t>(IndexIn(owner, node)));
    return TRUE;
}

DWORD_PTR FolderTreeModel::GetItemData(HTREEITEM item) const
{
    const Node* node = Find(item);
    // 0 means either an unknown handle or data that was not set.
    return node ? node->data : 0;
}

BOOL FolderTreeModel::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    Node* node = Find(item);
    if (!node)
        return FALSE;
    node->data = data;
    return TRUE;
}

UINT FolderTreeModel::GetItemState(HTREEITEM item, UINT mask) const
{
    const Node* node = Find(item);
    return node ? node->state & mask : 0;
}

BOOL FolderTreeModel::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    Node* node = Find(item);
    if (!node)
        return FALSE;
    // Only the bits in the mask change: state 0x22 with state 0 and mask 0x20 becomes 0x02.
    node->state = (node->state & ~mask) | (state & mask);
    return TRUE;
}

BOOL FolderTreeModel::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    const Node* node = Find(item);
    // On failure the caller's two variables keep their values.
    if (!node)
        return FALSE;
    image = node->image;
    selectedImage = node->selectedImage;
    return TRUE;
}

BOOL FolderTreeModel::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    Node* node = Find(item);
    if (!node)
        return FALSE;
    node->image = image;
    node->selectedImage = selectedImage;
    return TRUE;
}

CString FolderTreeModel::GetItemText(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node ? node->text : CString();
}

BOOL FolderTreeModel::SetItemText(HTREEITEM item, LPCSTR text)
{
    Node* node = Find(item);
    if (!node)
        return FALSE;
    node->text = text;
    return TRUE;
}

BOOL FolderTreeModel::SelectItem(HTREEITEM item)
{
    // Null clears the selection, whereas an unknown handle or TVI_ROOT fails and leaves it as it
    // was.
    if (!item) {
        m_selected = nullptr;
        return TRUE;
    }
    Node* node = Find(item);
    if (!node)
        return FALSE;
    m_selected = node;
    return TRUE;
}
