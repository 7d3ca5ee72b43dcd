/*
 * Wraps the standard tree-view control and adds a step after the normal handling of two messages:
 * raising the tooltip when it shows, and reporting a lost focus through m_onKillFocus.
 */
#include "ui/SyntaxTreeCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CSyntaxTreeCtrl, CWnd)

BOOL CSyntaxTreeCtrl::CreateTree(CWnd* parent, UINT id)
{
    // Created with an empty rectangle, so the owner has to size it before it can be seen.
    return CreateEx(0, WC_TREEVIEWA, "",
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | TVS_HASBUTTONS
                        | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                    CRect(0, 0, 0, 0), parent, id);
}

LRESULT CSyntaxTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        HWND tip = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, TVM_GETTOOLTIPS, 0, 0));
        // Only this tree's own tooltip counts; other notifications go on to the common call below.
        if (header && header->code == TTN_SHOW && tip && header->hwndFrom == tip) {
            // The tree places its tip first; then the tip goes on top where it stands.
            LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            ::SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return result;
        }
        break;
    }
    case WM_KILLFOCUS: {
        // The base finishes first and its result is kept, so the callback cannot change what is
        // returned.
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        if (m_onKillFocus)
            m_onKillFocus(reinterpret_cast<HWND>(wParam));
        return result;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
