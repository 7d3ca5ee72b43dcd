// The item list's copy and paste ("ORB_CItem") and the drag of its items onto another item list
// or onto a folder of a folder tree. A drag works through the clipboard, as between documents:
// the dragged items are copied, the target pastes them, and a move removes exactly the dragged
// items whose copies were added, once the paste succeeded.

#include "ui/OrbKeysView.h"

#include "engine/MouseGesture.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/COleDropTarget.h"
#include "fw/CTime.h"
#include "fw/FwPrompt.h"
#include "model/ClipboardRecords.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "platform/AppState.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ItemListFrame.h"
#include "ui/LeftView.h"
#include "ui/Messages.h"
#include "ui/OrbKeysApp.h"

#include <algorithm>

// Carries items between item lists and folder trees through the clipboard, for Copy and Paste as
// well as for a mouse drag. A drag collects item pointers, follows the captured mouse, and on
// release copies those items, lets the target's OnPaste add the copies, and then deletes the
// originals if it was a move. g_itemsPasted and g_dropSource link the two views during a drop:
// OnPaste reports through them whether anything was added and which copies were refused. Both must
// therefore be set just before the target's OnPaste and evaluated right after it.
int g_itemsPasted = 0;

namespace {

// The view whose dragged items are being pasted: a refused copy marks its source there.
COrbKeysView* g_dropSource = nullptr;

// Mouse coordinates are signed: with the mouse captured, a point left of or above the window is
// negative. A low word of 0xFFF6 has to become -10, not 65526, hence the casts to short.
POINT MessagePoint(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

CLeftView* FolderTreeOf(COrbKeysDoc* document)
{
    return document ? dynamic_cast<CLeftView*>(document->GetFolderTreeView()) : nullptr;
}

// Gives the first item list in the document's view order, or null when there is no document or it
// has no such view.
COrbKeysView* ItemListOf(COrbKeysDoc* document)
{
    if (!document)
        return nullptr;
    for (POSITION pos = document->GetFirstViewPosition(); pos;) {
        if (auto* list = dynamic_cast<COrbKeysView*>(document->GetNextView(pos)))
            return list;
    }
    return nullptr;
}

// Makes the view's document window the active one and gives the view the focus.
void ActivateDocumentWindow(CView* view)
{
    if (!view || !view->m_hWnd)
        return;
    if (auto* frame = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame())) {
        frame->MDIActivate();
        frame->SetActiveView(view, FALSE);
    }
    view->SetFocus();
}

// OnCmdMsg tries this table only after kCommands has not taken the id, so an id present in both
// would be served by kCommands.
const CommandEntry<COrbKeysView> kTransferCommands[] = {
    {.first = ID_INSERT_MACRO, .onCommand = &COrbKeysView::OnAddMacro, .onUpdate = &COrbKeysView::OnUpdateNeedsFolder},
    {.first = ID_INSERT_FROM_TEMPLATE, .onCommand = &COrbKeysView::OnCreateFromTemplate,
     .onUpdate = &COrbKeysView::OnUpdateNeedsFolder},
    {.first = ID_EDIT_COPY, .onCommand = &COrbKeysView::OnCopy, .onUpdate = &COrbKeysView::OnUpdateNeedsItem},
    {.first = ID_EDIT_PASTE, .onCommand = &COrbKeysView::OnPaste, .onUpdate = &COrbKeysView::OnUpdatePaste},
    {.first = ID_QUICKLIST_FROM_FOLDER, .onCommand = &COrbKeysView::CreateQuickListFromFolder,
     .onUpdate = &COrbKeysView::OnUpdateNeedsFolder},
    {.first = ID_QUICKLIST_FROM_SELECTION, .onCommand = &COrbKeysView::CreateQuickListFromSelection,
     .onUpdate = &COrbKeysView::OnUpdateNeedsItem},
    {.first = ID_CREATE_DESKTOP_SHORTCUT, .onCommand = &COrbKeysView::OnCreateDesktopShortcut},
};

} // namespace

BOOL COrbKeysView::OnTransferCmdMsg(UINT id, CCmdUI* ui)
{
    return DispatchCommand(this, kTransferCommands, id, ui);
}

// A folder block enables Paste too, because OnPaste passes it on to the folder tree when the
// clipboard holds no items.
void COrbKeysView::OnUpdatePaste(CCmdUI* ui)
{
    ui->Enable(IsClipboardFormatAvailable(GetItemClipboardFormat()) ||
               IsClipboardFormatAvailable(GetFolderClipboardFormat()));
}

std::vector<int> COrbKeysView::SelectedRows() const
{
    std::vector<int> rows;
    if (!m_hWnd)
        return rows;
    // The search begins after the given row, so -1 includes row 0, and it ends when the list
    // answers -1. The rows come out in ascending order.
    for (int row = static_cast<int>(::SendMessageA(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         row >= 0;
         row = static_cast<int>(::SendMessageA(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
        rows.push_back(row);
    return rows;
}

// ---- Copy and paste ----

void COrbKeysView::OnCopy()
{
    std::vector<CItem*> items;
    for (int row : SelectedRows()) {
        if (CItem* item = ItemOfRow(row))
            items.push_back(item);
    }
    if (PutClipboardBlock(m_hWnd, GetItemClipboardFormat(), WriteItemBlock(items)))
        m_copied = 1;
}

// Pastes the clipboard's items into the shown folder, or leaves a folder block to the tree. During
// a drop it runs on the target list while g_dropSource points to the source. Items that are not
// added are struck from the source's m_draggedItems, so that RemoveMovedItems keeps their
// originals.
void COrbKeysView::OnPaste()
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document)
        return;
    if (theApp.IsLocked()) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_PROGRAM_LOCKED), kProgramCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!m_shownFolder) {
        // The tree's folder, only when it is unprotected or its password is typed now.
        CLeftView* tree = FolderTreeOf(document);
        CFolder* folder = tree ? tree->GetSelectedFolder() : nullptr;
        if (!folder || !tree->UnlockFolder(folder)) {
            if (g_dropSource)
                std::fill(g_dropSource->m_draggedItems.begin(), g_dropSource->m_draggedItems.end(), nullptr);
            return;
        }
        // The unlocked folder is shown first, so that the items pasted below arrive in a folder
        // the user can see.
        OnUpdate(nullptr, 0, folder);
    }
    if (!OpenClipboard(m_hWnd))
        return;
    HANDLE block = GetClipboardData(GetItemClipboardFormat());
    if (!block) {
        // The format is tested while the clipboard is still open, and the clipboard is closed
        // before the tree's own paste runs.
        bool folderData = IsClipboardFormatAvailable(GetFolderClipboardFormat()) != FALSE;
        CloseClipboard();
        CLeftView* tree = FolderTreeOf(document);
        if (folderData && tree) {
            tree->SelectFolder(m_shownFolder);
            tree->OnPaste();
        }
        return;
    }
    // The block is outside input: it is checked whole before an item is made of it.
    std::vector<CItem*> items;
    // The handle belongs to the clipboard and is valid only until CloseClipboard, so the block is
    // turned into items before closing.
    BOOL read = ReadItemBlock(block, items);
    CloseClipboard();
    if (!read) {
        if (g_dropSource)
            std::fill(g_dropSource->m_draggedItems.begin(), g_dropSource->m_draggedItems.end(), nullptr);
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDS_ITEM_PASTE_UNREADABLE), kProgramCaption,
                             MB_OK | MB_ICONERROR);
        return;
    }
    // Items copied in this list (or dragged from it) get new automatic text shortcuts; items from
    // elsewhere keep theirs.
    bool newText = GetUseTextShortcutsSeq() && (m_copyDrag || m_copied);
    // New key shortcuts depend on the setting alone; unlike the text shortcuts, they do not depend
    // on where the items came from.
    bool newKey = GetUseKeyShortcutsSeq() != 0;
    bool activation = false;
    for (size_t position = 0; position < items.size(); ++position) {
        CItem* item = items[position];
        item->m_modified = CTime::GetCurrentTime();
        if (newText)
            item->SetTextShortcut(NextAutoTextShortcut());
        if (newKey)
            item->m_keyShortcut = NextAutoKeyShortcut();
        // An accepted item stays with the list, and one is enough to set g_itemsPasted, which is a
        // flag and not a count. A refused item is still owned here and is deleted below.
        if (AddItem(item)) {
            document->SetModifiedFlag(TRUE);
            g_itemsPasted = 1;
            activation = activation || item->m_mouseActivation;
            continue;
        }
        // Copy n of the block stems from entry n of m_draggedItems, so the same position marks the
        // original. If the second of three copies is refused, entry 1 becomes null and a move
        // removes only entries 2 and 0.
        if (g_dropSource && position < g_dropSource->m_draggedItems.size())
            g_dropSource->m_draggedItems[position] = nullptr;
        delete item;
        // Each sequence is stepped back only if this copy took a number from it above.
        if (newText)
            PrevTextShortcutSeq();
        if (newKey)
            PrevKeyShortcutSeq();
    }
    RefreshList(-1, nullptr);
    // The hook is refreshed once after the loop, however many of the added items have a mouse
    // activation.
    if (activation)
        RefreshMouseActivationHook();
}

// ---- Item drag ----

void COrbKeysView::UpdateCopyFlag()
{
    // The high bit of GetKeyState says that the key is down; the low bit is only its toggle state
    // and is masked out.
    m_copyDrag = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

// Starts a drag of the selected items. m_dragging is set only after the drag image has begun;
// until then the mouse messages in OnTransferMessage do nothing.
void COrbKeysView::OnBeginDrag(const NMLISTVIEW& info)
{
    if (theApp.IsLocked())
        return;
    m_draggedItems.clear();
    for (int row : SelectedRows()) {
        if (CItem* item = ItemOfRow(row))
            m_draggedItems.push_back(item);
    }
    if (m_draggedItems.empty())
        return;
    POINT screen = info.ptAction;
    ClientToScreen(m_hWnd, &screen);
    if (!m_dragImage.Begin(IDB_ITEM_DRAG, screen))
        return;
    m_dragging = 1;
    m_dropTreeItem = nullptr;
    m_dropWindow = m_hWnd;
    // With the capture, the moves and the button release reach this window even when the pointer
    // is over another one.
    SetCapture(m_hWnd);
    m_copied = 0;
    g_itemsPasted = 0;
}

void COrbKeysView::OnDragMove(POINT screen)
{
    UpdateCopyFlag();
    m_dragImage.Move(screen, m_copyDrag != 0, [&] {
        HWND under = WindowFromPoint(screen);
        // The old tree loses its drop highlight when the pointer moves to another window;
        // otherwise the mark would stay there.
        if (under != m_dropWindow) {
            if (auto* old = dynamic_cast<CLeftView*>(CWnd::FromHandlePermanent(m_dropWindow)))
                old->SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, 0);
        }
        if (auto* tree = dynamic_cast<CLeftView*>(CWnd::FromHandlePermanent(under)))
            m_dropTreeItem = tree->MarkDropFolder(screen);
        m_dropWindow = under;
    });
}

void COrbKeysView::OnDragEnd(POINT screen)
{
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: that handler then
    // finds no drag to cancel.
    m_dragging = 0;
    DragImage::End();
    ReleaseCapture();
    CWnd* wnd = CWnd::FromHandlePermanent(WindowFromPoint(screen));
    if (auto* tree = dynamic_cast<CLeftView*>(wnd))
        DropItemsOnTree(tree);
    else if (auto* list = dynamic_cast<COrbKeysView*>(wnd))
        DropItemsOnList(list);
}

// Writes the dragged items in their order, which OnPaste relies on to match a refused copy with
// its original. This replaces what the clipboard held before.
void COrbKeysView::CopyDraggedItems()
{
    int copied = m_copied;
    std::vector<CItem*> items;
    for (CItem* item : m_draggedItems) {
        if (item)
            items.push_back(item);
    }
    PutClipboardBlock(m_hWnd, GetItemClipboardFormat(), WriteItemBlock(items));
    m_copied = copied;
    if (COrbKeysDoc* document = GetOrbDocument())
        document->SetModifiedFlag(TRUE);
}

// Completes a move. Nothing is removed for a copy, as given by the Ctrl state last noted during
// the drag, or when the target added no item. Null entries are originals whose copies were
// refused, and they stay.
void COrbKeysView::RemoveMovedItems()
{
    if (m_copyDrag || !g_itemsPasted)
        return;
    g_itemsPasted = 0;
    for (auto item = m_draggedItems.rbegin(); item != m_draggedItems.rend(); ++item) {
        if (*item)
            RemoveDraggedItem(*item);
    }
    m_draggedItems.clear();
}

void COrbKeysView::DropItemsOnList(COrbKeysView* target)
{
    if (!target || target == this || m_draggedItems.empty())
        return;
    CopyDraggedItems();
    ActivateDocumentWindow(target);
    g_itemsPasted = 0;
    // Set only around the paste, so that an ordinary Paste later does not touch this list's
    // m_draggedItems.
    g_dropSource = this;
    target->OnPaste();
    g_dropSource = nullptr;
    RemoveMovedItems();
    if (m_hWnd)
        Invalidate();
    if (target->m_hWnd)
        target->Invalidate();
}

// Drops onto the tree node last marked by OnDragMove. The target document's list must show that
// folder before it can paste, so the tree selects it first and afterwards returns to the folder it
// had selected.
void COrbKeysView::DropItemsOnTree(CLeftView* target)
{
    if (!target || m_draggedItems.empty())
        return;
    if (target->m_hWnd)
        target->SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, 0);
    CFolder* dropFolder = m_dropTreeItem ? CLeftView::FolderOf(target->GetTree(), m_dropTreeItem) : nullptr;
    COrbKeysDoc* targetDocument = target->GetOrbDocument();
    COrbKeysView* targetList = ItemListOf(targetDocument);
    // A drop onto the folder this list shows changes nothing.
    if (!dropFolder || !targetList || (targetDocument == GetOrbDocument() && dropFolder == m_shownFolder))
        return;
    CopyDraggedItems();
    ActivateDocumentWindow(target);
    CFolder* noted = target->GetSelectedFolder();
    // Selecting the node shows its folder (asking its password when it has one).
    target->SelectFolder(dropFolder);
    // Without a window the tree is told directly to show the folder selected above.
    if (targetList->GetShownFolder() != dropFolder && !target->m_hWnd)
        target->ShowSelectedFolder();
    // If the folder was not shown, for example because its password was not given, nothing is
    // pasted and the originals stay.
    if (targetList->GetShownFolder() == dropFolder) {
        g_itemsPasted = 0;
        g_dropSource = this;
        targetList->OnPaste();
        g_dropSource = nullptr;
        RemoveMovedItems();
    }
    // Back to the folder the target tree showed (this list's own, when it is the same document).
    if (noted && noted != dropFolder) {
        target->SelectFolder(noted);
        if (!target->m_hWnd && targetList->GetShownFolder() != noted)
            target->ShowSelectedFolder();
    }
    if (targetList != this)
        RefreshList(-1, nullptr);
    if (m_hWnd)
        Invalidate();
}

// Deletes one original after a move. It is taken from the item's own folder and not from
// m_shownFolder, because the drop may have switched this list to another folder. All references go
// first, rows included, and the item is freed last.
void COrbKeysView::RemoveDraggedItem(CItem* item)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!item || !document || !item->m_folder)
        return;
    if (ItemListFrame* frame = GetItemListFrame())
        frame->SetPaneItem(nullptr);   // the pane lets go of the item before it goes
    std::vector<CItem*>& items = item->m_folder->m_items;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    document->LeaveItem(item);
    FoundItemList.Remove(item);
    RefreshList(-1, nullptr);
    delete item;
    document->SetModifiedFlag(TRUE);
}

// ---- Messages ----

BOOL COrbKeysView::OnTransferMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_CREATE:
        result = CListViewEx::WindowProc(message, wParam, lParam);
        // A result of -1 means that the window was not created, so no drop target is registered
        // for it.
        if (result != -1)
            RegisterDropTarget();
        return TRUE;
    case WM_DESTROY:
        if (m_dropTarget)
            m_dropTarget->Revoke();
        return FALSE;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Ctrl can change while the mouse rests, so key messages update the copy flag as well as
        // moves do.
        if (m_dragging)
            UpdateCopyFlag();
        return FALSE;
    case WM_MOUSEMOVE:
        if (!m_dragging)
            return FALSE;
        {
            POINT screen = MessagePoint(lParam);
            // WindowFromPoint, used during the drag and at its end, needs screen coordinates,
            // while the message carries client coordinates.
            ClientToScreen(m_hWnd, &screen);
            OnDragMove(screen);
        }
        return FALSE;
    case WM_LBUTTONUP:
        if (!m_dragging)
            return FALSE;
        {
            POINT screen = MessagePoint(lParam);
            ClientToScreen(m_hWnd, &screen);
            OnDragEnd(screen);
        }
        return FALSE;
    case WM_CAPTURECHANGED:
        // Another window took the mouse (a message box, Alt+Tab): the drag ends without a drop.
        if (m_dragging && reinterpret_cast<HWND>(lParam) != m_hWnd) {
            m_dragging = 0;
            DragImage::End();
        }
        return FALSE;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        result = 0;
        return TRUE;
    case WM_DROPPED_FILE:
        OnDroppedFileMessage(wParam);
        return FALSE;
    default:
        return FALSE;
    }
}
