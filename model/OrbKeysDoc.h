#pragma once
// COrbKeysDoc: one document (".ujd"): the folder tree shown by its folder-tree view, the items
// in those folders, and the indexes through which the engine finds them.
//
// The folders live in the folder-tree view (a FolderTreeHolder); the document reads and writes
// them through the view's FolderTree. Every item read enters its folder, GlobalItemList, the
// document's ItemIndex (an empty text shortcut included), the key-shortcut map and, unless it is
// a template, TextShortcutMap; a failed read takes every item it entered out again.
//
// Saving writes a temporary file beside the document and then replaces it, so a save that
// fails part-way leaves the previous file as it was.

#include "fw/CDocument.h"
#include "fw/CString.h"
#include "model/DocumentScanner.h"

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <memory>
#include <vector>

class CArchive;
class CFolder;
class CItem;
class CFrameWnd;
class CView;
class FolderTree;
class ItemIndex;

// Sent to each frame of a document after the document was saved (the frame forgets that an
// untitled document needs saving).
constexpr UINT WM_DOCUMENT_SAVED = 0x0520;

class COrbKeysDoc : public CDocument {
    DECLARE_DYNCREATE(COrbKeysDoc)

public:
    COrbKeysDoc();
    ~COrbKeysDoc() override;

    void Serialize(CArchive& ar) override;
    // Storing: writes the node of the tree item with its subtree. Loading: reads one node and
    // inserts it as the last child of the tree item (TVI_ROOT for a root folder).
    void SerializeFolderNode(CArchive& ar, HTREEITEM treeItem);

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR path) override;
    BOOL OnSaveDocument(LPCSTR path) override;
    // Deletes every folder of the tree with its items (before a read, and after a failed one).
    void DeleteContents() override;

    // The save question, through the prompt seam; FALSE when the user cancels or the save fails.
    BOOL SaveModified() override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    // Commands: Close All (every document of the template, stopping at a cancelled question)
    // and Merge (a file dialog, then MergeFile).
    void OnCloseAll();
    void OnFileMerge();
    // Search: the search dialog on this document, while the application is in the dialog state.
    void OnSearch();
    // Macro Wizard: the macro wizard, while the application is in the dialog state.
    void OnMacroWizard();
    // QuickList Wizard (also its toolbar button): the QuickList wizard, which holds the dialog
    // state itself.
    void OnQuickListWizard();
    // Macro Template: a new template item through the item sheet ("Create macro template"); OK
    // adds it to ItemTemplateList (written to the templates file when the program closes),
    // Cancel deletes it. Enabled, as Add Macro is, while the item list shows a folder.
    void OnCreateItemTemplate();
    void OnUpdateNeedsFolder(CCmdUI* ui);

    // Appends the folders of another document file (current or rectangle-less layout; an old
    // text document is refused with a message). Whole folders read before damage stay.
    BOOL MergeFile(LPCSTR path);

    // Saves every document of this template that has a path; TRUE when every save succeeded.
    // An unmodified network-shared document is left alone: writing it would undo other users'
    // changes to the shared file.
    BOOL SaveAllDocuments();
    // Plays the first item with that text shortcut; FALSE when there is none (defined with the
    // player, engine/ItemRun.cpp).
    BOOL RunItemByShortcut(const CString& textShortcut);
    void SetNetworkShared(int networkShared);

    // The folder-tree view (the document's first view); null without one.
    CView* GetFolderTreeView() const;
    // The folder tree of the folder-tree view; null without one.
    FolderTree* GetFolderTree() const;

    // An item that joined one of this document's folders enters the registries; leaving takes
    // it out of all of them but TextShortcutMap (the item's destructor does that).
    void EnterItem(CItem* item);
    void LeaveItem(CItem* item);
    // Takes the items of the node's subtree out of the registries and deletes its folders,
    // children first; removes the nodes from the tree when asked.
    void DeleteFolderTree(FolderTree& tree, HTREEITEM node, BOOL removeNode);
    // Reads the document file of the given layout into this document, appending its folders
    // after the existing roots. Throws the archive's exceptions; a folder node that failed
    // half-way is gone again, whole folders read before it stay.
    void ReadFolders(CArchive& ar, DocumentLayout layout);

    // The legacy text reader (declared here, built with the legacy conversion).
    void ConvertLegacyDocument(CArchive& ar);

    ItemIndex* m_itemIndex = nullptr;                 // owned
    std::map<DWORD, CItem*> m_keyShortcutMap;         // HotkeyCode -> the last item read with it
    int m_converted = 0;
    struct FrameRect {
        int left = 0;
        int top = 0;
        int right = 300;
        int bottom = 100;
    } m_frameRect;                                     // child frame; left -100: maximised
    int m_networkShared = 0;
    int m_fileLayout = CurrentLayout;

protected:
    // A save dialog starting in the folder of the last document dialog; the choice becomes it.
    void OnFileSaveAs() override;
    // Through the prompt seam, with the reason of the failure when one is known.
    void ReportSaveLoadError(LPCSTR path, BOOL saving) override;

private:
    CFrameWnd* GetDocumentFrame() const;
    void MoveFrameToStoredRect();
    void StoreDocument(CArchive& ar);
    void StoreFolderNode(CArchive& ar, FolderTree& tree, HTREEITEM node);
    void LoadFolderNode(CArchive& ar, FolderTree& tree, HTREEITEM parent, int depth);
    HTREEITEM InsertFolderNode(FolderTree& tree, CFolder* folder, HTREEITEM parent);
    FolderTree& RequireTree(CArchive& ar) const;
    BOOL ReadDocumentBytes(LPCSTR path, std::vector<BYTE>&& bytes);
    // Tells the user why the file was not opened (m_lastError) and ends the dialog state; FALSE.
    BOOL RefuseToOpen(LPCSTR path);

    CString m_lastError;   // why the last read or write failed

    // ---- Mouse gestures: closing recomputes the hook library's activation switches ----
public:
    void OnCloseDocument() override;
};

// ---- Search: the dialog behind COrbKeysDoc::OnSearch, installed at start (null: nothing opens) ----
extern void (*g_searchDialog)(COrbKeysDoc& opener);
// ---- Macro wizard: the wizard behind COrbKeysDoc::OnMacroWizard, installed at start ----
extern void (*g_macroWizard)();
// ---- QuickList wizard: the wizard behind COrbKeysDoc::OnQuickListWizard, installed at start ----
extern void (*g_quickListWizard)();
// ---- Macro template: the item sheet behind COrbKeysDoc::OnCreateItemTemplate, installed at start;
// IDOK once the sheet wrote the item ----
extern INT_PTR (*g_itemTemplateSheet)(CItem* item);
