#pragma once
// CLeftView: the folder-tree pane of a document window. It holds the document's folders: each
// node of its tree carries its CFolder as item data, and the view deletes the folders when it
// goes away. Selecting a node shows the folder's items in the item list, after asking the
// folder's password when it has one; the view creates, edits, deletes, copies, pastes and drags
// folders, and carries the tree's context menu (menu 138).
//
// The tree is a FolderTree: a FolderTreeModel until the view has a window, then the tree-view
// control of that window. A view made without a window (tests, tools) keeps the model, so the
// document reads and writes its folders the same way with or without a screen.
//
// Folder drags work through the clipboard, as between documents: the dragged folder is copied,
// the target tree pastes it under the drop target, and a move deletes the source only when that
// paste reported success (g_foldersPasted).

#include "fw/CImageList.h"
#include "fw/CView.h"
#include "model/FolderTree.h"
#include "ui/DragImage.h"

#include <memory>

class CChildFrame;
class CFolder;
class COrbKeysDoc;

// A folder paste succeeded (set by the paste, cleared at the start of every folder drag).
extern BOOL g_foldersPasted;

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
    static CFolder* FolderOf(const FolderTree& tree, HTREEITEM node);
    // TRUE when the ancestor is the node itself or one of the node's ancestors.
    static BOOL IsInSubtree(const FolderTree& tree, HTREEITEM node, HTREEITEM ancestor);

    // A new folder under the parent node (TVI_ROOT: a root folder), edited in the folder sheet
    // first; it takes over the parent's application mode, window titles and fonts.
    void CreateFolder(HTREEITEM parent);
    // A new folder under the selected node; nothing without a selection.
    void CreateSubfolder();
    // Shows the selected folder in the item list and the pane (asking the password of a
    // protected folder not unlocked); FALSE after a wrong password or Cancel.
    BOOL ShowSelectedFolder();
    // TRUE when the folder may be opened by a command: it has no password, was unlocked, or its
    // password is typed now (501 after a wrong one).
    BOOL UnlockFolder(CFolder* folder);
    // TRUE when every protected folder of the node's subtree (and of its following siblings'
    // with `withSiblings`) is unlocked or has its password typed now: a text export writes their
    // macros in the clear. Stops at the first wrong password or Cancel.
    BOOL MayWriteOut(HTREEITEM node, BOOL withSiblings);

    // Application state 3 around DeleteFolderTree.
    void DeleteFolder(HTREEITEM node, BOOL removeNode);
    // Takes the subtree's items out of every holder (the pane, the found items, the gesture
    // candidates, the document's registries) and deletes its folders; removes the nodes when
    // asked. Marks the document modified and leaves the item list without a folder.
    void DeleteFolderTree(HTREEITEM node, BOOL removeNode);
    // Every folder of the tree, as when the view goes away (the application state untouched).
    void DeleteAllFolders();

    // "ORB_CFolder" on the clipboard: the folder's node with its subtree.
    void CopyFolderToClipboard(CFolder* folder);
    // The drop half of a folder drag onto the target tree (this tree included).
    void DropFolder(CLeftView* target);

    // Commands.
    void OnFolderProperties();
    void OnDelete();
    void OnCopy();
    void OnPaste();
    void OnCreateRootFolder() { CreateFolder(TVI_ROOT); }
    // A text file of the export format read in below the selected folder; the selected folder with
    // its subtree written out (ui/LeftViewTextExport.cpp).
    void OnImportMacros();
    void OnExportMacros();
    // "Create QuickList from Folder's Macros" with the tree in front: the selected folder shown
    // (its password asked when it is protected and not open), then the item list makes the QuickList.
    void OnQuickListFromFolder();
    void OnUpdateNeedsFolder(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    void OnInitialUpdate() override;
    BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;
    // Marks the folder under `screen` (a point over this tree) as the drop place and returns it;
    // null, and no mark, off the folders.
    HTREEITEM MarkDropFolder(POINT screen);

    // The drag in progress.
    DragImage m_dragImage;
    int m_dragging = 0;
    int m_copyDrag = 0;
    HTREEITEM m_draggedItem = nullptr;
    HTREEITEM m_dropTarget = nullptr;
    int m_dropRow = -1;
    HWND m_dropWindow = nullptr;
    std::unique_ptr<CImageList> m_folderImages;

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CChildFrame* GetChildFrame() const;
    void OnRightClick();
    void OnItemExpanded(const NMTREEVIEWA& info);
    void OnBeginDrag(const NMTREEVIEWA& info);
    // The folder's password typed now (501 after a wrong one); the folder stays as it is.
    BOOL AskFolderPassword(const CFolder& folder);
    void OnDragMove(POINT screen);
    void OnDragEnd(POINT screen);
    void UpdateCopyFlag();
    void ClearDropHighlight(HWND window);
    void ShowClosedWhenChildless(HTREEITEM node);
    // The command along the document window's route: this view, its document, the frame.
    void RouteMenuCommand(UINT id);

    std::unique_ptr<FolderTree> m_tree;
};
