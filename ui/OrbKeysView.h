#pragma once
// COrbKeysView: the item list of a document window. One row per item of the folder selected in
// the folder tree (templates have none), in report style with the user's columns or as icons.
// It keeps the column layout in the registry, sorts the folder's own items by a clicked column
// (so the document stores the last sorted order), keeps the preview/edit pane on the selected
// row, and carries the item commands with their context menu.
//
// The rules (columns, cell texts, sort order, which row a delete selects) are in
// ui/ItemColumns.h and ui/ItemListRows.h; the windows it opens of other parts go through
// ui/ItemListDialogs.h, the pane and the splitter through ui/ItemListFrame.h.

#include "fw/COleDropTarget.h"    // list clipboard, drag and drop
#include "ui/DragImage.h"         // list clipboard, drag and drop
#include "ui/ItemColumns.h"
#include "ui/ItemListRows.h"
#include "ui/ListViewEx.h"

#include <memory>
#include <vector>

class CFolder;
class CItem;
class CLeftView;
class CObject;
class COrbKeysDoc;
class ItemListFrame;

// ---- List clipboard, drag and drop ----
// A paste added at least one item (cleared at an item drag start and when a move consumes it).
extern int g_itemsPasted;

class COrbKeysView : public CListViewEx {
    DECLARE_DYNCREATE(COrbKeysView)

public:
    COrbKeysView();
    ~COrbKeysView() override;

    COrbKeysDoc* GetOrbDocument() const;
    CFolder* GetShownFolder() const { return m_shownFolder; }
    HWND GetListCtrl() const { return m_hWnd; }

    // ---- Operations other parts call ----
    // The item of the selection-mark row, when a folder is shown and a row is selected.
    CItem* GetSelectedItem() const;
    int GetItemCount() const;
    void ClearList();
    // Sorts the shown folder (by sortType when it is not -1, else by the last sort) and rebuilds
    // the rows; selects `select`, else row 0, and gives the pane that item.
    void RefreshList(int sortType = -1, CItem* select = nullptr);
    void SelectItem(CItem* item);
    // The pane is given no item, then the selected row's item (none when it is protected).
    void UpdatePreviewPane();
    // Puts a new item into the shown folder and the document's registries; FALSE without a shown
    // folder or document. Neither marks the document modified nor refreshes the rows.
    BOOL AddItem(CItem* item);
    void WriteDefaultColumns();
    void InsertColumns();
    // The header's columns in display order, as the user left them.
    std::vector<ListColumn> GetDisplayedColumns() const;
    void SortItems(std::vector<CItem*>& items, int sortType);

    // ---- Commands ----
    void OnProperties();
    void OnDelete();
    void OnRun();
    void OnUpdateRun(CCmdUI* ui);
    void OnUpdateNeedsItem(CCmdUI* ui);
    void OnAddToTrayMenu();
    void OnScheduleTask();
    void OnMouseActivations();
    void OnPreviewEditPane();
    void OnViewDetails();
    void OnViewLargeIcon();
    void OnUpdateChooseColumns(CCmdUI* ui);
    // The context menu at a screen point.
    void OnRightClick(POINT screen);
    void OnColumnClick(int column);

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    int m_sortColumn = 0;                 // header index that shows the sort arrow
    HIMAGELIST m_headerImages = nullptr;  // bitmap 552
    int m_refreshing = 0;
    CFolder* m_shownFolder = nullptr;
    int m_sortType = ColumnName;          // column id by which the folder is sorted
    int m_paneHidden = 0;                 // Settings_General\ShowPreviewPane
    ListedRows m_listedRows;              // the rows' cell texts, handed to the list on demand
    HIMAGELIST m_smallImages = nullptr;   // bitmap 565
    HIMAGELIST m_largeImages = nullptr;   // bitmap 566

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;
    void OnSetFocus(HWND oldFocus) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

public:
    // ---- List clipboard, drag and drop (ui/OrbKeysViewNewItem.cpp, ui/OrbKeysViewClipboard.cpp,
    // ui/OrbKeysViewDrop.cpp, ui/OrbKeysViewShortcut.cpp) ----
    // A new item with the macro text through the item sheet into the shown folder (nothing
    // without one); Add Macro gives an empty text.
    void NewItemFromMacroText(const CString& macro);
    // A new item dialling the phone-book entry.
    void NewDialUpItem(const CString& entryName);
    void OnAddMacro();
    // ---- Column chooser and template picker (ui/OrbKeysViewChoosers.cpp) ----
    // The columns chosen in the column chooser; every item list takes them at once.
    void OnChooseColumns();
    // A new item copied from the template chosen in the picker, through the item sheet into the
    // shown folder (nothing without one).
    void OnCreateFromTemplate();
    void OnUpdateNeedsFolder(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);
    // "ORB_CItem" with the selected rows' items.
    void OnCopy();
    // The clipboard's items into the shown folder (the tree's folder without one); "ORB_CFolder"
    // data go to the folder tree. Refused while locked.
    void OnPaste();
    void CreateQuickListFromFolder();
    void CreateQuickListFromSelection();
    void OnCreateDesktopShortcut();
    // The drop half of an item drag (the dragged rows are copied and pasted by the target).
    void DropItemsOnList(COrbKeysView* target);
    void DropItemsOnTree(CLeftView* target);
    // Takes a dragged item out of its folder and every registry, then deletes it.
    void RemoveDraggedItem(CItem* item);
    void UpdateCopyFlag();
    // FriendlyCache of HKEY_CLASSES_ROOT\Applications\<file name>\shell; empty when missing.
    static CString LookupFriendlyAppName(const CString& fileName);
    // Every open item list takes its columns from the registry again and rebuilds its rows.
    static void RebuildAllLists();
    // The view's OLE drop target notifications.
    DWORD OnDragEnter(IDataObject* data, DWORD keyState, POINT point);
    DWORD OnDragOver(IDataObject* data, DWORD keyState, POINT point);
    void OnDragLeave();
    BOOL OnDrop(IDataObject* data, DWORD effect, POINT point);
    // Each dropped file is posted back to the view (WM_DROPPED_FILE) and made an item later.
    void OnDropFiles(HDROP drop);
    void OnDroppedFile(const CString& path);

    std::unique_ptr<COleDropTarget> m_dropTarget;
    DragImage m_dragImage;
    int m_dragging = 0;
    // The items of the rows selected at the drag start, in row order; an entry becomes null when
    // its pasted copy was refused.
    std::vector<CItem*> m_draggedItems;
    HTREEITEM m_dropTreeItem = nullptr;
    HWND m_dropWindow = nullptr;
    int m_copyDrag = 0;
    int m_copied = 0;
    // Dropped files whose messages came while an earlier one's sheet was open: their sheets
    // follow one after another, never nested.
    std::vector<CObject*> m_pendingDrops;
    int m_handlingDrop = 0;

private:
    BOOL OnTransferCmdMsg(UINT id, CCmdUI* ui);
    // The drag, drop and dropped-file messages; TRUE when handled (with the result).
    BOOL OnTransferMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The new-item flow: automatic shortcuts, the sheet, the add; the item is deleted when not added.
    BOOL RunNewItem(CItem* item);
    std::vector<int> SelectedRows() const;
    void OnBeginDrag(const NMLISTVIEW& info);
    void OnDragMove(POINT screen);
    void OnDragEnd(POINT screen);
    void CopyDraggedItems();
    void RegisterDropTarget();
    void OnDroppedFileMessage(WPARAM object);
    // Posts each file of the list to the view (nothing while locked).
    void PostDroppedFiles(const std::vector<CString>& paths);
    void RemoveMovedItems();
    // ---- end of list clipboard, drag and drop ----

private:
    ItemListFrame* GetItemListFrame() const;
    int GetSelectionMark() const;
    bool HasSelectedRow() const;
    CItem* ItemOfRow(int row) const;
    CString HeaderTitle(int index) const;
    // The text of a listed row's cell for the list control (LVN_GETDISPINFO, either character set).
    template <class Info>
    void GiveCellText(Info& info) const;
    void SetRedraw(bool on);
    void SelectRow(int row);
    void ApplyPaneRows();
    void HidePaneRow();
};

// Stores the column layout of the item list of the main window's active document window
// (nothing without one).
void SaveColumnLayout();
// The item list of the main window's active document window, or null.
COrbKeysView* GetActiveItemListView();
