/*
 * Carries out the folder tree's operations by sending tree-view messages to one control window. To
 * read or change an existing item, most methods fill a TVITEMA whose mask names the fields
 * concerned, plus TVIF_HANDLE, and pass it to GetItem or SetItem. Nothing is cached here, so
 * results show the control's state at the time of the call.
 */
#include "ui/FolderTreeControl.h"

#include <vector>

BOOL FolderTreeControl::GetItem(TVITEMA& item) const
{
    return static_cast<BOOL>(SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL FolderTreeControl::SetItem(TVITEMA& item)
{
    return static_cast<BOOL>(SendMessageA(m_tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

// `code` is the TVGN_ relation to follow, such as TVGN_PARENT or TVGN_NEXT; null comes back when
// there is no such item.
HTREEITEM FolderTreeControl::GetNextItem(HTREEITEM item, UINT code) const
{
    // The control takes TVI_ROOT's children as those of a null item.
    if (item == TVI_ROOT)
        item = nullptr;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM FolderTreeControl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent,
                                        HTREEITEM after)
{
    TVINSERTSTRUCTA insert = {};
    // A null parent makes a top-level item.
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The structure's pointer is not const, but the control only copies the text on an insert.
    // Item data is not set here; SetItemData attaches it afterwards.
    insert.item.pszText = const_cast<LPSTR>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

// The control removes the item's whole subtree with it. Item data is a plain number to the
// control, so whatever it points to is not freed by this.
BOOL FolderTreeControl::DeleteItem(HTREEITEM item)
{
    return static_cast<BOOL>(SendMessageA(m_tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}

DWORD_PTR FolderTreeControl::GetItemData(HTREEITEM item) const
{
    TVITEMA query = {};
    query.mask = TVIF_PARAM | TVIF_HANDLE;
    query.hItem = item;
    // A result of 0 means either that the data is 0 or that the item could not be read.
    return GetItem(query) ? static_cast<DWORD_PTR>(query.lParam) : 0;
}

BOOL FolderTreeControl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TVITEMA change = {};
    change.mask = TVIF_PARAM | TVIF_HANDLE;
    change.hItem = item;
    change.lParam = static_cast<LPARAM>(data);
    return SetItem(change);
}

// The control may return state bits outside `mask` too, so a caller must test the result against
// the bit it wants.
UINT FolderTreeControl::GetItemState(HTREEITEM item, UINT mask) const
{
    return static_cast<UINT>(SendMessageA(m_tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}

BOOL FolderTreeControl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    TVITEMA change = {};
    change.mask = TVIF_STATE | TVIF_HANDLE;
    change.hItem = item;
    // Only the bits in `mask` change: TVIS_BOLD in both arguments makes the label bold, while
    // state 0 with mask TVIS_BOLD makes it plain again.
    change.state = state;
    change.stateMask = mask;
    return SetItem(change);
}

BOOL FolderTreeControl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    TVITEMA query = {};
    query.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    query.hItem = item;
    // On failure both output arguments keep the values they had.
    if (!GetItem(query))
        return FALSE;
    image = query.iImage;
    selectedImage = query.iSelectedImage;
    return TRUE;
}

BOOL FolderTreeControl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    TVITEMA change = {};
    change.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    change.hItem = item;
    change.iImage = image;
    change.iSelectedImage = selectedImage;
    return SetItem(change);
}

CString FolderTreeControl::GetItemText(HTREEITEM item) const
{
    // Labels are folder names typed in a dialog; the control keeps at most 260 characters of
    // them for display, but ask for more in case a document carries longer ones.
    std::vector<char> buffer(4096);
    TVITEMA query = {};
    query.mask = TVIF_TEXT | TVIF_HANDLE;
    query.hItem = item;
    query.pszText = buffer.data();
    // The size counts the terminating zero, so at most 4095 characters come back.
    query.cchTextMax = static_cast<int>(buffer.size());
    if (!GetItem(query))
        return CString();
    // Read through query.pszText and not `buffer`, because the control may point it at text of its
    // own instead of filling the buffer.
    return CString(query.pszText);
}

BOOL FolderTreeControl::SetItemText(HTREEITEM item, LPCSTR text)
{
    TVITEMA change = {};
    change.mask = TVIF_TEXT | TVIF_HANDLE;
    change.hItem = item;
    change.pszText = const_cast<LPSTR>(text);
    return SetItem(change);
}

// TVGN_CARET moves the selection itself, and null clears it. When the selection changes, the
// control notifies its parent window before this call returns, so handlers run inside it.
BOOL FolderTreeControl::SelectItem(HTREEITEM item)
{
    return static_cast<BOOL>(SendMessageA(m_tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
}
