/*
 * Mirrors the frame's visible MDI children in a system tab control and turns tab choices back into
 * activation. Refresh rebuilds the tabs and stores each child's window handle in its tab, which
 * OnNotifyReflect later reads to find the window. CreateBar comes first, since it sets the frame
 * that the other paths use. The close button is no window of its own: WindowProc paints it over
 * the control and tests clicks against the same rectangle.
 */
#include "kit/CMDITabBar.h"

#include "fw/CMDIFrameWnd.h"
#include "kit/CVisualStyle.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CMDITabBar, CControlBar)

namespace {

constexpr int kTabHeight = 24;
constexpr int kCloseSize = 16;

} // namespace

BOOL CMDITabBar::CreateBar(CMDIFrameWnd* frame, UINT id)
{
    m_frame = frame;
    m_dockSide = dockTop;
    if (!CreateEx(0, WC_TABCONTROLA, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER,
                  CRect(0, 0, 100, kTabHeight), frame, id))
        return FALSE;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    frame->AddControlBar(this);
    return TRUE;
}

void CMDITabBar::Refresh()
{
    if (!m_hWnd || !m_frame)
        return;
    // While this is set, OnNotifyReflect ignores selection notices, so rebuilding the tabs cannot
    // activate a child.
    m_refreshing = true;
    SendMessage(TCM_DELETEALLITEMS);
    int index = 0;
    CMDIChildWnd* active = m_frame->MDIGetActive();
    for (CMDIChildWnd* child : m_frame->GetChildFrames()) {
        // Skipped children do not advance index, so the tab numbers stay contiguous.
        if (!::IsWindow(child->m_hWnd) || !child->HasVisibleStyle())
            continue;
        CString title = child->GetWindowText();
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(title));
        item.lParam = reinterpret_cast<LPARAM>(child->m_hWnd);
        SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        if (child == active)
            SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index));
        ++index;
    }
    m_refreshing = false;
    Invalidate();
}

int CMDITabBar::GetTabCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, TCM_GETITEMCOUNT, 0, 0));
}

CString CMDITabBar::GetTabText(int index) const
{
    char buffer[260] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof(buffer);
    ::SendMessageA(m_hWnd, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return CString(buffer);
}

int CMDITabBar::GetCurSel() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, TCM_GETCURSEL, 0, 0));
}

int CMDITabBar::CalcThickness(const CRect&)
{
    // With no tabs the bar asks for no room at all.
    return GetTabCount() > 0 ? kTabHeight : 0;
}

CRect CMDITabBar::CloseButtonRect() const
{
    CRect r;
    GetClientRect(&r);
    // A client area 200 wide gives left 180, right 196, top 4 and bottom 20: a 16-pixel square
    // centred in the tab height.
    return CRect(r.right - kCloseSize - 4, (kTabHeight - kCloseSize) / 2, r.right - 4, (kTabHeight + kCloseSize) / 2);
}

BOOL CMDITabBar::OnNotifyReflect(NMHDR* header, LRESULT* result)
{
    if (header->code != TCN_SELCHANGE || m_refreshing)
        return FALSE;
    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    SendMessage(TCM_GETITEMA, static_cast<WPARAM>(GetCurSel()), reinterpret_cast<LPARAM>(&item));
    // The handle is looked up rather than cast to an object, so a lookup that finds nothing
    // activates nothing.
    CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(item.lParam));
    if (child)
        m_frame->MDIActivate(child);
    *result = 0;
    return TRUE;
}

LRESULT CMDITabBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONUP && CloseButtonRect().PtInRect(CPoint(lParam))) {
        CMDIChildWnd* active = m_frame->MDIGetActive();
        // Posting lets this mouse message finish before the child starts to close.
        if (active)
            active->PostMessage(WM_CLOSE);
        return 0;
    }
    LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
    // The control has to paint first, or its own drawing would cover the button.
    if (message == WM_PAINT && GetTabCount() > 0) {
        HDC dc = GetDC(m_hWnd);
        CRect box = CloseButtonRect();
        DrawFrameControl(dc, &box, DFC_CAPTION, DFCS_CAPTIONCLOSE | (CurrentVisualStyle().flatButtons ? DFCS_FLAT : 0));
        ReleaseDC(m_hWnd, dc);
    }
    return result;
}
