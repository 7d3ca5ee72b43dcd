#include "kit/CCheckBox.h"

namespace {

// The system's check box square at 96 dots per inch, and the dots per inch it scales with.
constexpr int kBoxSize = 13;
constexpr int kBaseDpi = 96;

// Messages on which the system's button paints itself at once, without a WM_PAINT: its label is
// then cut again, so the control asks for a paint of its own afterwards.
bool RepaintsDirectly(UINT message)
{
    switch (message) {
    case WM_ENABLE: case WM_SETTEXT: case WM_SETFONT: case WM_UPDATEUISTATE: case WM_SETFOCUS: case WM_KILLFOCUS:
    case BM_SETCHECK: case BM_SETSTATE: case BM_SETSTYLE:
        return true;
    default:
        return false;
    }
}

} // namespace

LRESULT CCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (::IsWindowEnabled(m_hWnd))
        return CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        PaintDisabled(dc);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
    if (message == WM_PRINTCLIENT) {
        PaintDisabled(reinterpret_cast<HDC>(wParam));
        return 0;
    }
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (RepaintsDirectly(message))
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return result;
}

// The layout is the system's: the square centred at the left, the label half a digit's width
// after it and centred too, both in the colours of a disabled control.
void CCheckBox::PaintDisabled(HDC dc)
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    HWND parent = ::GetParent(m_hWnd);
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                         reinterpret_cast<LPARAM>(m_hWnd)));
    ::FillRect(dc, &client, brush ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));

    const int box = kBoxSize * ::GetDeviceCaps(dc, LOGPIXELSY) / kBaseDpi;
    RECT square = {client.left, (client.top + client.bottom - box) / 2, client.left + box, 0};
    square.bottom = square.top + box;
    const bool checked = (::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0) & BST_CHECKED) != 0;
    ::DrawFrameControl(dc, &square, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE | (checked ? DFCS_CHECKED : 0));

    const CString text = GetWindowText();
    RECT extent = {0, 0, 0, 0};
    ::DrawTextA(dc, text.GetString(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    INT digitWidth = 0;
    ::GetCharWidth32A(dc, '0', '0', &digitWidth);
    TEXTMETRICA metrics;
    ::GetTextMetricsA(dc, &metrics);
    const int left = square.right + digitWidth / 2;
    const int top = (client.top + client.bottom - extent.bottom) / 2;
    // Room beyond the advance for the last letter's ink: its overhang, at least one average letter.
    const int width = extent.right + (metrics.tmOverhang > metrics.tmAveCharWidth ? metrics.tmOverhang
                                                                                    : metrics.tmAveCharWidth);
    ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.GetString()), 0, left, top, width,
                 extent.bottom, DST_PREFIXTEXT | DSS_DISABLED);
    ::SelectObject(dc, oldFont);
}
