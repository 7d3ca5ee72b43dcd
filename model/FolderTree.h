#pragma once
// FolderTree: the folder tree of a document as the document reads and writes it.
//
// The calls are those of a tree-view control (HTREEITEM handles, TVGN_ codes, TVIS_EXPANDED,
// images and item data), so the document's reader and writer run unchanged on the real control
// (FolderTreeControl) and, in tests and before the view has a window, on FolderTreeModel.
// TVI_ROOT stands for the invisible root and TVI_LAST for "after the last child".

#include "fw/CString.h"

#include <windows.h>
#include <commctrl.h>

class FolderTree {
public:
    virtual ~FolderTree() = default;

    // TVGN_ROOT, TVGN_NEXT, TVGN_PREVIOUS, TVGN_CHILD, TVGN_PARENT or TVGN_CARET; null for none.
    virtual HTREEITEM GetNextItem(HTREEITEM item, UINT code) const = 0;
    // Inserts after the given sibling (TVI_LAST: as the last child); null when it fails.
    virtual HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent,
                                 HTREEITEM after = TVI_LAST) = 0;
    // Removes the node and its whole subtree (the folders in the item data stay the caller's).
    virtual BOOL DeleteItem(HTREEITEM item) = 0;

    virtual DWORD_PTR GetItemData(HTREEITEM item) const = 0;
    virtual BOOL SetItemData(HTREEITEM item, DWORD_PTR data) = 0;
    virtual UINT GetItemState(HTREEITEM item, UINT mask) const = 0;
    virtual BOOL SetItemState(HTREEITEM item, UINT state, UINT mask) = 0;
    virtual BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const = 0;
    virtual BOOL SetItemImage(HTREEITEM item, int image, int selectedImage) = 0;
    virtual CString GetItemText(HTREEITEM item) const = 0;
    virtual BOOL SetItemText(HTREEITEM item, LPCSTR text) = 0;
    virtual BOOL SelectItem(HTREEITEM item) = 0;

    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
};

// The view that holds a document's folder tree (CLeftView); the document finds it among its views.
class FolderTreeHolder {
public:
    virtual ~FolderTreeHolder() = default;
    virtual FolderTree& GetTree() = 0;
};
