/*
 * Runs a panel that is either a child of the frame, sized across its docked edge, or a floating
 * popup owned by the frame. Dock and Float convert the window between the two, and they and SizeTo
 * then have the frame lay out again. CalcThickness turns the wanted size into the shown one and
 * notes the room that later drags are clamped to. A drag starts on the sizing strip, follows the
 * captured mouse and ends when the capture goes. CreateBar must come first, since the other
 * methods use m_frame unchecked.
 */
#include "kit/CDockingBar.h"

#include "fw/CFrameWnd.h"
#include "fw/CView.h"
#include "kit/CVisualStyle.h"
#include "kit/DockingBarSizing.h"

namespace {

constexpr int kCaptionTextMargin = 4;

} // namespace

IMPLEMENT_DYNAMIC(CDockingBar, CControlBar)

BOOL CDockingBar::CreateBar(LPCSTR title, CFrameWnd* frame, const CRect& rect, UINT id, DWORD style)
{
    m_frame = frame;
    m_title = title;
    // A new bar starts at the left edge, so its docked size is a width; an empty rectangle gives
    // 200.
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
        // SetParent leaves WS_CHILD and WS_POPUP as they are, so they are changed by hand: to
        // child before the bar enters the frame here, to popup after it has left the frame in
        // Float.
        SetWindowLongPtrA(m_hWnd, GWL_STYLE, (GetStyle() & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_CHILD);
        SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, 0);
        ::SetParent(m_hWnd, m_frame->m_hWnd);
        // The system applies changed border and caption styles when told of a frame change.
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
    // A double click on the floating caption docks the bar back at this side.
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

CRect CDockingBar::GetCaptionRect() const
{
    // The system draws a floating bar's caption. The empty rectangle also keeps a double click in
    // the client area from calling Float.
    if (IsFloating())
        return CRect();
    CRect client;
    GetClientRect(&client);
    CRect caption = InsideSizingStrip(m_dockSide, client);
    caption.bottom = caption.top + kCaptionHeight;
    return caption;
}

CRect CDockingBar::GetContentRect() const
{
    CRect r;
    GetClientRect(&r);
    if (!IsFloating()) {
        r = InsideSizingStrip(m_dockSide, r);
        r.top += kCaptionHeight;
    }
    return r;
}

// The title is measured in the device context's default font, as OnPaint draws it; a font selected
// in one must be selected in the other. A title 60 wide needs 60 + 2 * 4 = 68 plus the edges.
int CDockingBar::MinimumDockedSize(int side) const
{
    const int edges = kSizingStripWidth + 2 * GetSystemMetrics(SM_CXEDGE);
    if (side == dockTop || side == dockBottom)
        return kCaptionHeight + edges;
    SIZE title = {};
    HDC dc = ::GetDC(m_hWnd);
    GetTextExtentPoint32A(dc, m_title, m_title.GetLength(), &title);
    ::ReleaseDC(m_hWnd, dc);
    return title.cx + 2 * kCaptionTextMargin + edges;
}

// m_dockedSize stays as wanted even when the result is smaller, so a bar cut down by a small frame
// gets its size back when the frame grows.
int CDockingBar::CalcThickness(const CRect& available)
{
    m_room = m_dockSide == dockLeft || m_dockSide == dockRight ? available.Width() : available.Height();
    return ClampDockedSize(m_dockedSize, MinimumDockedSize(m_dockSide), m_room);
}

void CDockingBar::RestoreThickness(int thickness)
{
    if (thickness > 0)
        m_dockedSize = thickness;
}

void CDockingBar::BeginSizing(POINT screenPoint)
{
    CRect shown;
    GetWindowRect(&shown);
    // The drag starts from the size the frame shows, which a small frame may have cut down.
    m_sizingStartSize = m_dockSide == dockLeft || m_dockSide == dockRight ? shown.Width() : shown.Height();
    m_dockedSize = m_sizingStartSize;
    m_sizingFrom = screenPoint;
    m_sizing = true;
    SetCapture(m_hWnd);
}

// Each move is measured from the start of the drag, not from the move before. When the clamp stops
// the edge and the pointer runs on, the two therefore meet again once the pointer comes back.
void CDockingBar::SizeTo(POINT screenPoint)
{
    const int wanted = DraggedDockedSize(m_dockSide, m_sizingStartSize, m_sizingFrom, screenPoint);
    const int size = ClampDockedSize(wanted, MinimumDockedSize(m_dockSide), m_room);
    if (size == m_dockedSize)
        return;
    m_dockedSize = size;
    m_frame->RecalcLayout();
}

LRESULT CDockingBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
        if (GetCaptionRect().PtInRect(CPoint(lParam)))
            Float();
        return 0;
    case WM_NCHITTEST: {
        if (IsFloating())
            break;
        CPoint at(lParam);
        ::ScreenToClient(m_hWnd, &at);
        CRect client;
        GetClientRect(&client);
        if (SizingStrip(m_dockSide, client).PtInRect(at))
            return SizingHitCode(m_dockSide);
        break;
    }
    case WM_NCLBUTTONDOWN:
        // Taken here so that the system does not begin its own sizing loop, which would size the
        // bar without the frame's layout.
        if (!IsFloating() && static_cast<int>(wParam) == SizingHitCode(m_dockSide)) {
            BeginSizing(CPoint(lParam));
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (m_sizing) {
            // With the mouse captured the point comes in client coordinates of the bar as it stands
            // now, and the bar moves as it is sized: the screen is the steady reference.
            CPoint at(lParam);
            ::ClientToScreen(m_hWnd, &at);
            SizeTo(at);
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
            return 0;
        }
        break;
    // The one place a drag ends: ReleaseCapture above leads here, and so does another window
    // taking the capture. The size reached so far stays.
    case WM_CAPTURECHANGED:
        m_sizing = false;
        break;
    case WM_NCLBUTTONDBLCLK:
        if (IsFloating() && wParam == HTCAPTION) {
            Dock(m_lastDockSide);
            return 0;
        }
        break;
    // A floating bar is hidden, not destroyed, so it can be shown again with its content and
    // docking side.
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
        CRect caption = GetCaptionRect();
        FillRect(dc, &caption, VisualStyleBrush(style.caption));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, style.captionText);
        caption.left += kCaptionTextMargin;
        DrawTextA(dc, m_title, -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
        // The edge runs round the whole client area, so it is drawn after the caption fill, which
        // would cover part of it.
        if (!style.flatButtons)
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    }
    EndPaint(m_hWnd, &ps);
}
