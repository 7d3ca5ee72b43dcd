/*
 * Filters the page's messages ahead of normal dispatch while a popup menu is active. Keys go
 * straight to the popup, and mouse messages are sorted by where they hit. A TRUE result means the
 * message is used up and reaches no control.
 */
#include "dialogs/MyBCGPropertyPage.h"

#include "kit/CPopupMenu.h"

IMPLEMENT_DYNCREATE(CMyBCGPropertyPage, CPropertyPage)

namespace {

// Covers presses, releases and double clicks of three buttons, in client and non-client areas;
// wheel messages are not included.
bool IsButtonMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP: case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN: case WM_NCMBUTTONUP: case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

} // namespace

BOOL CMyBCGPropertyPage::PreTranslateMessage(MSG* msg)
{
    CPopupMenu* popup = CPopupMenu::GetActive();
    if (!popup)
        return CPropertyPage::PreTranslateMessage(msg);

    switch (msg->message) {
    case WM_SYSKEYDOWN:
    case WM_CONTEXTMENU:
        if (msg->wParam == VK_MENU) {
            popup->Close();
            return TRUE;
        }
        break;
    case WM_KEYDOWN:
        popup->OnKeyDown(static_cast<UINT>(msg->wParam));
        return TRUE;
    case WM_SYSKEYUP:
        return TRUE;
    case WM_MOUSEMOVE:
        // Moves inside the popup return FALSE, so they are still dispatched to it.
        return popup->HitTest(msg->pt) != CPopupMenu::Hit::Inside;
    default:
        break;
    }
    if (!IsButtonMessage(msg->message))
        return CPropertyPage::PreTranslateMessage(msg);
    switch (popup->HitTest(msg->pt)) {
    case CPopupMenu::Hit::Outside:
        // The click is used up, so it closes the popup without also pressing the control under it.
        popup->Close();
        SetFocus();
        return TRUE;
    case CPopupMenu::Hit::Opener:
        return TRUE;
    case CPopupMenu::Hit::Inside:
        break;
    }
    return CPropertyPage::PreTranslateMessage(msg);
}
