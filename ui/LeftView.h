#pragma once
// CLeftView: the folder-tree pane of a document window. It holds the document's folders: each
// node of its tree carries its CFolder as item data, and the view deletes the folders when it
// goes away.
//
// The tree is a FolderTree: a FolderTreeModel until the view has a window, then the tree-view
// control of that window. A view made without a window (tests, tools) keeps the model, so the
// document reads and writes its folders the same way with or without a screen.

#include "fw/CView.h"
#include "model/FolderTree.h"

#include <memory>

class CFolder;
class COrbKeysDoc;

class CLeftView : public CView, public FolderTreeHolder {
    DECLARE_DYNCREATE(CLeftView)

public:
    CLeftView();
    ~CLeftView() override;

    FolderTree& GetTree() override { return *m_tree; }
    COrbKeysDoc* GetOrbDocument() const;

    // The folder of the selected node, or null.
    CFolder* GetSelectedFolder() const;
    void SelectFolder(CFolder* folder);
    // Takes the subtree's items out of the document's registries and deletes its folders;
    // removes the nodes when asked. Marks the document modified.
    void DeleteFolderTree(HTREEITEM node, BOOL removeNode);
    // Every folder of the tree, as when the view goes away.
    void DeleteAllFolders();

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnDestroy() override;

private:
    std::unique_ptr<FolderTree> m_tree;
};
