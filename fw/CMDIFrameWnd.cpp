/*
 * Runs the frame side of a multiple-document window by creating the system's MDICLIENT control and
 * steering it with messages. No list of children and no active child is stored here: MDIGetActive
 * and GetChildFrames ask the client afresh, and the routing of commands, documents and
 * accelerators builds on MDIGetActive. OnCreateClient has to run first, because the handle it
 * stores is where the later menu, layout and tiling requests go. Messages passed to DefWindowProc
 * also need that handle.
 */
#include "fw/CMDIFrameWnd.h"

#include "fw/CDocument.h"
#include "fw/CView.h"
#include "fw/CWinApp.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

namespace {

// Ids the MDI client gives the entries of its own child list in the Window menu.
constexpr UINT kFirstMdiChildId = 0xFF00;

} // namespace

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext*)
{
    CLIENTCREATESTRUCT ccs = {};
    // Null when the default menu has no arranging popup; the client then keeps no list of children
    // in a menu.
    ccs.hWindowMenu = GetWindowMenuPopup(m_hMenuDefault);
    // The client numbers its children upwards from here, 0xFF00 for the first and 0xFF01 for the
    // second, so command ids must stay out of that range.
    ccs.idFirstChild = kFirstMdiChildId;
    // Created with no size of its own; LayoutClient gives it the real area.
    m_hWndMDIClient = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
                                      0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFirstPaneId)),
                                      ResourceInstance(), &ccs);
    return m_hWndMDIClient != nullptr;
}

HMENU MenuBarPopup(HMENU menuBar, int position)
{
    if (!menuBar)
        return nullptr;
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
    // A maximised child's system menu is a bitmap item with a submenu at position 0. With it
    // there, a request for position 1 reads position 2.
    if (GetMenuItemInfoA(menuBar, 0, TRUE, &info) && (info.fType & MFT_BITMAP) && info.hSubMenu)
        ++position;
    return GetSubMenu(menuBar, position);
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU menuBar)
{
    if (!menuBar)
        return nullptr;
    int count = GetMenuItemCount(menuBar);
    // Searches from the right, so the rightmost matching popup wins. A count of -1 from a failed
    // call skips the loop.
    for (int i = count - 1; i >= 0; --i) {
        HMENU popup = GetSubMenu(menuBar, i);
        if (!popup)
            continue;
        // The Window menu is the one that arranges the children.
        int entries = GetMenuItemCount(popup);
        for (int j = 0; j < entries; ++j) {
            // An entry that opens a submenu gives (UINT)-1, which lies above the range and is
            // passed over. The test needs the arranging ids to lie together between these two
            // bounds.
            UINT id = GetMenuItemID(popup, j);
            if (id >= ID_WINDOW_ARRANGE && id <= ID_WINDOW_TILE_VERT)
                return popup;
        }
    }
    return nullptr;
}

void CMDIFrameWnd::LayoutClient(const CRect& area)
{
    if (m_hWndMDIClient)
        ::MoveWindow(m_hWndMDIClient, area.left, area.top, area.Width(), area.Height(), TRUE);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An MDI frame must end in DefFrameProcA rather than DefWindowProcA, or the client would lose
    // its share of menu, focus and sizing messages.
    return DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    if (!m_hWndMDIClient)
        return nullptr;
    BOOL max = FALSE;
    auto hwnd = reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                      reinterpret_cast<LPARAM>(&max)));
    if (maximized)
        *maximized = max;
    // The kind is checked before the cast, so a window without an object, or with one of another
    // class, counts as no active child.
    CWnd* wnd = FromHandlePermanent(hwnd);
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(wnd) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    if (child && child->m_hWnd)
        ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<CMDIChildWnd*> children;
    if (!m_hWndMDIClient)
        return children;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, which yields the z-order.
    for (HWND h = ::GetWindow(m_hWndMDIClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* wnd = FromHandlePermanent(h);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
            children.push_back(static_cast<CMDIChildWnd*>(wnd));
    }
    CMDIChildWnd* active = MDIGetActive();
    // Starts at 1 because an active child at index 0 is already in place. With C active, [A, B, C]
    // becomes [C, A, B] at i = 2.
    for (size_t i = 1; active && i < children.size(); ++i) {
        if (children[i] == active) {
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            children.insert(children.begin(), active);
        }
    }
    return children;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    // The cast gives both branches a common type; child frame and main frame pointers do not
    // convert to each other.
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : nullptr;
}

BOOL CMDIFrameWnd::RouteCommand(UINT id, CCmdUI* ui)
{
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->RouteCommand(id, ui))
        return TRUE;
    if (OnCmdMsg(id, ui))
        return TRUE;
    // The application is asked only by the frame that is its main window, so another frame of this
    // class stops after its own OnCmdMsg.
    CWinApp* app = CWinApp::GetApp();
    return app && app->m_pMainWnd == this && app->RouteCommand(id, ui);
}

// With ui set this is a question about the command's state and nothing is carried out; with ui
// null the command is sent to the client. FALSE lets RouteCommand go on to the application.
BOOL CMDIFrameWnd::OnCmdMsg(UINT id, CCmdUI* ui)
{
    UINT message = 0;
    WPARAM wParam = 0;
    switch (id) {
    case ID_WINDOW_CASCADE:
        message = WM_MDICASCADE;
        break;
    case ID_WINDOW_TILE_HORZ:
        message = WM_MDITILE;
        wParam = MDITILE_HORIZONTAL;
        break;
    case ID_WINDOW_TILE_VERT:
        message = WM_MDITILE;
        wParam = MDITILE_VERTICAL;
        break;
    case ID_WINDOW_ARRANGE:
        message = WM_MDIICONARRANGE;
        break;
    default:
        return FALSE;
    }
    if (ui) {
        // A probe just learns that the command has a handler, so its state is left alone.
        if (!ui->m_probeOnly)
            ui->Enable(MDIGetActive() != nullptr);
        return TRUE;
    }
    ::SendMessageA(m_hWndMDIClient, message, wParam, 0);
    return TRUE;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return FALSE;
    // The client's own keys, such as Ctrl+F4 and Ctrl+F6, go before the child's table, and that
    // before the base frame's.
    if (m_hWndMDIClient && TranslateMDISysAccel(m_hWndMDIClient, msg))
        return TRUE;
    CMDIChildWnd* child = MDIGetActive();
    // The frame's handle is passed, not the child's, so the resulting command arrives at the frame
    // and takes the usual route.
    if (child && child->m_hAccelTable && TranslateAcceleratorA(m_hWnd, child->m_hAccelTable, msg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(msg);
}

void CMDIFrameWnd::SetFrameMenu(HMENU menu)
{
    if (!m_hWndMDIClient || !menu)
        return;
    ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                   reinterpret_cast<LPARAM>(GetWindowMenuPopup(menu)));
    // WM_MDISETMENU does not repaint the menu bar, so the old one would stay visible without this.
    DrawMenuBar();
}

void CMDIFrameWnd::OnChildFramesChanged()
{
}
