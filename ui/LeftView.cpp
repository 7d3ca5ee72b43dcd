/*
 * Drives the folder pane of a document window, where the window itself is a tree view and each
 * node's item data points to the CFolder it owns. Commands and control notifications change the
 * tree, the document is marked modified, and UpdateAllViews passes the folder to show to the other
 * views. A protected folder must be unlocked before it is shown, copied, deleted or dragged, and
 * it locks again when the selection leaves it. A drag is carried out as a copy to the clipboard
 * followed by a paste in the target view; g_foldersPasted tells the source whether that paste
 * succeeded, so that a move may delete the original.
 */
#include "ui/LeftView.h"

#include "engine/MacroPlayer.h"
#include "engine/MouseGesture.h"
#include "dialogs/folders/FolderPropertiesRules.h"
#include "fw/FwPrompt.h"
#include "model/ClipboardRecords.h"
#include "model/Folder.h"
#include "model/FolderTreeModel.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ChildFrame.h"
#include "ui/FolderPrompts.h"
#include "ui/FolderTreeControl.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"

#include <vector>

IMPLEMENT_DYNCREATE(CLeftView, CView)

BOOL g_foldersPasted = FALSE;

namespace {

// Positions in the folder image list: a node shows the open image while it is expanded and the
// closed one otherwise.
constexpr int kClosedImage = 0;
constexpr int kOpenImage = 1;
constexpr COLORREF kMaskColour = RGB(255, 0, 255);
constexpr char kFolderPasswordPrompt[] =
    "This folder is password protected. Please enter the \r\ncorrect password to continue.";

// Works from the leaves up and leaves the nodes standing. The item data is set to 0 after each
// delete, so FolderOf gives nullptr for the node instead of a freed folder.
void DeleteFoldersOnly(FolderTree& tree, HTREEITEM node)
{
    for (HTREEITEM child = tree.GetChildItem(node); child; child = tree.GetNextSiblingItem(child))
        DeleteFoldersOnly(tree, child);
    delete reinterpret_cast<CFolder*>(tree.GetItemData(node));
    tree.SetItemData(node, 0);
}

// Appends to the caller's vector: a folder's own items first, then those of its subfolders in tree
// order. The pointers are borrowed and the folders keep the items.
void CollectItems(const FolderTree& tree, HTREEITEM node, std::vector<CItem*>& items)
{
    if (CFolder* folder = CLeftView::FolderOf(tree, node))
        items.insert(items.end(), folder->m_items.begin(), folder->m_items.end());
    for (HTREEITEM child = tree.GetChildItem(node); child; child = tree.GetNextSiblingItem(child))
        CollectItems(tree, child, items);
}

// A playback (on this thread or a separate one) may hold any item: nothing is freed meanwhile.
bool PlaybackGoingOn()
{
    int state = CurrentAppState();
    return state == StatePlaying || state == StatePaused || IsPlaybackRunning() || IsPlaybackThreadRunning();
}

int Prompt(HWND owner, UINT textId, UINT type)
{
    return g_prompts.messageBox(owner, LoadResourceString(textId), kProgramCaption, type);
}

bool ClipboardHasFormat(UINT format)
{
    return IsClipboardFormatAvailable(format) != FALSE;
}

POINT MessagePoint(LPARAM lParam)
{
    // The coordinates are signed. While the mouse is captured, a point left of or above the window
    // is negative: a low word of 0xFFF6 must become -10, not 65526.
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

// The view starts with an in-memory tree, so the folder methods work before there is a window;
// OnCreate swaps in the real control.
CLeftView::CLeftView() : m_folderImages(std::make_unique<CImageList>()), m_tree(std::make_unique<FolderTreeModel>())
{
    if (m_folderImages->Create(IDB_FOLDER_IMAGES, 16, 16, kMaskColour))
        m_folderImages->SetBkColor(GetSysColor(COLOR_WINDOW));
}

// Folders left when no window ever held them (a view made without one) still belong to us.
// The document may be gone by now, and its indexes with it, so only the folders themselves go.
CLeftView::~CLeftView()
{
    // The root is asked for again on each pass because the previous one has just been deleted, and
    // a sibling taken from a deleted node would be invalid.
    for (HTREEITEM root = m_tree->GetRootItem(); root; root = m_tree->GetRootItem()) {
        DeleteFoldersOnly(*m_tree, root);
        m_tree->DeleteItem(root);
    }
}

COrbKeysDoc* CLeftView::GetOrbDocument() const
{
    return dynamic_cast<COrbKeysDoc*>(GetDocument());
}

CChildFrame* CLeftView::GetChildFrame() const
{
    // Without a window there is no parent frame to look for, so callers must be ready for nullptr.
    return m_hWnd ? dynamic_cast<CChildFrame*>(GetParentFrame()) : nullptr;
}

CFolder* CLeftView::FolderOf(const FolderTree& tree, HTREEITEM node)
{
    // TVI_ROOT is a marker for the top level and not a node, so it has no item data to read.
    // Callers may pass it, or null, and get nullptr.
    return node && node != TVI_ROOT ? reinterpret_cast<CFolder*>(tree.GetItemData(node)) : nullptr;
}

CFolder* CLeftView::GetSelectedFolder() const
{
    return FolderOf(*m_tree, m_tree->GetSelectedItem());
}

void CLeftView::SelectFolder(CFolder* folder)
{
    // A null folder leaves the selection as it is. In the live control a change of selection comes
    // back through OnNotifyReflect, which may ask for the folder's password before this returns.
    if (folder)
        m_tree->SelectItem(folder->m_treeItem);
    if (folder && m_hWnd)
        SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(folder->m_treeItem));
}

// Climbs from the node to its root. A node counts as part of its own subtree, and a null node is
// in none.
BOOL CLeftView::IsInSubtree(const FolderTree& tree, HTREEITEM node, HTREEITEM ancestor)
{
    for (HTREEITEM at = node; at; at = tree.GetParentItem(at)) {
        if (at == ancestor)
            return TRUE;
    }
    return FALSE;
}

BOOL CLeftView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    // The view's window is created as a tree view, which is why the methods here send TVM_
    // messages to their own window.
    cs.lpszClass = WC_TREEVIEWA;
    // TVS_SHOWSELALWAYS keeps the selected folder marked while the focus is in another pane.
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    return TRUE;
}

// The window arrives before the document is read or made, so the model is still empty here.
int CLeftView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    // Nothing is carried over from the old tree, so this must happen before the first folder is
    // added.
    m_tree = std::make_unique<FolderTreeControl>(m_hWnd);
    return 0;
}

void CLeftView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (!m_hWnd)
        return;
    // With TVS_DISABLEDRAGDROP set the control would send no TVN_BEGINDRAG, and OnBeginDrag would
    // never run.
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(GetStyle() & ~TVS_DISABLEDRAGDROP));
    // The control uses the image list without owning it, so m_folderImages must live as long as
    // the window.
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(m_folderImages->GetSafeHandle()));
}

void CLeftView::OnDestroy()
{
    // The folders must go first, while the tree control and its nodes still exist to be walked.
    DeleteAllFolders();
    CView::OnDestroy();
}

// ---- Creating and editing folders ----

void CLeftView::CreateFolder(HTREEITEM parent)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document)
        return;
    if (!parent)
        parent = TVI_ROOT;
    auto folder = std::make_unique<CFolder>();
    // A subfolder starts with its parent's application settings and fonts, but not with its
    // password. A folder at the top level has no parent folder and keeps the defaults of CFolder.
    if (CFolder* above = FolderOf(*m_tree, parent)) {
        folder->m_appMode = above->m_appMode;
        folder->m_appTitles.AddTail(above->m_appTitles);
        folder->m_textShortcutFont = above->m_textShortcutFont;
        folder->m_descriptionFont = above->m_descriptionFont;
        folder->m_macroFont = above->m_macroFont;
    }
    BOOL toSubfolders = FALSE;
    // The dialog edits a folder that is not in the tree yet, so on cancel the unique_ptr frees it
    // and nothing needs undoing.
    if (g_folderPrompts.folderProperties(m_hWnd, *folder, toSubfolders) != IDOK)
        return;
    HTREEITEM node = m_tree->InsertItem(folder->m_label, kClosedImage, kClosedImage, parent, TVI_LAST);
    if (!node)
        return;
    folder->m_treeItem = node;
    // Ownership passes to the node here. Releasing earlier would leak the folder if InsertItem
    // failed.
    m_tree->SetItemData(node, reinterpret_cast<DWORD_PTR>(folder.release()));
    SelectFolder(FolderOf(*m_tree, node));
    document->SetModifiedFlag(TRUE);
}

void CLeftView::CreateSubfolder()
{
    HTREEITEM selected = m_tree->GetSelectedItem();
    if (selected)
        CreateFolder(selected);
}

void CLeftView::OnFolderProperties()
{
    CFolder* folder = GetSelectedFolder();
    COrbKeysDoc* document = GetOrbDocument();
    if (!folder || !document)
        return;
    BOOL toSubfolders = FALSE;
    // Taken before the dialog, because the dialog writes straight into the folder and the old
    // values could not be recovered afterwards.
    FolderPropertiesSnapshot before = SnapshotOf(*folder);
    if (g_folderPrompts.folderProperties(m_hWnd, *folder, toSubfolders) != IDOK) {
        // The password and the fonts are written as soon as their dialogs are confirmed, and
        // Apply writes the rest, so a cancelled sheet may still have changed the folder: the
        // document must not lose that, and the tree shows the label applied.
        if (!SameProperties(before, SnapshotOf(*folder))) {
            m_tree->SetItemText(folder->m_treeItem, folder->m_label);
            document->SetModifiedFlag(TRUE);
        }
        return;
    }
    m_tree->SetItemText(folder->m_treeItem, folder->m_label);
    if (m_hWnd)
        Invalidate();
    // Reached only when the sheet is confirmed, so a cancelled sheet never touches the subfolders.
    if (toSubfolders)
        folder->CopyPropertiesToSubfolders(*m_tree);
    document->SetModifiedFlag(TRUE);
}

// ---- Showing a folder and its password ----

BOOL CLeftView::UnlockFolder(CFolder* folder)
{
    // No folder at all counts as open, so a caller that needs a folder must check for null itself.
    // An unlocked folder is not asked about again until the selection leaves it.
    if (!folder || !folder->m_passwordEnabled || folder->m_unlocked)
        return TRUE;
    if (!AskFolderPassword(*folder))
        return FALSE;
    folder->m_unlocked = 1;
    return TRUE;
}

// Only compares the typed password and does not set m_unlocked. UnlockFolder records the result,
// while MayWriteOut uses it just once.
BOOL CLeftView::AskFolderPassword(const CFolder& folder)
{
    CString typed;
    if (g_folderPrompts.enterPassword(m_hWnd, kFolderPasswordPrompt, typed) != IDOK)
        return FALSE;
    if (typed != folder.m_password) {
        Prompt(m_hWnd, IDP_WRONG_PASSWORD, MB_OK);
        return FALSE;
    }
    return TRUE;
}

// The folders below stay locked: their passwords open them for this export only.
BOOL CLeftView::MayWriteOut(HTREEITEM node, BOOL withSiblings)
{
    // Without siblings the loop runs once, for the given node; the recursive call includes
    // siblings, so the whole subtree is covered. For a folder A with subfolders B and C the order
    // is A, B, what lies below B, then C. The first refusal ends the walk, and a null node gives
    // TRUE.
    for (; node; node = withSiblings ? m_tree->GetNextSiblingItem(node) : nullptr) {
        CFolder* folder = FolderOf(*m_tree, node);
        if (folder && folder->m_passwordEnabled && !folder->m_unlocked && !AskFolderPassword(*folder))
            return FALSE;
        if (!MayWriteOut(m_tree->GetChildItem(node), TRUE))
            return FALSE;
    }
    return TRUE;
}

// Returns TRUE also when nothing is selected, and the other views are then told to show no folder.
// After a refused password the list and the item pane are emptied, so nothing of the locked folder
// or of the previous one stays visible.
BOOL CLeftView::ShowSelectedFolder()
{
    COrbKeysDoc* document = GetOrbDocument();
    CFolder* folder = GetSelectedFolder();
    if (UnlockFolder(folder)) {
        if (document)
            document->UpdateAllViews(this, 0, folder);
        return TRUE;
    }
    if (CChildFrame* frame = GetChildFrame()) {
        if (COrbKeysView* list = frame->GetItemListView())
            list->ClearList();
        if (CProEPPane* pane = frame->GetProEPPane())
            pane->SetItem(nullptr);
    }
    if (document)
        document->UpdateAllViews(this, 0, nullptr);
    return FALSE;
}

// ---- Deleting folders ----

void CLeftView::OnDelete()
{
    if (theApp.IsLocked()) {
        Prompt(m_hWnd, IDP_PROGRAM_LOCKED, MB_OK | MB_ICONWARNING);
        return;
    }
    // The password comes before the question, so a protected folder cannot be deleted without it.
    // With no selection ShowSelectedFolder still succeeds, hence the separate check of the node
    // below.
    if (PlaybackGoingOn() || !ShowSelectedFolder())
        return;
    HTREEITEM node = m_tree->GetSelectedItem();
    if (!node || Prompt(m_hWnd, IDP_DELETE_FOLDER, MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    // Read before the deletion, since the node can no longer be asked for its parent afterwards.
    HTREEITEM parent = m_tree->GetParentItem(node);
    DeleteFolder(node, TRUE);
    ShowClosedWhenChildless(parent);
    if (m_hWnd)
        Invalidate();
    if (COrbKeysDoc* document = GetOrbDocument())
        document->SetModifiedFlag(TRUE);
}

// Holds the program in StateDialog while the items are being freed. The state afterwards is
// StateActive, whatever it was before.
void CLeftView::DeleteFolder(HTREEITEM node, BOOL removeNode)
{
    ChangeAppState(StateDialog);
    DeleteFolderTree(node, removeNode);
    ChangeAppState(StateActive);
}

void CLeftView::DeleteFolderTree(HTREEITEM node, BOOL removeNode)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document || !node)
        return;
    // The items are gathered while they still exist, because the pane, the found-item list and the
    // gesture candidate refer to them by pointer. Each must let go before the document deletes the
    // folders.
    std::vector<CItem*> leaving;
    CollectItems(*m_tree, node, leaving);
    CChildFrame* frame = GetChildFrame();
    CProEPPane* pane = frame ? frame->GetProEPPane() : nullptr;
    for (CItem* item : leaving) {
        if (pane && pane->GetItem() == item)
            pane->SetItem(nullptr);
        FoundItemList.Remove(item);
        DropGestureCandidate(item);
    }
    document->DeleteFolderTree(*m_tree, node, removeNode);
    document->SetModifiedFlag(TRUE);
    if (COrbKeysView* list = frame ? frame->GetItemListView() : nullptr) {
        // The rows may belong to items just freed, so they are cleared before the list is filled
        // again.
        list->ClearList();
        list->RefreshList();
    }
}

// Used while the window is being destroyed, so unlike DeleteFolderTree it leaves the pane and the
// list alone and does not mark the document modified.
void CLeftView::DeleteAllFolders()
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document)
        return;
    for (HTREEITEM root = m_tree->GetRootItem(); root; root = m_tree->GetRootItem())
        document->DeleteFolderTree(*m_tree, root, TRUE);
}

void CLeftView::ShowClosedWhenChildless(HTREEITEM node)
{
    // Once its last subfolder is gone a node can no longer be collapsed, so no notification would
    // put the closed image back.
    if (node && node != TVI_ROOT && !m_tree->ItemHasChildren(node))
        m_tree->SetItemImage(node, kClosedImage, kClosedImage);
}

// ---- Clipboard ----

void CLeftView::CopyFolderToClipboard(CFolder* folder)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!folder || !document)
        return;
    PutClipboardBlock(m_hWnd, GetFolderClipboardFormat(), WriteFolderBlock(*document, folder->m_treeItem));
}

void CLeftView::OnCopy()
{
    CFolder* folder = GetSelectedFolder();
    // Copying counts as reading the folder, so a locked one needs its password first.
    if (folder && UnlockFolder(folder))
        CopyFolderToClipboard(folder);
}

// A block from outside (another program, a clipboard data file) is checked whole before a node is
// built from it, and a node that fails half-way leaves with every item it brought.
void CLeftView::OnPaste()
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document)
        return;
    HTREEITEM target = m_tree->GetSelectedItem();
    CFolder* targetFolder = FolderOf(*m_tree, target);
    // Pasting into a protected folder needs its password; with no selection the block goes to the
    // top level.
    if (targetFolder && !UnlockFolder(targetFolder))
        return;
    // From here each way out must restore StateActive, and once the clipboard has been opened it
    // must also be closed.
    ChangeAppState(StateDialog);
    if (!OpenClipboard(m_hWnd)) {
        ChangeAppState(StateActive);
        return;
    }
    if (!ClipboardHasFormat(GetFolderClipboardFormat())) {
        // The clipboard is released before the item list takes over, since its paste is a separate
        // operation. Asking for a format, as done below, does not need an open clipboard.
        CloseClipboard();
        ChangeAppState(StateActive);
        CChildFrame* frame = GetChildFrame();
        COrbKeysView* list = frame ? frame->GetItemListView() : nullptr;
        if (!ClipboardHasFormat(GetItemClipboardFormat()) || !targetFolder || !list)
            return;
        // The item list pastes the items into the folder it now shows.
        document->UpdateAllViews(this, 0, targetFolder);
        list->OnPaste();
        return;
    }
    // The new folders go below the selected one. A null result means that nothing was added, so
    // the document is not marked modified and g_foldersPasted keeps its value.
    HTREEITEM node = ReadFolderBlock(GetClipboardData(GetFolderClipboardFormat()), *document,
                                     target ? target : TVI_ROOT);
    CloseClipboard();
    ChangeAppState(StateActive);
    if (!node) {
        Prompt(m_hWnd, IDS_FOLDER_PASTE_UNREADABLE, MB_OK | MB_ICONERROR);
        return;
    }
    if (target) {
        m_tree->SetItemState(target, TVIS_EXPANDED, TVIS_EXPANDED);
        if (m_hWnd)
            SendMessage(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(target));
        // Set by hand because the control sends the expanded notification for TVM_EXPAND only the
        // first time a node is expanded, so OnItemExpanded cannot be relied on here.
        m_tree->SetItemImage(target, kOpenImage, kOpenImage);
    }
    // DropFolder reads this after the paste command returns; it must be set only once the folders
    // are really in the tree.
    g_foldersPasted = TRUE;
    if (m_hWnd)
        Invalidate();
    document->SetModifiedFlag(TRUE);
    std::vector<CItem*> pasted;
    CollectItems(*m_tree, node, pasted);
    for (CItem* item : pasted) {
        // One item with mouse activation is enough to need the hook, and a single refresh serves
        // them all.
        if (item->m_mouseActivation) {
            RefreshMouseActivationHook();
            break;
        }
    }
}

// ---- Commands ----

namespace {

// Entries with OnUpdateNeedsFolder are enabled only while a folder is selected. Creating a root
// folder needs no selection, and the QuickList handler checks for one itself.
const CommandEntry<CLeftView> kTreeCommands[] = {
    {.first = ID_INSERT_FOLDER, .onCommand = &CLeftView::OnCreateRootFolder},
    {.first = ID_INSERT_SUBFOLDER, .onCommand = &CLeftView::CreateSubfolder,
     .onUpdate = &CLeftView::OnUpdateNeedsFolder},
    {.first = ID_EDIT_PROPERTIES, .onCommand = &CLeftView::OnFolderProperties,
     .onUpdate = &CLeftView::OnUpdateNeedsFolder},
    {.first = ID_EDIT_CLEAR, .onCommand = &CLeftView::OnDelete, .onUpdate = &CLeftView::OnUpdateNeedsFolder},
    {.first = ID_EDIT_COPY, .onCommand = &CLeftView::OnCopy, .onUpdate = &CLeftView::OnUpdateNeedsFolder},
    {.first = ID_EDIT_PASTE, .onCommand = &CLeftView::OnPaste, .onUpdate = &CLeftView::OnUpdatePaste},
    {.first = ID_IMPORT_MACROS, .onCommand = &CLeftView::OnImportMacros,
     .onUpdate = &CLeftView::OnUpdateNeedsFolder},
    {.first = ID_EXPORT_MACROS, .onCommand = &CLeftView::OnExportMacros,
     .onUpdate = &CLeftView::OnUpdateNeedsFolder},
    {.first = ID_QUICKLIST_FROM_FOLDER, .onCommand = &CLeftView::OnQuickListFromFolder},
};

} // namespace

BOOL CLeftView::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // The table has the first say; what it does not handle goes on to the base view.
    return DispatchCommand(this, kTreeCommands, id, ui) || CView::OnCmdMsg(id, ui);
}

// The QuickList is made of the items the list shows: a protected folder must be open first.
void CLeftView::OnQuickListFromFolder()
{
    if (!GetSelectedFolder() || !ShowSelectedFolder())
        return;
    CChildFrame* frame = GetChildFrame();
    if (COrbKeysView* list = frame ? frame->GetItemListView() : nullptr)
        list->CreateQuickListFromFolder();
}

void CLeftView::OnUpdateNeedsFolder(CCmdUI* ui)
{
    ui->Enable(GetSelectedFolder() != nullptr);
}

void CLeftView::OnUpdatePaste(CCmdUI* ui)
{
    ui->Enable(ClipboardHasFormat(CF_TEXT) || ClipboardHasFormat(GetFolderClipboardFormat()) ||
               ClipboardHasFormat(GetItemClipboardFormat()));
}

// Offers the command to this view, then to its frame, and finally to the main window; the first
// one to take it ends the search.
void CLeftView::RouteMenuCommand(UINT id)
{
    if (RouteCommand(id, nullptr))
        return;
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->RouteCommand(id, nullptr))
        return;
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->SendMessage(WM_COMMAND, id);
}

void CLeftView::OnRightClick()
{
    if (theApp.IsLocked())
        return;
    POINT screen;
    GetCursorPos(&screen);
    TVHITTESTINFO hit = {};
    hit.pt = screen;
    ScreenToClient(m_hWnd, &hit.pt);
    auto node = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // The clicked folder is selected first so that the menu acts on it. A click beside the folders
    // keeps the present selection.
    if (node && (hit.flags & TVHT_ONITEM))
        m_tree->SelectItem(node);
    HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_TREE_MENU));
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (!popup)
        return;
    // The items are greyed directly on the popup to match what the command handlers need: a
    // selected folder here, and a folder or item block on the clipboard for Paste.
    if (!GetSelectedFolder()) {
        for (UINT id : {ID_INSERT_SUBFOLDER, ID_EDIT_COPY, ID_EDIT_CLEAR, ID_IMPORT_MACROS, ID_EXPORT_MACROS,
                        ID_EDIT_PROPERTIES})
            EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    }
    if (!ClipboardHasFormat(GetFolderClipboardFormat()) && !ClipboardHasFormat(GetItemClipboardFormat()))
        EnableMenuItem(popup, ID_EDIT_PASTE, MF_BYCOMMAND | MF_GRAYED);
    // With TPM_RETURNCMD the chosen id is returned instead of sent as a message, and 0 means that
    // the menu was dismissed. The menu can therefore be destroyed before the command runs.
    UINT chosen = static_cast<UINT>(TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                                   screen.x, screen.y, 0, m_hWnd, nullptr));
    DestroyMenu(menu);
    if (chosen)
        RouteMenuCommand(chosen);
}

// ---- Notifications ----

void CLeftView::OnItemExpanded(const NMTREEVIEWA& info)
{
    // The same notification reports expanding and collapsing; the new state tells which one
    // happened.
    bool expanded = (info.itemNew.state & TVIS_EXPANDED) != 0;
    int image = expanded ? kOpenImage : kClosedImage;
    m_tree->SetItemImage(info.itemNew.hItem, image, image);
}

BOOL CLeftView::OnNotifyReflect(NMHDR* header, LRESULT* result)
{
    if (header->hwndFrom != m_hWnd)
        return FALSE;
    *result = 0;
    // Both the ANSI and the Unicode codes are accepted. Reading either structure as NMTREEVIEWA
    // works because only handles, state flags and the drag point are used, which lie at the same
    // place in both. The item text must not be read this way.
    switch (header->code) {
    // A result of 1 tells the control to skip its own handling of the click; the Enter key below
    // is treated likewise.
    case NM_RCLICK:
        OnRightClick();
        *result = 1;
        return TRUE;
    case NM_RETURN:
        OnFolderProperties();
        *result = 1;
        return TRUE;
    // Handled with a result of 0, which lets the control go on and expand or collapse the node.
    case NM_DBLCLK:
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDINGW:
        return TRUE;
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW:
        OnItemExpanded(*reinterpret_cast<NMTREEVIEWA*>(header));
        return TRUE;
    // This arrives before TVN_SELCHANGED, so the folder being left is locked before the new one
    // asks for its password. The result stays 0, which allows the change.
    case TVN_SELCHANGINGA:
    case TVN_SELCHANGINGW:
        // The password is asked again at every selection of a protected folder.
        if (CFolder* leaving = FolderOf(*m_tree, reinterpret_cast<NMTREEVIEWA*>(header)->itemOld.hItem))
            leaving->m_unlocked = 0;
        return TRUE;
    case TVN_SELCHANGEDA:
    case TVN_SELCHANGEDW:
        ShowSelectedFolder();
        return TRUE;
    case TVN_BEGINDRAGA:
    case TVN_BEGINDRAGW:
        OnBeginDrag(*reinterpret_cast<NMTREEVIEWA*>(header));
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Folder drag ----

void CLeftView::OnBeginDrag(const NMTREEVIEWA& info)
{
    // A drag can copy the folder elsewhere, so a locked folder needs its password before it may be
    // picked up.
    if (theApp.IsLocked() || !UnlockFolder(FolderOf(*m_tree, info.itemNew.hItem)))
        return;
    m_draggedItem = info.itemNew.hItem;
    POINT screen = info.ptDrag;
    ClientToScreen(m_hWnd, &screen);
    if (!m_dragImage.Begin(IDB_FOLDER_DRAG, screen))
        return;
    // Set only after the drag image has started; WindowProc ignores mouse moves and button
    // releases for the drag until then.
    m_dragging = 1;
    m_dropTarget = nullptr;
    m_dropRow = -1;
    m_dropWindow = m_hWnd;
    // Capture brings the mouse moves and the button release here even when the pointer is over
    // another window.
    SetCapture(m_hWnd);
    g_foldersPasted = FALSE;
}

void CLeftView::UpdateCopyFlag()
{
    // The high bit of GetKeyState means that the key is down: Ctrl makes the drag a copy,
    // otherwise it is a move.
    m_copyDrag = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

void CLeftView::ClearDropHighlight(HWND window)
{
    // A window that is not one of the framework's own gives null, both casts then fail, and
    // nothing is cleared.
    CWnd* wnd = CWnd::FromHandlePermanent(window);
    if (auto* tree = dynamic_cast<CLeftView*>(wnd)) {
        tree->SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, 0);
        return;
    }
    auto* list = dynamic_cast<COrbKeysView*>(wnd);
    if (!list || m_dropRow < 0)
        return;
    LVITEMA state = {};
    // The state is 0 and the mask names only the drop highlight, so the row keeps its selection
    // and focus marks.
    state.stateMask = LVIS_DROPHILITED;
    list->SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(m_dropRow), reinterpret_cast<LPARAM>(&state));
    list->UpdateWindow();
}

HTREEITEM CLeftView::MarkDropFolder(POINT screen)
{
    TVHITTESTINFO hit = {};
    hit.pt = screen;
    ScreenToClient(m_hWnd, &hit.pt);
    auto node = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // A point beside the folders gives null, which removes the highlight and makes the top level
    // the drop target.
    HTREEITEM folder = node && (hit.flags & TVHT_ONITEM) ? node : nullptr;
    SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(folder));
    return folder;
}

void CLeftView::OnDragMove(POINT screen)
{
    UpdateCopyFlag();
    m_dragImage.Move(screen, m_copyDrag != 0, [&] {
        HWND under = WindowFromPoint(screen);
        // The mark is removed from the window being left, since that window no longer takes part
        // in the marking below.
        if (under != m_dropWindow)
            ClearDropHighlight(m_dropWindow);
        CWnd* wnd = CWnd::FromHandlePermanent(under);
        if (auto* tree = dynamic_cast<CLeftView*>(wnd)) {
            // The tree may belong to another document window, so m_dropTarget is a node of the
            // tree under the pointer and not necessarily of m_tree.
            m_dropTarget = tree->MarkDropFolder(screen);
        } else if (auto* list = dynamic_cast<COrbKeysView*>(wnd)) {
            // Must come before the hit test, because m_dropRow still names the row marked last and
            // is about to be overwritten.
            ClearDropHighlight(under);
            LVHITTESTINFO hit = {};
            hit.pt = screen;
            ScreenToClient(under, &hit.pt);
            m_dropRow = static_cast<int>(list->SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
            if (m_dropRow >= 0) {
                LVITEMA state = {};
                state.state = LVIS_DROPHILITED;
                state.stateMask = LVIS_DROPHILITED;
                list->SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(m_dropRow), reinterpret_cast<LPARAM>(&state));
            }
            list->UpdateWindow();
        }
        m_dropWindow = under;
    });
}

void CLeftView::OnDragEnd(POINT screen)
{
    // Cleared first, so that messages arriving while the drag is wound up are no longer taken as
    // part of it.
    m_dragging = 0;
    DragImage::End();
    ReleaseCapture();
    HWND under = WindowFromPoint(screen);
    CWnd* wnd = CWnd::FromHandlePermanent(under);
    // The drop is accepted by a folder tree, this one or that of another document window. Released
    // elsewhere, the folder stays where it was.
    if (auto* tree = dynamic_cast<CLeftView*>(wnd))
        DropFolder(tree);
    else if (dynamic_cast<COrbKeysView*>(wnd))
        ClearDropHighlight(under);   // a folder has no place among items
}

void CLeftView::DropFolder(CLeftView* target)
{
    if (!target)
        return;
    if (target->m_hWnd)
        target->SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, 0);
    // A folder cannot be dropped on itself or below itself. With A holding B and B holding C,
    // dragging A onto C climbs C, B, A and stops here, while dragging C onto A goes on.
    if (target == this && m_dropTarget && IsInSubtree(*m_tree, m_dropTarget, m_draggedItem))
        return;
    CFolder* dragged = FolderOf(*m_tree, m_draggedItem);
    if (!dragged)
        return;
    m_tree->SelectItem(m_draggedItem);
    // The block on the clipboard is what the target pastes, so a drop replaces the clipboard's
    // earlier content.
    CopyFolderToClipboard(dragged);

    if (CChildFrame* frame = target->GetChildFrame()) {
        // The paste command below goes through the main window, which hands commands to the active
        // view, so the target must be made active first.
        frame->MDIActivate();
        frame->SetActiveView(target, FALSE);
    }
    if (target->m_hWnd)
        target->SetFocus();
    // Without a drop target nothing stays selected, so the paste goes to the root.
    target->GetTree().SelectItem(m_dropTarget);
    // Cleared right before the paste so that an earlier success cannot be mistaken for this one.
    // SendMessage returns only after the command has run, so the flag can be tested straight
    // afterwards.
    g_foldersPasted = FALSE;
    if (theApp.m_pMainWnd && theApp.m_pMainWnd->m_hWnd)
        theApp.m_pMainWnd->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    else
        target->OnPaste();

    // The original is deleted only for a move whose paste succeeded. If the paste failed nothing
    // is lost, and during a playback the original stays because its items may be in use, leaving a
    // copy.
    if (!m_copyDrag && g_foldersPasted && !PlaybackGoingOn()) {
        if (COrbKeysDoc* document = GetOrbDocument())
            document->SetModifiedFlag(TRUE);
        // Kept from before the deletion so that the parent can get its closed image back if this
        // was its last subfolder.
        HTREEITEM parent = m_tree->GetParentItem(m_draggedItem);
        DeleteFolder(m_draggedItem, TRUE);
        g_foldersPasted = FALSE;
        ShowClosedWhenChildless(parent);
    }
    if (target != this)
        return;
    // After a drop within the same tree the other views show the folder that received the copy;
    // after a drop on the top level the first visible folder is selected instead.
    if (m_dropTarget) {
        if (COrbKeysDoc* document = GetOrbDocument())
            document->UpdateAllViews(this, 0, FolderOf(*m_tree, m_dropTarget));
        return;
    }
    if (m_hWnd)
        m_tree->SelectItem(reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)));
}

// ---- Keys and the mouse during a drag ----

LRESULT CLeftView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYUP:
        // Tab alone moves to the first pane of the inner splitter; with Shift held the key goes on
        // to the base class.
        if (wParam == VK_TAB && !(GetKeyState(VK_SHIFT) & 0x8000)) {
            if (CChildFrame* frame = GetChildFrame())
                frame->m_innerSplitter.SetActivePane(0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        // The Tab character is kept from the tree control, since the key is already used for
        // changing panes.
        if (wParam == '\t')
            return 0;
        break;
    case WM_KEYDOWN:
        // Lets a press of Ctrl count at once, without waiting for the next mouse move.
        if (m_dragging)
            UpdateCopyFlag();
        break;
    case WM_MOUSEMOVE:
        if (m_dragging) {
            POINT screen = MessagePoint(lParam);
            ClientToScreen(m_hWnd, &screen);
            OnDragMove(screen);
        }
        break;
    case WM_LBUTTONUP:
        if (m_dragging) {
            POINT screen = MessagePoint(lParam);
            // The message has client coordinates, but the drag methods use screen coordinates
            // because the pointer may be over another window.
            ClientToScreen(m_hWnd, &screen);
            OnDragEnd(screen);
        }
        break;
    default:
        break;
    }
    // The drag cases also end here, so the control still gets its own mouse and key messages.
    return CView::WindowProc(message, wParam, lParam);
}
