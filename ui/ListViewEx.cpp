/*
 * Watches a list control's messages to keep its colours, client width and state-image width in
 * fields, and passes them on to the base class. The width taken from a resize is what OnPaint
 * later uses to stretch the update area, while focus changes lead through OnFocusChange to
 * RepaintSelectedItems. Both reactions take place only with full-row selection in report view.
 */
#include "ui/ListViewEx.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CListViewEx, CListView)

int StateImageOffsetFor(int majorVersion, HIMAGELIST stateImages)
{
    if (majorVersion >= 4 || !stateImages)
        return 0;
    int cx = 0;
    int cy = 0;
    return ImageList_GetIconSize(stateImages, &cx, &cy) ? cx : 0;
}

CListViewEx::CListViewEx()
    : m_textColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_textBkColor(GetSysColor(COLOR_WINDOW)),
      m_bkColor(GetSysColor(COLOR_WINDOW))
{
}

bool CListViewEx::WantsFullRowPainting() const
{
    return m_fullRowSel && GetViewType() == LVS_REPORT;
}

LRESULT CListViewEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LVM_SETTEXTCOLOR:
        m_textColor = static_cast<COLORREF>(lParam);
        break;
    case LVM_SETTEXTBKCOLOR:
        m_textBkColor = static_cast<COLORREF>(lParam);
        break;
    case LVM_SETBKCOLOR:
        m_bkColor = static_cast<COLORREF>(lParam);
        break;
    case LVM_SETIMAGELIST:
        if (wParam == LVSIL_STATE)
            m_stateImageOffset = StateImageOffsetFor(LOBYTE(LOWORD(GetVersion())), reinterpret_cast<HIMAGELIST>(lParam));
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The base goes first, so the list has handled the focus change before its rows are
        // repainted. For both messages wParam is the other window, the one losing or gaining the
        // focus.
        LRESULT result = CListView::WindowProc(message, wParam, lParam);
        OnFocusChange(reinterpret_cast<HWND>(wParam));
        return result;
    }
    default:
        break;
    }
    return CListView::WindowProc(message, wParam, lParam);
}

// A window of our own (an in-place edit) taking or giving back the focus changes nothing in how
// the rows look.
void CListViewEx::OnFocusChange(HWND other)
{
    // A null window, as when the focus goes to another program, counts as outside and leads to a
    // repaint.
    if (!m_hWnd || (other && IsChild(m_hWnd, other)))
        return;
    if (WantsFullRowPainting())
        RepaintSelectedItems();
}

void CListViewEx::OnSize(UINT type, int cx, int cy)
{
    m_clientWidth = cx;
    CListView::OnSize(type, cx, cy);
}

// The list repaints only the columns of a row; a highlighted row reaches to the client edge, so
// the area right of the last column is repainted with it.
void CListViewEx::OnPaint()
{
    if (m_clientWidthSel && WantsFullRowPainting()) {
        RECT bounds = {};
        // The message reads the wanted part of the row from left before it fills in the rectangle.
        bounds.left = LVIR_BOUNDS;
        RECT update = {};
        // Row 0 supplies the right edge for the whole list; with no rows the call fails and
        // painting goes on unwidened.
        if (SendMessage(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&bounds)) && bounds.right < m_clientWidth &&
            GetUpdateRect(m_hWnd, &update, FALSE)) {
            // This must come before the base paints, so that the same paint covers the wider area.
            // With columns ending at 300 and a client width of 500, an update from 40 to 300
            // becomes 40 to 500, and one starting at 320 is pulled back to 299.
            update.left = std::min(update.left, bounds.right - 1);
            update.right = m_clientWidth;
            InvalidateRect(m_hWnd, &update, FALSE);
        }
    }
    CListView::OnPaint();
}

void CListViewEx::RepaintSelectedItems()
{
    int focused = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    auto repaint = [this](int row) {
        RECT label = {};
        label.left = LVIR_LABEL;
        RECT bounds = {};
        bounds.left = LVIR_BOUNDS;
        if (!SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&label)) ||
            !SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)))
            return;
        label.right = bounds.right;
        InvalidateRect(m_hWnd, &label, FALSE);
    };
    if (focused >= 0)
        repaint(focused);
    if (!(GetStyle() & LVS_SHOWSELALWAYS)) {
        // Each search starts after the row just found; -1 means there are no more and ends the
        // loop.
        for (int row = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)); row >= 0;
             row = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
            repaint(row);
    }
    UpdateWindow();
}
