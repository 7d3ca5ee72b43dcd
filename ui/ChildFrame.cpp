/*
 * Builds and serves the frame around one document's folder tree, item list and preview pane.
 * OnCreateClient nests the splitters and fills their panes; the other methods find the views
 * through three getters that check the pane's class and may return null. The frame's rectangle
 * flows from size and move messages into the document, but not while m_creating is set. Commands
 * are tried against the frame's own table first and then go down through the outer splitter.
 * OnDestroy stores the splitter sizes that the next OnCreateClient reads.
 */
#include "ui/ChildFrame.h"

#include "fw/CDocument.h"
#include "fw/CProfile.h"
#include "model/OrbKeysDoc.h"
#include "res/resource.h"
#include "ui/LeftView.h"
#include "ui/MainFrame.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

namespace {

constexpr char kGlobalSection[] = "Global";
constexpr SIZE kInitialPaneSize = {150, 150};

// The style entry covers a range of ids with one pair of handlers, which tell the commands apart
// by their id.
const CommandEntry<CChildFrame> kChildFrameCommands[] = {
    {.first = ID_TOGGLE_PREVIEW_PANE, .onCommand = &CChildFrame::OnTogglePreviewPane,
     .onUpdate = &CChildFrame::OnUpdateTogglePreviewPane},
    {.first = ID_VIEW_SMALLICON, .last = ID_VIEW_BYNAME, .onUpdate = &CChildFrame::OnUpdateViewStyle,
     .onRange = &CChildFrame::OnViewStyle},
};

// The list control's view style (the LVS_TYPEMASK bits) of each style command.
DWORD StyleOfCommand(UINT id)
{
    switch (id) {
    case ID_VIEW_SMALLICON:
        return LVS_SMALLICON;
    case ID_VIEW_LARGEICON:
        return LVS_ICON;
    case ID_VIEW_LIST:
        return LVS_LIST;
    // Besides the report view this also catches ID_VIEW_LINEUP and ID_VIEW_BYNAME, which aren't
    // styles. Callers have to sort those two out themselves.
    default:
        return LVS_REPORT;
    }
}

// A missing value gives 150. The cast makes a negative stored size visible again, so -20 becomes
// 50, while sizes from 0 to 49 pass unchanged.
int StoredSplitterSize(LPCSTR name)
{
    int size = static_cast<int>(AppProfile().GetProfileInt(kGlobalSection, name, kDefaultSplitterSize));
    return size < 0 ? kMinSplitterSize : size;
}

// The class check is what makes the static_cast in the callers valid: a missing pane or one of
// another class gives null.
CWnd* PaneOfClass(const CSplitterWnd& splitter, int row, int column, const CRuntimeClass* cls)
{
    CWnd* pane = splitter.GetPane(row, column);
    return pane && pane->IsKindOf(cls) ? pane : nullptr;
}

} // namespace

CLeftView* CChildFrame::GetFolderTreeView() const
{
    return static_cast<CLeftView*>(PaneOfClass(m_outerSplitter, 0, 0, RUNTIME_CLASS(CLeftView)));
}

// With the flag clear the list would be the outer splitter's second pane, which is the inner
// splitter, so there is no list then.
COrbKeysView* CChildFrame::GetItemListView() const
{
    // The window handles are tested because the list can be asked for before OnCreateClient has
    // made the splitters.
    if (!m_previewPane || !m_outerSplitter.m_hWnd || !m_innerSplitter.m_hWnd)
        return nullptr;
    return static_cast<COrbKeysView*>(PaneOfClass(m_innerSplitter, 0, 0, RUNTIME_CLASS(COrbKeysView)));
}

CProEPPane* CChildFrame::GetProEPPane() const
{
    if (!m_previewPane)
        return nullptr;
    return static_cast<CProEPPane*>(PaneOfClass(m_innerSplitter, 1, 0, RUNTIME_CLASS(CProEPPane)));
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    m_creating = 1;
    return TRUE;
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCTA, CCreateContext* context)
{
    if (!m_outerSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, kFirstPaneId))
        return FALSE;
    if (!m_outerSplitter.CreateView(0, 0, RUNTIME_CLASS(CLeftView), kInitialPaneSize, context)) {
        m_outerSplitter.DestroyWindow();
        return FALSE;
    }
    // The inner splitter is a child of the outer one and carries the id of its pane (0, 1). By
    // that id the outer splitter finds it and lays it out as its right-hand pane.
    if (!m_innerSplitter.CreateStatic(&m_outerSplitter, 2, 1, WS_CHILD | WS_VISIBLE,
                                      CSplitterWnd::IdFromRowCol(0, 1))) {
        m_outerSplitter.DestroyWindow();
        return FALSE;
    }
    if (!m_innerSplitter.CreateView(0, 0, RUNTIME_CLASS(COrbKeysView), kInitialPaneSize, context) ||
        !m_innerSplitter.CreateView(1, 0, RUNTIME_CLASS(CProEPPane), kInitialPaneSize, context)) {
        m_innerSplitter.DestroyWindow();
        return FALSE;
    }
    // Not null here: the pane was created just above, and m_previewPane starts at 1.
    CProEPPane* pane = GetProEPPane();
    pane->AddView(RUNTIME_CLASS(CProEPPaneEditor), "Editor", context);
    pane->AddView(RUNTIME_CLASS(CProEPPPaneProperties), "Properties", context);

    // Sizes can be set only once the panes exist, and they take effect with RecalcLayout. The
    // outer splitter goes first, since its layout decides how much room the inner one has.
    m_outerSplitter.SetColumnInfo(0, StoredSplitterSize("SplitterFolders"), kMinSplitterSize);
    m_innerSplitter.SetRowInfo(0, StoredSplitterSize("SplitterItems"), kMinSplitterSize);
    m_outerSplitter.RecalcLayout();
    m_innerSplitter.RecalcLayout();
    return TRUE;
}

// The requested show state is ignored; each activation maximises the frame.
void CChildFrame::ActivateFrame(int)
{
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}

LRESULT CChildFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // After a save the entry depends on the document's modified flag alone.
    if (message == WM_DOCUMENT_SAVED) {
        m_needsSave = 0;
        return 0;
    }
    if (message != WM_MOVE)
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    // The base class handles the move first, and the rectangle is recorded afterwards.
    LRESULT result = CMDIChildWnd::WindowProc(message, wParam, lParam);
    OnMove();
    return result;
}

void CChildFrame::OnSize(UINT type, int cx, int cy)
{
    CMDIChildWnd::OnSize(type, cx, cy);
    // The first WM_SIZE only ends the creation phase, so the size the window is born with doesn't
    // overwrite the rectangle in the document.
    if (m_creating) {
        m_creating = 0;
        return;
    }
    RecordFrameRect(type == SIZE_MAXIMIZED || IsZoomed());
}

void CChildFrame::OnMove()
{
    if (!m_creating)
        RecordFrameRect(false);
}

void CChildFrame::RecordFrameRect(bool markMaximized)
{
    COrbKeysView* list = GetItemListView();
    // The document is reached through the item list, so without a list nothing is recorded.
    COrbKeysDoc* document = list ? list->GetOrbDocument() : nullptr;
    if (!document || !m_hWnd)
        return;
    CRect rect;
    GetWindowRect(&rect);
    MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rect), 2);
    document->m_frameRect = {rect.left, rect.top, rect.right, rect.bottom};
    // Only the left edge is overwritten by the mark; the other three keep the real rectangle. It
    // has to come after the assignment above.
    if (markMaximized)
        document->m_frameRect.left = -100;
}

void CChildFrame::OnSetFocus(HWND oldFocus)
{
    CMDIChildWnd::OnSetFocus(oldFocus);
    UpdateSaveEntry();
}

void CChildFrame::UpdateSaveEntry()
{
    CMainFrame* mainFrame = theApp.GetMainFrame();
    CDocument* document = GetActiveDocument();
    if (!mainFrame || !document)
        return;
    // With automatic enabling on, the framework could grey entries by its own rule and undo the
    // state set here.
    mainFrame->m_bAutoMenuEnable = FALSE;
    HMENU file = mainFrame->m_normalMenu ? MenuBarPopup(mainFrame->m_normalMenu, 0) : nullptr;
    if (!file)
        return;
    // A new untitled document is unmodified, but m_needsSave is 1, so Save is enabled. Once
    // WM_DOCUMENT_SAVED has cleared the flag, it goes grey until the next change.
    BOOL enable = document->IsModified() || m_needsSave;
    EnableMenuItem(file, ID_FILE_SAVE, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

void CChildFrame::OnClose()
{
    if (theApp.IsLocked())
        return;
    CMDIChildWnd::OnClose();
}

void CChildFrame::OnDestroy()
{
    int current = 0;
    int minimum = 0;
    // A parent gets WM_DESTROY before its children are destroyed, so the splitters can still be
    // asked for their sizes. The minimum is required by the call but not stored.
    m_outerSplitter.GetColumnInfo(0, current, minimum);
    AppProfile().WriteProfileInt(kGlobalSection, "SplitterFolders", current);
    m_innerSplitter.GetRowInfo(0, current, minimum);
    AppProfile().WriteProfileInt(kGlobalSection, "SplitterItems", current);
    AppProfile().WriteProfileInt(kGlobalSection, "MDIStyle", static_cast<int>(GetStyle()));
    CMDIChildWnd::OnDestroy();
}

BOOL CChildFrame::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kChildFrameCommands, id, ui))
        return TRUE;
    // Before the outer splitter exists the command counts as not handled.
    return m_outerSplitter.m_hWnd && m_outerSplitter.OnCmdMsg(id, ui);
}

// No menu, toolbar or accelerator carries this command, so the flag stays set.
void CChildFrame::OnTogglePreviewPane()
{
    m_previewPane = !m_previewPane;
}

void CChildFrame::OnUpdateTogglePreviewPane(CCmdUI* ui)
{
    ui->SetCheck(m_previewPane ? 1 : 0);
    // The check mark shows the flag, but the entry is greyed whatever its value.
    ui->Enable(FALSE);
}

void CChildFrame::OnViewStyle(UINT id)
{
    COrbKeysView* list = GetItemListView();
    if (!list || !list->m_hWnd)
        return;
    // Snaps the icons to the grid and leaves the view style alone.
    if (id == ID_VIEW_LINEUP) {
        list->SendMessage(LVM_ARRANGE, LVA_SNAPTOGRID);
        return;
    }
    // Has no effect, but must return here, or StyleOfCommand would switch the list to the report
    // view.
    if (id == ID_VIEW_BYNAME)
        return;
    DWORD style = list->GetStyle();
    // Only the type bits are exchanged: going from report (1) to list (3) leaves the other bits of
    // the style as they were.
    SetWindowLongPtrA(list->m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((style & ~LVS_TYPEMASK) | StyleOfCommand(id)));
}

void CChildFrame::OnUpdateViewStyle(CCmdUI* ui)
{
    COrbKeysView* list = GetItemListView();
    if (!list || !list->m_hWnd) {
        ui->Enable(FALSE);
        return;
    }
    DWORD current = list->GetStyle() & LVS_TYPEMASK;
    if (ui->m_nID == ID_VIEW_LINEUP) {
        // Lining up makes sense only in the two views that place icons freely.
        ui->Enable(current == LVS_ICON || current == LVS_SMALLICON);
        return;
    }
    ui->Enable(TRUE);
    // ID_VIEW_BYNAME is excluded because StyleOfCommand maps it to the report style, which would
    // mark it as chosen in the report view.
    ui->SetRadio(ui->m_nID != ID_VIEW_BYNAME && StyleOfCommand(ui->m_nID) == current);
}

// ---- The preview/edit pane for the item list ----

ItemListFrame::PaneTab CChildFrame::GetPaneTab()
{
    // The tab is told by the class of its view. Without a pane or an active view the answer is
    // None.
    CProEPPane* pane = GetProEPPane();
    CView* view = pane ? pane->GetActiveTabView() : nullptr;
    if (view && view->IsKindOf(RUNTIME_CLASS(CProEPPaneEditor)))
        return PaneTab::Editor;
    if (view && view->IsKindOf(RUNTIME_CLASS(CProEPPPaneProperties)))
        return PaneTab::Properties;
    return PaneTab::None;
}

void CChildFrame::SetPaneItem(CItem* item)
{
    if (CProEPPane* pane = GetProEPPane())
        pane->SetItem(item);
}

void CChildFrame::LoadPaneProperties(CItem* item)
{
    if (CProEPPane* pane = GetProEPPane())
        pane->LoadProperties(item);
}

void CChildFrame::GetPaneRows(int& listHeight, int& paneHeight)
{
    int minimum = 0;
    m_innerSplitter.GetRowInfo(0, listHeight, minimum);
    m_innerSplitter.GetRowInfo(1, paneHeight, minimum);
}

// Only stores the row's size; the panes move when RecalcPaneLayout is called.
void CChildFrame::SetPaneRow(int row, int height, int minimum)
{
    m_innerSplitter.SetRowInfo(row, height, minimum);
}

void CChildFrame::RecalcPaneLayout()
{
    m_innerSplitter.RecalcLayout();
}

// The pane's active tab becomes the frame's active view, so commands reach the editor or the grid.
void CChildFrame::ActivatePreviewPane()
{
    CProEPPane* pane = GetProEPPane();
    if (!pane)
        return;
    // The splitter's pane is the container of the tabs, so the view of the active tab is made
    // active afterwards and has the last word.
    m_innerSplitter.SetActivePane(1, 0);
    if (CView* view = pane->GetActiveTabView()) {
        SetActiveView(view, FALSE);
        view->SetFocus();
    }
}

void CChildFrame::ActivateFolderTree()
{
    m_outerSplitter.SetActivePane(0, 0);
}
