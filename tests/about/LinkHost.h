#pragma once
// A visible top-level window of ours holding one static control bound to a CHyperlinkStatic, as a
// dialog holds the About box's link: the parent reflects the control's clicks and colours to it.
#include "fw/CWnd.h"
#include "dialogs/HyperlinkStatic.h"

#include <memory>

class LinkHost {
public:
    // The static's rectangle in the host's client area; the host stands at (100, 100).
    LinkHost(const char* text, DWORD style, RECT rect = {20, 20, 220, 50}, const char* url = "")
    {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA wc = {};
        if (!GetClassInfoA(instance, "OrbLinkHost", &wc)) {
            wc.lpfnWndProc = DefWindowProcA;
            wc.hInstance = instance;
            wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
            wc.lpszClassName = "OrbLinkHost";
            RegisterClassA(&wc);
        }
        m_host.CreateEx(WS_EX_TOPMOST, "OrbLinkHost", "link host", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 220),
                        nullptr, 0);
        HWND control = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                       rect.right - rect.left, rect.bottom - rect.top, m_host.m_hWnd, nullptr,
                                       instance, nullptr);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        link = std::make_unique<CHyperlinkStatic>();
        link->m_url = url;
        link->SubclassWindow(control);
    }

    // The control's rectangle in the host's client area.
    RECT LinkRect() const
    {
        RECT r;
        GetWindowRect(link->m_hWnd, &r);
        MapWindowPoints(nullptr, m_host.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The text colour the control would paint with now, asked the way the control asks.
    COLORREF TextColor() const
    {
        HDC dc = CreateCompatibleDC(nullptr);
        SendMessageA(m_host.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(link->m_hWnd));
        COLORREF color = GetTextColor(dc);
        DeleteDC(dc);
        return color;
    }

    HWND Host() const { return m_host.m_hWnd; }

    std::unique_ptr<CHyperlinkStatic> link;

private:
    CWnd m_host;
};
