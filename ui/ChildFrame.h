#pragma once
// CChildFrame: the window of one open document. Two static splitters divide it: the folder tree
// on the left; on the right the item list above the preview/edit pane with its tabs "Editor" and
// "Properties".
//
// The frame keeps the splitter sizes in the registry (Global\SplitterFolders and SplitterItems,
// written at every destruction, so the last frame closed sizes the next), records its rectangle
// in the document (left -100 while maximised), always shows itself maximised, refuses to close
// while the program is locked, carries the list-style commands and keeps the File menu's Save
// entry in step with the document and m_needsSave.

#include "fw/CMDIFrameWnd.h"
#include "fw/CSplitterWnd.h"
#include "ui/ItemListFrame.h"

class CLeftView;
class COrbKeysDoc;
class COrbKeysView;
class CProEPPane;

// The folder-tree column and the item-list row when the registry holds no size.
constexpr int kDefaultSplitterSize = 150;
// The smallest folder-tree column and item-list row, and what a negative stored size becomes.
constexpr int kMinSplitterSize = 50;

class CChildFrame : public CMDIChildWnd, public ItemListFrame {
    DECLARE_DYNCREATE(CChildFrame)

public:
    CChildFrame() = default;
    ~CChildFrame() override = default;

    CSplitterWnd m_outerSplitter;   // 1 by 2: the folder tree, then the inner splitter
    CSplitterWnd m_innerSplitter;   // 2 by 1: the item list above the preview/edit pane
    int m_needsSave = 0;            // File New's untitled document: Save enabled though unmodified
    int m_creating = 0;             // from PreCreateWindow to the first WM_SIZE: nothing recorded
    int m_previewPane = 1;          // the item list lies in the inner splitter

    CLeftView* GetFolderTreeView() const;
    COrbKeysView* GetItemListView() const;
    CProEPPane* GetProEPPane() const;

    void ActivateFrame(int cmdShow = -1) override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    // Commands: 418 and the list styles 59408 to 59413.
    void OnTogglePreviewPane();
    void OnUpdateTogglePreviewPane(CCmdUI* ui);
    void OnViewStyle(UINT id);
    void OnUpdateViewStyle(CCmdUI* ui);

    // ---- What the item list asks of its window: the preview/edit pane and its splitter row ----
    PaneTab GetPaneTab() override;
    void SetPaneItem(CItem* item) override;
    void LoadPaneProperties(CItem* item) override;
    void GetPaneRows(int& listHeight, int& paneHeight) override;
    void SetPaneRow(int row, int height, int minimum) override;
    void RecalcPaneLayout() override;
    void ActivatePreviewPane() override;
    void ActivateFolderTree() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND oldFocus) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnMove();
    // The frame's window rectangle in its parent's client coordinates, into the document of the
    // item list; nothing while there is no such list or document.
    void RecordFrameRect(bool markMaximized);

public:
    // The Save entry of the document menu follows the document: enabled while it is modified or
    // still needs its first save. Also run at idle, so an accelerator never meets a stale entry.
    void UpdateSaveEntry();
};
