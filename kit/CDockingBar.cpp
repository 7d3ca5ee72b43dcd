#include "kit/CDockingBar.h"

#include "fw/CFrameWnd.h"
#include "fw/CView.h"
#include "kit/CVisualStyle.h"

IMPLEMENT_DYNAMIC(CDockingBar, CControlBar)

BOOL CDockingBar::CreateBar(LPCSTR title, CFrameWnd* frame, const CRect& rect, UINT id, DWORD style)
{
    m_frame = frame;
    m_title = title;
    m_dockedSize = rect.Width() > 0 ? rect.Width() : 200;
    m_dockSide = dockLeft;
    DWORD windowStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (style & WS_VISIBLE);
    if (!CreateEx(0, RegisterPlainWindowClass(), title, windowStyle, rect, frame, id))
        return FALSE;
    frame->AddControlBar(this);
    return TRUE;
}

void CDockingBar::Dock(int side)
{
    if (side < dockTop || side > dockRight)
        side = dockLeft;
    if (IsFloating()) {
        SetWindowLongPtrA(m_hWnd, GWL_STYLE, (GetStyle() & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_CHILD);
        SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, 0);
        ::SetParent(m_hWnd, m_frame->m_hWnd);
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    m_dockSide = side;
    m_lastDockSide = side;
    m_frame->RecalcLayout();
}

void CDockingBar::Float()
{
    if (IsFloating())
        return;
    CRect r;
    GetWindowRect(&r);
    m_lastDockSide = m_dockSide;
    m_dockSide = dockFloat;
    ::SetParent(m_hWnd, nullptr);
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, (GetStyle() & ~WS_CHILD) | WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU);
    SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    // A floating bar belongs to the frame: it stays above it and goes with it.
    SetWindowLongPtrA(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_frame->m_hWnd));
    SetWindowPos(nullptr, r.left + 20, r.top + 20, r.Width(), r.Height(), SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    m_frame->RecalcLayout();
}

CRect CDockingBar::GetContentRect() const
{
    CRect r;
    GetClientRect(&r);
    if (!IsFloating())
        r.top += kCaptionHeight;
    return r;
}

int CDockingBar::CalcThickness(const CRect&)
{
    return m_dockedSize;
}

LRESULT CDockingBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
        if (!IsFloating() && static_cast<short>(HIWORD(lParam)) < kCaptionHeight)
            Float();
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (IsFloating() && wParam == HTCAPTION) {
            Dock(m_lastDockSide);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (IsFloating()) {
            ShowWindow(SW_HIDE);
            return 0;
        }
        break;
    case WM_SIZE:
        LayoutContent();
        Invalidate();
        break;
    default:
        break;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

void CDockingBar::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    CRect r;
    GetClientRect(&r);
    const VisualStyle& style = CurrentVisualStyle();
    FillRect(dc, &r, VisualStyleBrush(style.barFace));
    if (!IsFloating()) {
        CRect caption(r.left, r.top, r.right, r.top + kCaptionHeight);
        FillRect(dc, &caption, VisualStyleBrush(style.caption));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, style.captionText);
        caption.left += 4;
        DrawTextA(dc, m_title, -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
        if (!style.flatButtons)
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    }
    EndPaint(m_hWnd, &ps);
}
