/*
 * Fills and drives a list control whose rows point straight at the items of one folder. OnUpdate
 * sets the shown folder, and RefreshList then sorts that folder's own vector, copies the cell
 * texts into m_listedRows and inserts one row per listed item, its lParam being the CItem pointer.
 * The control asks for texts later through notifications, so its rows and m_listedRows must stay
 * in step. Columns are recognised by header title, since the user can choose and reorder them.
 * Clicks and keys change the selection, from which UpdatePreviewPane feeds the frame's pane.
 */
#include "ui/OrbKeysView.h"

#include "fw/CFrameWnd.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/CProfile.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"
#include "ui/ItemListFrame.h"
#include "ui/ItemListRows.h"
#include "ui/MainFrame.h"
#include "ui/OrbKeysApp.h"

IMPLEMENT_DYNCREATE(COrbKeysView, CListViewEx)

namespace {

// Pixels of exactly this magenta in the bitmaps become transparent.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);
constexpr int kHeaderTitleLength = 260;

// Cuts the bitmap into images of the given width; growth is how many images the list adds at a
// time when it must be enlarged. The result is null when loading fails, which the constructor and
// destructor check for.
HIMAGELIST LoadImages(UINT bitmapId, int width, int growth)
{
    return ImageList_LoadImageA(ResourceInstance(), MAKEINTRESOURCEA(bitmapId), width, growth, kMaskColour,
                                IMAGE_BITMAP, LR_CREATEDIBSECTION);
}

// Without a main frame the program counts as activated, so RowImage still gets a definite answer.
bool ProgramActivated()
{
    CMainFrame* frame = theApp.GetMainFrame();
    return !frame || frame->m_activated;
}

} // namespace

COrbKeysView::COrbKeysView()
    : m_headerImages(LoadImages(IDB_SORT_ARROWS, 16, 0)),
      m_smallImages(LoadImages(IDB_ITEM_SMALL, 16, 16)),
      m_largeImages(LoadImages(IDB_ITEM_LARGE, 32, 32))
{
    for (HIMAGELIST images : {m_smallImages, m_largeImages}) {
        if (images)
            ImageList_SetBkColor(images, GetSysColor(COLOR_WINDOW));
    }
    // The columns go in in display order, so the first shown column is header 0: the arrow
    // stands there until the first click.
    m_sortColumn = 0;
    // Mind the sense: despite the setting's name, a nonzero value makes OnInitialUpdate call
    // HidePaneRow. A missing setting gives 0, which leaves the pane row alone.
    m_paneHidden = static_cast<int>(AppProfile().GetProfileInt("Settings_General", "ShowPreviewPane", 0));
}

COrbKeysView::~COrbKeysView()
{
    for (HIMAGELIST images : {m_headerImages, m_smallImages, m_largeImages}) {
        if (images)
            ImageList_Destroy(images);
    }
}

COrbKeysDoc* COrbKeysView::GetOrbDocument() const
{
    return dynamic_cast<COrbKeysDoc*>(GetDocument());
}

ItemListFrame* COrbKeysView::GetItemListFrame() const
{
    return dynamic_cast<ItemListFrame*>(GetParentFrame());
}

BOOL COrbKeysView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CListViewEx::PreCreateWindow(cs))
        return FALSE;
    // The view owns the image lists (the control must not destroy them with itself).
    cs.style |= LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
    return TRUE;
}

void COrbKeysView::OnInitialUpdate()
{
    // The list keeps the image lists of its own; the view destroys them.
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_smallImages));
    SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(m_largeImages));
    // The defaults go first: InsertColumns builds its columns from the same profile and
    // g_columnOrder.
    WriteDefaultColumns();
    InsertColumns();
    SetViewType(LVS_REPORT);
    // Read after SetViewType, so that writing the style back does not undo a style change made
    // there.
    DWORD style = GetStyle();
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style | LVS_SHOWSELALWAYS | WS_TABSTOP));
    AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    DragAcceptFiles();
    if (m_paneHidden)
        HidePaneRow();
}

// A folder as hint becomes the shown folder, and a hint of another type is ignored with the rows
// left as they are. No hint at all means no folder, and the refresh then empties the list.
void COrbKeysView::OnUpdate(CView*, LPARAM, CObject* hintObject)
{
    if (hintObject) {
        auto* folder = dynamic_cast<CFolder*>(hintObject);
        if (!folder)
            return;
        m_shownFolder = folder;
    } else {
        m_shownFolder = nullptr;
    }
    RefreshList(-1, nullptr);
}

// ---- Columns ----

void COrbKeysView::WriteDefaultColumns()
{
    ::WriteDefaultColumns(AppProfile(), g_columnOrder);
}

void COrbKeysView::InsertColumns()
{
    SetRedraw(false);
    // Deleting column 0 moves the next one into its place; the message returns FALSE once no
    // column is left, which ends the loop.
    while (SendMessage(LVM_DELETECOLUMN, 0, 0))
        continue;
    int index = 0;
    // Position in this vector is the header index and the value is the column id, which is what
    // PlaceSortArrow needs to find the sorted column again.
    std::vector<int> headerIds;
    for (const ListColumn& column : ColumnsToInsert(AppProfile(), g_columnOrder)) {
        LVCOLUMNA lvc = {};
        lvc.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
        lvc.fmt = LVCFMT_LEFT;
        // The cast only satisfies the structure's type: on insertion the control copies the text
        // and does not write to it.
        lvc.pszText = const_cast<char*>(column.title.GetString());
        lvc.cx = column.width;
        SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&lvc));
        headerIds.push_back(ColumnIdFromTitle(column.title));
    }
    // The columns moved or went: the arrow follows the column the rows are sorted by, and rows
    // sorted by a column no longer shown are sorted again by the arrow's (the next refresh).
    SortArrowPlace arrow = PlaceSortArrow(headerIds, m_sortType, m_sortColumn);
    // A negative header means no place for the arrow, and the old sort column and type then stay.
    if (arrow.header >= 0) {
        m_sortColumn = arrow.header;
        m_sortType = arrow.sortType;
    }
    SetRedraw(true);
}

// The title is the only link from a header index back to a column, so sorting and cell kinds both
// depend on it. An index past the last column gives an empty string.
CString COrbKeysView::HeaderTitle(int index) const
{
    HWND header = GetHeaderCtrl();
    char title[kHeaderTitleLength + 1] = {};
    HDITEMA item = {};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = sizeof(title);
    if (!header || !::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
        return CString();
    return CString(title);
}

std::vector<ListColumn> COrbKeysView::GetDisplayedColumns() const
{
    std::vector<ListColumn> columns;
    HWND header = GetHeaderCtrl();
    int count = header ? static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    if (count <= 0)
        return columns;
    // The order array lists header indexes from left to right. With three columns and the last
    // dragged to the front it holds 2, 0, 1, so the columns come out in the order seen on screen,
    // not the order of insertion.
    std::vector<int> order(static_cast<size_t>(count));
    ::SendMessageA(header, HDM_GETORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order.data()));
    for (int index : order) {
        char title[256] = {};
        HDITEMA item = {};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = title;
        item.cchTextMax = sizeof(title);
        ::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        columns.push_back({CString(title), item.cxy});
    }
    return columns;
}

COrbKeysView* GetActiveItemListView()
{
    CMainFrame* main = theApp.GetMainFrame();
    CMDIChildWnd* child = main && main->m_hWnd ? main->MDIGetActive() : nullptr;
    if (!child || !child->m_hWnd)
        return nullptr;
    COrbKeysView* found = nullptr;
    // The search covers nested child windows too and stops at the first item list. The lambda
    // captures nothing, as a Windows callback must, so the result travels through the LPARAM.
    EnumChildWindows(
        child->m_hWnd,
        [](HWND window, LPARAM result) -> BOOL {
            auto* view = dynamic_cast<COrbKeysView*>(CWnd::FromHandlePermanent(window));
            if (!view)
                return TRUE;
            *reinterpret_cast<COrbKeysView**>(result) = view;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void SaveColumnLayout()
{
    COrbKeysView* view = GetActiveItemListView();
    // Without an active item list the stored layout stays as it was.
    if (view)
        StoreColumnLayout(view->GetDisplayedColumns(), AppProfile(), g_columnOrder);
}

// ---- Rows ----

void COrbKeysView::SetRedraw(bool on)
{
    SendMessage(WM_SETREDRAW, on ? TRUE : FALSE, 0);
    // Turning redraw back on does not repaint what changed meanwhile, so the whole list is
    // invalidated.
    if (on)
        Invalidate();
}

int COrbKeysView::GetSelectionMark() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETSELECTIONMARK, 0, 0));
}

bool COrbKeysView::HasSelectedRow() const
{
    return ::SendMessageA(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0) > 0;
}

// The pointer is the one RefreshList stored in the row; the row does not own the item. A negative
// row or one past the end gives null.
CItem* COrbKeysView::ItemOfRow(int row) const
{
    if (row < 0)
        return nullptr;
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (!::SendMessageA(m_hWnd, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<CItem*>(item.lParam);
}

CItem* COrbKeysView::GetSelectedItem() const
{
    if (!m_shownFolder || !m_hWnd)
        return nullptr;
    // Both checks are needed: the mark can stay on a row after its selection is cleared, and a
    // selection alone does not tell which row is meant.
    int mark = GetSelectionMark();
    if (mark < 0 || !HasSelectedRow())
        return nullptr;
    return ItemOfRow(mark);
}

// Counts rows, not the folder's items: those for which HasRow is false are left out.
int COrbKeysView::GetItemCount() const
{
    if (!m_shownFolder || !m_hWnd)
        return 0;
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0));
}

// Only the rows go. The shown folder and sort type stay, so a later RefreshList fills the list
// again.
void COrbKeysView::ClearList()
{
    SetRedraw(false);
    SendMessage(LVM_DELETEALLITEMS);
    m_listedRows.Clear();
    SetRedraw(true);
}

// The row becomes selected, focused and the selection mark (GetSelectedItem reads the mark).
void COrbKeysView::SelectRow(int row)
{
    // The state message adds this row to the selection without deselecting others, so callers
    // start from a cleared or freshly filled list. It does not move the selection mark either,
    // hence the separate message.
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    SendMessage(LVM_SETSELECTIONMARK, 0, row);
    SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

// A sort type of -1 repeats the last sort, while any other value is remembered for later
// refreshes. The item pointers in the old rows are dropped before anything else is done.
void COrbKeysView::RefreshList(int sortType, CItem* select)
{
    if (!m_hWnd)
        return;
    SetRedraw(false);
    SendMessage(LVM_DELETEALLITEMS);
    m_listedRows.Clear();
    ItemListFrame* frame = GetItemListFrame();
    if (!m_shownFolder || m_shownFolder->m_items.empty()) {
        if (m_shownFolder && frame)
            frame->SetPaneItem(nullptr);
        SetRedraw(true);
        return;
    }
    // With the rows gone nothing is selected, so this empties the pane; the new selection is
    // handed over at the end.
    UpdatePreviewPane();
    // While this is set, WindowProc does not update the pane on key releases. The early returns
    // above come before it, so they cannot leave it set.
    m_refreshing = 1;
    if (sortType != -1)
        m_sortType = sortType;
    SortItems(m_shownFolder->m_items, m_sortType);

    // What each column shows is decided once, by its header title.
    std::vector<CellKind> kinds;
    // Kinds are indexed by header position. Positions beyond the shown columns have an empty title
    // and still get an entry.
    for (int index = 0; index < kItemColumnCount; ++index)
        kinds.push_back(CellKindFromTitle(HeaderTitle(index)));
    bool activated = ProgramActivated();
    // The rows go straight to the list control: none of our handlers acts on the insert, and its
    // dispatch through the view would cost a good part of a large fill. The control keeps no
    // texts: it asks for them (LVN_GETDISPINFO) and gets those taken here.
    CellTexts texts;
    m_listedRows.Reserve(m_shownFolder->m_items.size());
    int row = 0;
    int selectedRow = -1;
    for (CItem* item : m_shownFolder->m_items) {
        // Row numbers count listed items only. For an item, a template and another item, the last
        // gets row 1 although it is at position 2 in the folder.
        if (!HasRow(*item))
            continue;
        // The texts are stored before the row is inserted, so they are there as soon as the
        // control asks for them.
        m_listedRows.Add(*item, kinds, texts);
        LVITEMA lvi = {};
        lvi.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        lvi.iItem = row;
        lvi.pszText = LPSTR_TEXTCALLBACKA;
        lvi.iImage = RowImage(*item, activated);
        lvi.lParam = reinterpret_cast<LPARAM>(item);
        DefWindowProc(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&lvi));
        if (item == select)
            selectedRow = row;
        ++row;
    }
    if (selectedRow >= 0) {
        // An item that is null or has no row falls back to row 0, and select is changed to match
        // so that the pane shows the row really selected.
        SelectRow(selectedRow);
    } else if (row > 0) {
        SelectRow(0);
        select = ItemOfRow(0);
    } else {
        select = nullptr;
    }
    if (frame) {
        ItemListFrame::PaneTab tab = frame->GetPaneTab();
        if (tab == ItemListFrame::PaneTab::Editor)
            frame->SetPaneItem(select);
        else if (select && tab == ItemListFrame::PaneTab::Properties)
            frame->LoadPaneProperties(select);
    }
    SetRedraw(true);
    m_refreshing = 0;
}

// Reorders the caller's vector itself, which for RefreshList is the folder's own. An out-of-range
// type changes neither order nor arrow. The arrow goes to m_sortColumn, a header index, while
// sortType is a column id; the two differ once columns are rearranged.
void COrbKeysView::SortItems(std::vector<CItem*>& items, int sortType)
{
    if (sortType < 0 || sortType >= kItemColumnCount)
        return;
    int direction = g_columnSortAscending[sortType];
    SetHeaderImageList(m_headerImages);
    SetHeaderSortImage(m_sortColumn, direction);
    SortItemsByColumn(items, sortType, direction == 1);
}

void COrbKeysView::SelectItem(CItem* item)
{
    // The focus first: a list that gets it without a selection selects its first row, which the
    // clearing below then takes away again.
    SetFocus();
    LVITEMA clear = {};
    clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Row -1 addresses all rows at once.
    SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(item);
    int row = static_cast<int>(SendMessage(LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    // An item without a row, such as one from another folder, leaves the list with nothing
    // selected.
    if (row < 0)
        return;
    SetFocus();
    SelectRow(row);
    UpdatePreviewPane();
    SetFocus();
}

void COrbKeysView::UpdatePreviewPane()
{
    ItemListFrame* frame = GetItemListFrame();
    if (!frame)
        return;
    frame->SetPaneItem(nullptr);
    int mark = GetSelectionMark();
    if (!HasSelectedRow() || mark < 0)
        return;
    CItem* item = ItemOfRow(mark);
    frame->SetPaneItem(item && item->m_passwordEnabled ? nullptr : item);
}

// The index comes first because it is the only step that can refuse. On FALSE nothing has been
// stored and the item remains the caller's.
BOOL COrbKeysView::AddItem(CItem* item)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!m_shownFolder || !document || !item)
        return FALSE;
    // The index may refuse the item (a clash with the default item the user did not resolve):
    // it then joins nothing.
    if (!document->m_itemIndex->AddItem(item->GetTextShortcut(), item))
        return FALSE;
    m_shownFolder->m_items.push_back(item);
    item->m_folder = m_shownFolder;
    GlobalItemList.AddTail(item);
    // Zero means no key shortcut. An item already registered for the same key is replaced in the
    // map.
    if (item->m_keyShortcut != 0)
        document->m_keyShortcutMap[item->m_keyShortcut] = item;
    return TRUE;
}

// ---- Notifications, focus and keys ----

void COrbKeysView::OnColumnClick(int column)
{
    if (!m_shownFolder)
        return;
    // The arrow column must be set before the refresh, because SortItems reads it. Each click
    // flips the column's stored direction: 1 becomes 0 and sorts descending, the next click brings
    // back 1 and ascending. The directions are global, so other item lists use them at their next
    // sort.
    m_sortColumn = column;
    int id = ColumnIdFromTitle(HeaderTitle(column));
    g_columnSortAscending[id] = !g_columnSortAscending[id];
    RefreshList(id, nullptr);
}

// One body serves the ANSI and the Unicode notification, whose structures differ in the character
// type of pszText. Image and item pointer were set at insertion, so only text requests are
// answered.
template <class Info>
void COrbKeysView::GiveCellText(Info& info) const
{
    if (!(info.item.mask & LVIF_TEXT))
        return;
    const char* text = m_listedRows.Text(info.item.iItem, info.item.iSubItem, ItemOfRow(info.item.iItem));
    CopyCellText(text, info.item.pszText, info.item.cchTextMax);
}

BOOL COrbKeysView::OnNotifyReflect(NMHDR* header, LRESULT* result)
{
    *result = 0;
    switch (header->code) {
    case NM_RCLICK: {
        // The position is in screen coordinates, packed as two 16-bit halves. The casts to short
        // keep the sign on monitors left of or above the primary one: a half of 65526 means -10.
        DWORD at = GetMessagePos();
        OnRightClick(POINT{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))});
        return TRUE;
    }
    case NM_DBLCLK:
        OnProperties();
        return TRUE;
    case NM_CLICK:
        // A click that leaves no row selected keeps the pane's present item.
        if (HasSelectedRow() && GetSelectionMark() >= 0)
            UpdatePreviewPane();
        return TRUE;
    case LVN_KEYDOWN:
    case LVN_ODSTATECHANGED:
    case LVN_SETDISPINFOA:
        UpdatePreviewPane();
        return TRUE;
    case LVN_BEGINDRAG:
        OnBeginDrag(*reinterpret_cast<NMLISTVIEW*>(header));
        return TRUE;
    case LVN_GETDISPINFOA:
        GiveCellText(*reinterpret_cast<NMLVDISPINFOA*>(header));
        return TRUE;
    case LVN_GETDISPINFOW:
        GiveCellText(*reinterpret_cast<NMLVDISPINFOW*>(header));
        return TRUE;
    case LVN_DELETEALLITEMS:
        *result = TRUE;   // no LVN_DELETEITEM for each row: nothing here needs them
        return TRUE;
    case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
        return TRUE;
    default:
        return FALSE;
    }
}

void COrbKeysView::OnSetFocus(HWND oldFocus)
{
    CListViewEx::OnSetFocus(oldFocus);
    // Refilling selects row 0, so a list with rows does not hold the focus without a selected
    // item.
    if (!GetSelectedItem())
        RefreshList(-1, nullptr);
}

LRESULT COrbKeysView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT transferResult = 0;
    // Drag, drop and dropped-file messages are taken first and do not reach the base class when
    // handled.
    if (OnTransferMessage(message, wParam, lParam, transferResult))
        return transferResult;
    if (message == WM_KEYDOWN) {
        // The control handles the key before the properties open, so its own work is finished by
        // then.
        LRESULT result = CListViewEx::WindowProc(message, wParam, lParam);
        if (wParam == VK_RETURN)
            OnProperties();
        return result;
    }
    if (message == WM_KEYUP) {
        LRESULT result = CListViewEx::WindowProc(message, wParam, lParam);
        ItemListFrame* frame = GetItemListFrame();
        // Tab moves on when the key is released: forward to the pane, or back to the folder tree
        // while Shift is still held.
        if (wParam == VK_TAB && frame) {
            if (GetKeyState(VK_SHIFT) & 0x8000)
                frame->ActivateFolderTree();
            else
                frame->ActivatePreviewPane();
        } else if (wParam != VK_TAB && !m_refreshing) {
            // The control reports a key press before it moves the selection, so the pane can only
            // catch up with the new row here, on release.
            UpdatePreviewPane();
        }
        return result;
    }
    return CListViewEx::WindowProc(message, wParam, lParam);
}
