/*
 * Implements a document window inside an MDI main frame. The MDI client window creates, activates
 * and destroys it, so LoadFrame, MDIActivate and DestroyWindow go through the client or the main
 * frame instead of acting on the window directly. The child has no menu bar of its own: on
 * activation it puts its menu on the main frame, and when the last child goes the default menu
 * returns. Title changes, activation and destruction are also reported to the main frame through
 * OnChildFramesChanged.
 */
#include "fw/CMDIFrameWnd.h"

#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CWinApp.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    CWnd* owner = parent ? parent : CWinApp::GetMainWnd();
    if (!owner || !owner->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return FALSE;
    auto* mdiFrame = static_cast<CMDIFrameWnd*>(owner);
    m_nIDResource = resourceId;
    m_hAccelTable = LoadAcceleratorsA(ResourceInstance(), MAKEINTRESOURCEA(resourceId));
    // Without a template menu m_hMenuShared is not set here, and activation falls back to the main
    // frame's default menu.
    if (context && context->m_pNewDocTemplate)
        m_hMenuShared = context->m_pNewDocTemplate->m_hMenuShared;

    // The MDI client creates the window, so the creation parameters pass PreCreateWindow here.
    CREATESTRUCTA cs = {};
    cs.lpszClass = RegisterFrameClass(resourceId);
    cs.lpszName = "";
    cs.hInstance = ResourceInstance();
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.style = style & ~(WS_VISIBLE | WS_MAXIMIZE);
    cs.hwndParent = mdiFrame->m_hWndMDIClient;
    // Called before the fields are copied, so that what an override changes in them reaches the
    // MDI client.
    if (!PreCreateWindow(cs))
        return FALSE;
    MDICREATESTRUCTA mcs = {};
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    mcs.style = cs.style;
    // Must be set before WM_MDICREATE is sent, because OnCreate runs inside that call and reads
    // it.
    m_createContext = context;
    HWND hwnd;
    {
        CreationBinding binding(this);
        hwnd = reinterpret_cast<HWND>(::SendMessageA(mdiFrame->m_hWndMDIClient, WM_MDICREATE, 0,
                                                     reinterpret_cast<LPARAM>(&mcs)));
    }
    if (!hwnd)
        return FALSE;   // when the window existed, the frame has deleted itself
    m_createContext = nullptr;
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // The direct parent is the MDI client; the main frame is one level further up.
    HWND client = ::GetParent(m_hWnd);
    CWnd* frame = FromHandlePermanent(client ? ::GetParent(client) : nullptr);
    return frame && frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(frame) : nullptr;
}

void CMDIChildWnd::MDIActivate()
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame)
        frame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    MDIDestroy();
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int cmdShow)
{
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL)
{
    CDocument* doc = GetActiveDocument();
    if (doc)
        SetWindowText(doc->GetTitle());
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame)
        frame->OnChildFramesChanged();
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // MDI children need this default procedure for their maximising, activation and system menu
    // keys.
    return DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_MDIACTIVATE)
        return CFrameWnd::WindowProc(message, wParam, lParam);
    LRESULT result = Default();
    CMDIFrameWnd* frame = GetMDIFrame();
    // Both the child losing activation and the one gaining it get this message; lParam is the one
    // gaining it, so only that child switches the menu.
    if (frame && reinterpret_cast<HWND>(lParam) == m_hWnd) {
        frame->SetFrameMenu(m_hMenuShared ? m_hMenuShared : frame->m_hMenuDefault);
        frame->OnChildFramesChanged();
    }
    return result;
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*)
{
    return FALSE;   // the main frame translates the accelerators of the active child
}

void CMDIChildWnd::OnDestroy()
{
    // Looked up first, while the window and its parents can still be reached.
    CMDIFrameWnd* frame = GetMDIFrame();
    CFrameWnd::OnDestroy();
    if (!frame)
        return;
    bool othersLeft = false;
    // The list may still contain this child, so it is left out of the test.
    for (CMDIChildWnd* child : frame->GetChildFrames())
        othersLeft = othersLeft || child != this;
    if (!othersLeft)
        frame->SetFrameMenu(frame->m_hMenuDefault);
    frame->OnChildFramesChanged();
}
