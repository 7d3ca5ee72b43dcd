/*
 * Builds a frame window from resources, shares its client area between docked bars and one view,
 * and offers commands to the active view first. LoadFrame parks the creation context in
 * m_createContext because OnCreate runs inside CreateEx and builds the view from it.
 * InitialUpdateFrame then initialises the views and picks an active one, on which focus, routing
 * and closing depend. PostNcDestroy deletes the frame, so it must be created with new and its
 * pointer is dead once the window is gone.
 */
#include "fw/CFrameWnd.h"

#include "fw/CDocument.h"
#include "fw/CProfile.h"
#include "fw/CView.h"
#include "fw/CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

LPCSTR CFrameWnd::RegisterFrameClass(UINT iconId)
{
    // The buffer is shared by all calls, so a returned name holds only until a call with another
    // iconId. Id 128 gives "OrbFrame128"; a second call with it finds the class registered and
    // stops early.
    static char name[32];
    wsprintfA(name, "OrbFrame%u", iconId);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExA(ResourceInstance(), name, &wc))
        return name;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ResourceInstance();
    wc.hIcon = LoadIconA(ResourceInstance(), MAKEINTRESOURCEA(iconId));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour used as a class brush is passed as its index plus one, which keeps index 0
    // distinct from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
    return name;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDResource = resourceId;
    HINSTANCE inst = ResourceInstance();
    m_hMenuDefault = LoadMenuA(inst, MAKEINTRESOURCEA(resourceId));
    m_hAccelTable = LoadAcceleratorsA(inst, MAKEINTRESOURCEA(resourceId));
    CString title = LoadResourceString(resourceId);
    int newline = title.Find('\n');
    if (newline >= 0)
        title = title.Left(newline);
    m_createContext = context;
    CRect rect(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 800, CW_USEDEFAULT + 600);
    if (!CreateEx(0, RegisterFrameClass(resourceId), title, style, rect, parent, 0))
        return FALSE;   // when the window existed, the frame has deleted itself
    // Cleared on success alone: on failure the frame may already be deleted, so no member may be
    // touched there.
    m_createContext = nullptr;
    // A WS_CHILD window cannot have a menu bar.
    if (m_hMenuDefault && !(style & WS_CHILD))
        SetMenu(m_hMenuDefault);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA cs)
{
    if (Default() == -1)
        return -1;
    // Answering WM_CREATE with -1 makes Windows destroy the window, so a view that cannot be built
    // makes LoadFrame fail too.
    return OnCreateClient(cs, m_createContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* context)
{
    // A frame without a context or view class is valid and simply starts with no view.
    if (!context || !context->m_pNewViewClass)
        return TRUE;
    return CreateView(context) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    CObject* object = context->m_pNewViewClass->CreateObject();
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CView))) {
        delete object;
        return nullptr;
    }
    auto* view = static_cast<CView*>(object);
    if (!view->CreateView(this, id, context))
        return nullptr;   // a view deletes itself when its window fails
    return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = m_activeView;
    if (previous == view)
        return;
    // Stored before the notifications, so a handler that calls GetActiveView sees the new view.
    // Going from A to B, A gets (FALSE, B, A) and then B gets (TRUE, B, A).
    m_activeView = view;
    if (!notify)
        return;
    if (previous)
        previous->OnActivateView(FALSE, view, previous);
    if (view)
        view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

// The frame never deletes a bar, so one must be removed before it dies. List order is docking
// order, and adding a bar twice changes nothing.
void CFrameWnd::AddControlBar(CControlBar* bar)
{
    if (std::find(m_controlBars.begin(), m_controlBars.end(), bar) == m_controlBars.end())
        m_controlBars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), bar), m_controlBars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT barId) const
{
    for (CControlBar* bar : m_controlBars) {
        if (bar->m_hWnd && bar->GetBarID() == barId)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show)
{
    if (!bar || !bar->m_hWnd)
        return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

// Each docked, visible bar takes a strip off the remaining area, so earlier bars get the longer
// edges. In an 800 by 600 client area, a top bar of 30 followed by a left bar of 100 gives the
// left bar y 30 to 600 and leaves the view (100, 30, 800, 600).
void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    CRect area;
    GetClientRect(&area);
    for (CControlBar* bar : m_controlBars) {
        if (!bar->m_hWnd || bar->IsFloating() || !bar->HasVisibleStyle())
            continue;
        int thickness = bar->CalcThickness(area);
        CRect place = area;
        switch (bar->GetDockSide()) {
        case CControlBar::dockTop:
            place.bottom = place.top + thickness;
            area.top = place.bottom;
            break;
        case CControlBar::dockBottom:
            place.top = place.bottom - thickness;
            area.bottom = place.top;
            break;
        case CControlBar::dockLeft:
            place.right = place.left + thickness;
            area.left = place.right;
            break;
        default:
            place.left = place.right - thickness;
            area.right = place.left;
            break;
        }
        bar->MoveWindow(place);
    }
    m_viewArea = area;
    LayoutClient(area);
}

void CFrameWnd::LayoutClient(const CRect& area)
{
    HWND pane = ::GetDlgItem(m_hWnd, kFirstPaneId);
    if (pane)
        ::MoveWindow(pane, area.left, area.top, area.Width(), area.Height(), TRUE);
}

void CFrameWnd::SaveBarState(LPCSTR name) const
{
    CProfile& profile = AppProfile();
    CString summary = CString(name) + "-Summary";
    profile.WriteProfileInt(summary, "Bars", static_cast<int>(m_controlBars.size()));
    int n = 0;
    for (CControlBar* bar : m_controlBars) {
        if (!bar->m_hWnd)
            continue;
        CString section;
        // n advances only for bars that have a window, which keeps the section numbers without
        // gaps. With three bars, the second lacking a window, Bar0 and Bar1 are written and the
        // final count is 2.
        section.Format("%s-Bar%d", name, n++);
        CRect r;
        bar->GetWindowRect(&r);
        profile.WriteProfileInt(section, "BarID", static_cast<int>(bar->GetBarID()));
        profile.WriteProfileInt(section, "Visible", bar->HasVisibleStyle() ? 1 : 0);
        profile.WriteProfileInt(section, "Side", bar->GetDockSide());
        profile.WriteProfileBinary(section, "Rect", &r, sizeof(RECT));
    }
    profile.WriteProfileInt(summary, "Bars", n);
}

void CFrameWnd::LoadBarState(LPCSTR name)
{
    CProfile& profile = AppProfile();
    int count = static_cast<int>(profile.GetProfileInt(CString(name) + "-Summary", "Bars", 0));
    for (int n = 0; n < count; ++n) {
        CString section;
        section.Format("%s-Bar%d", name, n);
        // Bars are matched by id, so they must be added and have their windows before this runs;
        // an entry with no match is skipped.
        CControlBar* bar = GetControlBar(profile.GetProfileInt(section, "BarID", 0));
        if (!bar)
            continue;
        int side = static_cast<int>(profile.GetProfileInt(section, "Side", bar->GetDockSide()));
        // A stored side outside the valid range leaves the bar's present side and thickness alone,
        // but its visibility is still restored.
        if (side >= CControlBar::dockTop && side <= CControlBar::dockRight) {
            bar->SetDockSide(side);
            std::vector<BYTE> saved;
            if (profile.GetProfileBinary(section, "Rect", saved) && saved.size() == sizeof(RECT)) {
                CRect rect(*reinterpret_cast<const RECT*>(saved.data()));
                // Thickness is measured across the docking edge: a saved rectangle 120 wide and
                // 400 high restores 120 for a left bar and 400 for a top bar.
                bool across = side == CControlBar::dockLeft || side == CControlBar::dockRight;
                bar->RestoreThickness(across ? rect.Width() : rect.Height());
            }
        }
        bar->ShowWindow(profile.GetProfileInt(section, "Visible", 1) ? SW_SHOWNA : SW_HIDE);
    }
    RecalcLayout();
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    CView* first = nullptr;
    if (doc) {
        POSITION pos = doc->GetFirstViewPosition();
        while (pos) {
            CView* view = doc->GetNextView(pos);
            // A document may have views in several frames; each frame initialises just its own.
            if (view->GetParentFrame() != this)
                continue;
            if (!first)
                first = view;
            view->OnInitialUpdate();
        }
    }
    // An active view chosen earlier, for instance during OnInitialUpdate, is kept.
    if (!GetActiveView() && first)
        SetActiveView(first);
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    if (cmdShow == -1)
        cmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(cmdShow);
    BringWindowToTop();
}

// The base frame keeps its title; CMDIChildWnd overrides this to show the document's.
void CFrameWnd::OnUpdateFrameTitle(BOOL)
{
}

BOOL CFrameWnd::RouteCommand(UINT id, CCmdUI* ui)
{
    CView* view = GetActiveView();
    if (view && view->RouteCommand(id, ui))
        return TRUE;
    if (OnCmdMsg(id, ui))
        return TRUE;
    CWinApp* app = CWinApp::GetApp();
    // Only the main frame passes a command on to the application, so for any other frame an
    // unhandled one ends here with FALSE.
    return app && app->m_pMainWnd == this && app->RouteCommand(id, ui);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST || !m_hAccelTable)
        return FALSE;
    return TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg) != 0;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::OnClose()
{
    CWinApp* app = CWinApp::GetApp();
    if (app && app->m_pMainWnd == this) {
        // A FALSE here cancels the close before anything has been destroyed.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (doc && doc->GetViewCount() > 0) {
        // Closing the document's last frame closes the document (and with it this frame).
        bool otherFrame = false;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos) {
            CView* view = doc->GetNextView(pos);
            if (view->GetParentFrame() != this)
                otherFrame = true;
        }
        if (!otherFrame) {
            // The frame goes with the document, so no member may be used after this call. If
            // another frame still shows the document, only this window is destroyed below.
            doc->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    Default();
    CWinApp* app = CWinApp::GetApp();
    // m_pMainWnd is still set at this point; PostNcDestroy clears it later, so this test must stay
    // in OnDestroy.
    if (app && app->m_pMainWnd == this)
        PostQuitMessage(0);
}

void CFrameWnd::OnSize(UINT type, int, int)
{
    Default();
    // A minimised frame has no useful client area, so the bars and view keep their places until it
    // is restored.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(HWND oldFocus)
{
    CView* view = GetActiveView();
    if (view && view->m_hWnd) {
        view->SetFocus();
        return;
    }
    CWnd::OnSetFocus(oldFocus);
}

void CFrameWnd::OnInitMenuPopup(HMENU popup, UINT, BOOL sysMenu)
{
    Default();
    if (sysMenu)
        return;
    // Handlers may rebuild parts of the menu (the recent-file list), so the count is read anew.
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        UINT id = GetMenuItemID(popup, i);
        // Separators have id 0 and submenus report -1; neither is a command.
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        CCmdUI ui(id);
        ui.m_hMenu = popup;
        ui.m_nIndex = static_cast<UINT>(i);
        if (RouteCommand(id, &ui) || !m_bAutoMenuEnable)
            continue;
        // No handler updated the entry, so a second pass with m_probeOnly set asks whether the
        // command has a taker at all. Only if that fails too is the entry greyed.
        CCmdUI probe(id);
        probe.m_probeOnly = true;
        if (!RouteCommand(id, &probe))
            ui.Enable(FALSE);
    }
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = CWinApp::GetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    delete this;
}
