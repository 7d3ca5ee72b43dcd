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

#include "ui/ItemColumns.h"
#include "ui/ListViewEx.h"

#include <vector>

class CFolder;
class CItem;
class COrbKeysDoc;
class ItemListFrame;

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
    HIMAGELIST m_smallImages = nullptr;   // bitmap 565
    HIMAGELIST m_largeImages = nullptr;   // bitmap 566

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;
    void OnSetFocus(HWND oldFocus) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ItemListFrame* GetItemListFrame() const;
    int GetSelectionMark() const;
    bool HasSelectedRow() const;
    CItem* ItemOfRow(int row) const;
    CString HeaderTitle(int index) const;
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
