#include "kit/CMenuButton.h"

#include "kit/CPopupMenu.h"

IMPLEMENT_DYNAMIC(CMenuButton, CWnd)

namespace {

bool IsOpenFor(HWND button)
{
    CPopupMenu* popup = CPopupMenu::GetActive();
    return popup && popup->GetOpener() == button;
}

} // namespace

void CMenuButton::OpenMenu()
{
    if (!m_hMenu || !m_hWnd)
        return;
    RECT r;
    GetWindowRect(&r);
    HWND self = m_hWnd;
    CPopupMenu::Open(m_hMenu, POINT{r.left, r.bottom}, self, [this](UINT command) { OnChosen(command); });
}

void CMenuButton::OnChosen(UINT command)
{
    m_nMenuResult = command;
    HWND parent = ::GetParent(m_hWnd);
    ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
    // A click that arrives later without a choice (Enter on the focused button) chooses nothing.
    m_nMenuResult = 0;
}

LRESULT CMenuButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The button opens its menu in place of pressing itself, so no click reaches the parent.
        SetFocus();
        if (IsOpenFor(m_hWnd))
            CPopupMenu::GetActive()->Close();
        else
            OpenMenu();
        return 0;
    case WM_GETDLGCODE:
        // Enter on the focused button opens the menu rather than clicking it.
        if (lParam && reinterpret_cast<MSG*>(lParam)->message == WM_KEYDOWN && reinterpret_cast<MSG*>(lParam)->wParam == VK_RETURN)
            return DLGC_WANTMESSAGE | DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        break;
    case WM_KEYDOWN:
        if (IsOpenFor(m_hWnd)) {
            CPopupMenu::GetActive()->OnKeyDown(static_cast<UINT>(wParam));
            return 0;
        }
        if (wParam == VK_SPACE || wParam == VK_RETURN || wParam == VK_DOWN) {
            OpenMenu();
            return 0;
        }
        break;
    case WM_KILLFOCUS:
    case WM_DESTROY:
        if (IsOpenFor(m_hWnd))
            CPopupMenu::GetActive()->Close();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
