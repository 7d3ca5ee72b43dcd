/*
 * Keeps the panes of the system's status bar control in step with a list of ids. The list sets how
 * many panes there are, each resize works their edges out again, and UpdateIndicators fills the
 * lock-key panes from the keyboard. While the list is empty, layout leaves the control untouched.
 */
#include "kit/CStatusBar.h"

#include "fw/CWinApp.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

constexpr int kIndicatorWidth = 48;

struct Indicator {
    UINT id;
    int key;
    LPCSTR text;
};

const Indicator kIndicators[] = {
    {ID_INDICATOR_CAPS, VK_CAPITAL, "CAP"},
    {ID_INDICATOR_NUM, VK_NUMLOCK, "NUM"},
    {ID_INDICATOR_SCRL, VK_SCROLL, "SCRL"},
};

} // namespace

BOOL CStatusBar::CreateBar(CWnd* parent, DWORD style, UINT id)
{
    m_dockSide = dockBottom;
    DWORD controlStyle = WS_CHILD | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | (style & WS_VISIBLE);
    return CreateEx(0, STATUSCLASSNAMEA, nullptr, controlStyle, CRect(0, 0, 100, 22), parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_ids.assign(ids, ids + count);
    LayoutPanes();
    // A leading id of 0 marks the message pane. Its text goes in after LayoutPanes, which creates
    // the parts.
    if (!m_ids.empty() && m_ids.front() == 0)
        SetPaneText(0, "Ready");
    UpdateIndicators();
    return TRUE;
}

void CStatusBar::LayoutPanes()
{
    if (!m_hWnd || m_ids.empty())
        return;
    CRect r;
    GetClientRect(&r);
    // The first pane stretches; every indicator gets a fixed width up to the size grip.
    std::vector<int> edges(m_ids.size(), -1);
    // SB_SETPARTS takes right edges. For a client width of 400 and four panes, x starts at 400 -
    // 16 - 3 * 48 = 240, giving 240, 288, 336 and -1; the -1 runs the last pane to the border.
    int x = r.right - 16 - kIndicatorWidth * static_cast<int>(m_ids.size() - 1);
    for (size_t i = 0; i + 1 < m_ids.size(); ++i) {
        edges[i] = x;
        x += kIndicatorWidth;
    }
    SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::SetPaneText(int index, LPCSTR text)
{
    SendMessage(SB_SETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
}

CString CStatusBar::GetPaneText(int index) const
{
    char buffer[256] = {};
    LRESULT info = ::SendMessageA(m_hWnd, SB_GETTEXTLENGTHA, static_cast<WPARAM>(index), 0);
    // Up to 255 characters fit with the terminator; longer text yields an empty string.
    if (LOWORD(info) >= sizeof(buffer))
        return CString();
    ::SendMessageA(m_hWnd, SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return CString(buffer);
}

void CStatusBar::UpdateIndicators()
{
    for (size_t i = 0; i < m_ids.size(); ++i) {
        for (const Indicator& ind : kIndicators) {
            if (ind.id != m_ids[i])
                continue;
            bool on = (GetKeyState(ind.key) & 1) != 0;
            // Writing only on a difference avoids needless repaints when this runs often.
            if (GetPaneText(static_cast<int>(i)) != CString(on ? ind.text : ""))
                SetPaneText(static_cast<int>(i), on ? ind.text : "");
        }
    }
}

int CStatusBar::CalcThickness(const CRect&)
{
    CRect r;
    GetWindowRect(&r);
    return r.Height();
}

void CStatusBar::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    LayoutPanes();
}
