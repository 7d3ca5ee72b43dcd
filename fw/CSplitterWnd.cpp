#include "fw/CSplitterWnd.h"

#include "fw/CFrameWnd.h"
#include "fw/CView.h"
#include "fw/FrameworkIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

namespace {

LPCSTR RegisterSplitterClass()
{
    static const char kName[] = "OrbSplitter";
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExA(ResourceInstance(), kName, &wc))
        return kName;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ResourceInstance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kName;
    RegisterClassExA(&wc);
    return kName;
}

} // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    if (!parent || rows < 1 || columns < 1 || rows > kMaxRows || columns > kMaxColumns)
        return FALSE;
    m_rows.assign(static_cast<size_t>(rows), Track{});
    m_columns.assign(static_cast<size_t>(columns), Track{});
    // Children clipped, so the panes never flicker under the bars' painting.
    return CreateEx(0, RegisterSplitterClass(), nullptr, style | WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                    parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initialSize,
                              CCreateContext* context)
{
    if (row < 0 || column < 0 || row >= GetRowCount() || column >= GetColumnCount() || !viewClass)
        return FALSE;
    CObject* object = viewClass->CreateObject();
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CView))) {
        delete object;
        return FALSE;
    }
    m_rows[static_cast<size_t>(row)].ideal = initialSize.cy;
    m_columns[static_cast<size_t>(column)].ideal = initialSize.cx;
    // A view whose window fails deletes itself.
    return static_cast<CView*>(object)->CreateView(this, IdFromRowCol(row, column), context);
}

CWnd* CSplitterWnd::GetPane(int row, int column) const
{
    if (!m_hWnd)
        return nullptr;
    return FromHandle(::GetDlgItem(m_hWnd, static_cast<int>(IdFromRowCol(row, column))));
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_rows[static_cast<size_t>(row)].ideal = ideal;
    m_rows[static_cast<size_t>(row)].minimum = minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    m_columns[static_cast<size_t>(column)].ideal = ideal;
    m_columns[static_cast<size_t>(column)].minimum = minimum;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    current = minimum = 0;
    if (row < 0 || row >= GetRowCount())
        return;
    current = m_rows[static_cast<size_t>(row)].current;
    minimum = m_rows[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    current = minimum = 0;
    if (column < 0 || column >= GetColumnCount())
        return;
    current = m_columns[static_cast<size_t>(column)].current;
    minimum = m_columns[static_cast<size_t>(column)].minimum;
}

// Each track but the last takes its ideal size (at least its minimum) while room is left; the
// last takes the rest.
void CSplitterWnd::Distribute(std::vector<Track>& tracks, int total)
{
    int left = total - kBarWidth * (static_cast<int>(tracks.size()) - 1);
    for (size_t i = 0; i + 1 < tracks.size(); ++i) {
        int wanted = (std::max)(tracks[i].ideal, tracks[i].minimum);
        tracks[i].current = (std::max)(0, (std::min)(wanted, left));
        left -= tracks[i].current;
    }
    tracks.back().current = (std::max)(0, left);
}

void CSplitterWnd::RecalcLayout()
{
    if (!m_hWnd || m_rows.empty())
        return;
    CRect client;
    GetClientRect(&client);
    Distribute(m_rows, client.Height());
    Distribute(m_columns, client.Width());
    HDWP positions = BeginDeferWindowPos(GetRowCount() * GetColumnCount());
    int y = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        int x = 0;
        int height = m_rows[static_cast<size_t>(r)].current;
        for (int c = 0; c < GetColumnCount(); ++c) {
            int width = m_columns[static_cast<size_t>(c)].current;
            HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(IdFromRowCol(r, c)));
            if (pane && positions)
                positions = DeferWindowPos(positions, pane, nullptr, x, y, width, height,
                                           SWP_NOZORDER | SWP_NOACTIVATE);
            x += width + kBarWidth;
        }
        y += height + kBarWidth;
    }
    if (positions)
        EndDeferWindowPos(positions);
    Invalidate();
}

void CSplitterWnd::OnSize(UINT type, int, int)
{
    Default();
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

// Only the bars show: the panes cover the rest.
void CSplitterWnd::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    CRect client;
    GetClientRect(&client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(m_hWnd, &ps);
}

int CSplitterWnd::HitRowBar(POINT p) const
{
    int y = 0;
    for (int r = 0; r + 1 < GetRowCount(); ++r) {
        y += m_rows[static_cast<size_t>(r)].current;
        if (p.y >= y && p.y < y + kBarWidth)
            return r;
        y += kBarWidth;
    }
    return -1;
}

int CSplitterWnd::HitColumnBar(POINT p) const
{
    int x = 0;
    for (int c = 0; c + 1 < GetColumnCount(); ++c) {
        x += m_columns[static_cast<size_t>(c)].current;
        if (p.x >= x && p.x < x + kBarWidth)
            return c;
        x += kBarWidth;
    }
    return -1;
}

LRESULT CSplitterWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETCURSOR: {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(m_hWnd, &p);
        if (reinterpret_cast<HWND>(wParam) != m_hWnd)
            break;
        if (HitColumnBar(p) >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        if (HitRowBar(p) >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_SIZENS));
            return TRUE;
        }
        break;
    }
    case WM_LBUTTONDOWN: {
        POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        m_dragColumn = HitColumnBar(p);
        m_dragRow = m_dragColumn < 0 ? HitRowBar(p) : -1;
        if (m_dragColumn < 0 && m_dragRow < 0)
            break;
        m_dragStart = p;
        m_dragStartSize = m_dragColumn >= 0 ? m_columns[static_cast<size_t>(m_dragColumn)].current
                                            : m_rows[static_cast<size_t>(m_dragRow)].current;
        SetCapture(m_hWnd);
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        if (GetCapture() != m_hWnd || (m_dragColumn < 0 && m_dragRow < 0))
            break;
        POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (m_dragColumn >= 0) {
            Track& t = m_columns[static_cast<size_t>(m_dragColumn)];
            t.ideal = (std::max)(t.minimum, m_dragStartSize + static_cast<int>(p.x - m_dragStart.x));
        } else {
            Track& t = m_rows[static_cast<size_t>(m_dragRow)];
            t.ideal = (std::max)(t.minimum, m_dragStartSize + static_cast<int>(p.y - m_dragStart.y));
        }
        RecalcLayout();
        if (message == WM_LBUTTONUP) {
            m_dragColumn = m_dragRow = -1;
            ReleaseCapture();
        }
        return 0;
    }
    case WM_CAPTURECHANGED:
        m_dragColumn = m_dragRow = -1;
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Menu commands that reach the splitter (a pane's own popup menu) go along the frame's route.
BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam)
        return CWnd::OnCommand(wParam, lParam);
    CFrameWnd* frame = GetParentFrame();
    return frame && frame->RouteCommand(LOWORD(wParam), nullptr);
}

CWnd* CSplitterWnd::GetActivePane(int* row, int* column) const
{
    CFrameWnd* frame = GetParentFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view || !view->m_hWnd || !IsChild(m_hWnd, view->m_hWnd))
        return nullptr;
    // The pane of this splitter that holds the view (itself, or a nested splitter around it).
    HWND pane = view->m_hWnd;
    while (pane && ::GetParent(pane) != m_hWnd)
        pane = ::GetParent(pane);
    int id = ::GetDlgCtrlID(pane);
    if (row)
        *row = (id - static_cast<int>(kFirstPaneId)) / 16;
    if (column)
        *column = (id - static_cast<int>(kFirstPaneId)) % 16;
    return view;
}

void CSplitterWnd::SetActivePane(int row, int column)
{
    CWnd* pane = GetPane(row, column);
    CFrameWnd* frame = GetParentFrame();
    if (!pane || !frame)
        return;
    if (pane->IsKindOf(RUNTIME_CLASS(CView)))
        frame->SetActiveView(static_cast<CView*>(pane), FALSE);
    pane->SetFocus();
}

CSplitterWnd* CSplitterWnd::Outermost()
{
    CSplitterWnd* outer = this;
    for (;;) {
        CWnd* parent = FromHandlePermanent(::GetParent(outer->m_hWnd));
        if (!parent || !parent->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
            return outer;
        outer = static_cast<CSplitterWnd*>(parent);
    }
}

void CSplitterWnd::CollectLeaves(std::vector<HWND>& leaves) const
{
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(IdFromRowCol(r, c)));
            CWnd* wnd = FromHandlePermanent(pane);
            if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
                static_cast<CSplitterWnd*>(wnd)->CollectLeaves(leaves);
            else if (pane)
                leaves.push_back(pane);
        }
    }
}

void CSplitterWnd::ActivateNext(BOOL previous)
{
    std::vector<HWND> leaves;
    Outermost()->CollectLeaves(leaves);
    CFrameWnd* frame = GetParentFrame();
    if (leaves.empty() || !frame)
        return;
    // The leaf that holds the active view (a tab view's pane holds views of its own).
    CView* active = frame->GetActiveView();
    HWND activeWindow = active ? active->m_hWnd : nullptr;
    auto at = std::find_if(leaves.begin(), leaves.end(), [activeWindow](HWND leaf) {
        return activeWindow && (leaf == activeWindow || IsChild(leaf, activeWindow));
    });
    size_t index = at == leaves.end() ? 0 : static_cast<size_t>(at - leaves.begin());
    size_t count = leaves.size();
    size_t next = at == leaves.end() ? 0 : (previous ? index + count - 1 : index + 1) % count;
    CWnd* pane = FromHandle(leaves[next]);
    if (pane->IsKindOf(RUNTIME_CLASS(CView)))
        frame->SetActiveView(static_cast<CView*>(pane), FALSE);
    pane->SetFocus();
}

BOOL CSplitterWnd::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_NEXT_PANE && id != ID_PREV_PANE)
        return FALSE;
    if (ui) {
        if (!ui->m_probeOnly)
            ui->Enable(TRUE);
        return TRUE;
    }
    ActivateNext(id == ID_PREV_PANE);
    return TRUE;
}
