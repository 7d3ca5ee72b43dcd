#pragma once
// FolderTreeModel: a folder tree held in memory, with handles that behave like a tree-view
// control's. The folder-tree view uses it until it has a window; tests use it without one.

#include "model/FolderTree.h"

#include <memory>
#include <unordered_set>
#include <vector>

class FolderTreeModel : public FolderTree {
public:
    FolderTreeModel();
    ~FolderTreeModel() override;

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
    struct Node {
        CString text;
        int image = 0;
        int selectedImage = 0;
        UINT state = 0;
        DWORD_PTR data = 0;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
    };

    Node* Find(HTREEITEM item) const;
    Node* ParentOf(HTREEITEM item) const;
    bool Contains(const Node* node, const Node* wanted) const;
    void Forget(const Node* node);
    static HTREEITEM Handle(const Node* node);
    static size_t IndexIn(const Node* parent, const Node* child);

    Node m_root;
    Node* m_selected = nullptr;
    std::unordered_set<const Node*> m_live;   // every node in the tree, to check handles fast
};
