/*
 * Puts the FolderTree operations on a real control window, so code written against that base class
 * can work on what the user sees. The window handle is the only state: two objects made for the
 * same window act on the same items.
 */
#pragma once
// FolderTreeControl: the folder tree on a tree-view control window (the folder-tree view's).

#include "model/FolderTree.h"

class FolderTreeControl : public FolderTree {
public:
    explicit FolderTreeControl(HWND tree) : m_tree(tree) {}

    HWND GetSafeHwnd() const { return m_tree; }

    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const override;
    HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent,
                         HTREEITEM after = TVI_LAST) override;
    BOOL DeleteItem(HTREEITEM item) override;

    DWORD_PTR GetItemData(HTREEITEM item) const override;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data) override;
    UINT GetItemState(HTREEITEM item, UINT mask) const override;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask) override;
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const override;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage) override;
    CString GetItemText(HTREEITEM item) const override;
    BOOL SetItemText(HTREEITEM item, LPCSTR text) override;
    BOOL SelectItem(HTREEITEM item) override;

private:
    // Both expect the caller to have set `mask` and `hItem`, and return FALSE when the control
    // refuses.
    BOOL GetItem(TVITEMA& item) const;
    BOOL SetItem(TVITEMA& item);

    // Borrowed: the class neither creates nor destroys the window, which must exist whenever a
    // method sends to it.
    HWND m_tree;
};
