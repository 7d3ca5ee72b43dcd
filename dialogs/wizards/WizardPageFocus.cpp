/*
 * Moves the keyboard focus by posting WM_NEXTDLGCTL to the sheet, the page's parent window.
 */
#include "dialogs/wizards/WizardPageFocus.h"

#include "fw/CPropertyPage.h"

namespace {

void PostFocus(HWND sheet, HWND control)
{
    // TRUE marks wParam as a window handle. A null sheet must not get here: PostMessage would then
    // queue the message for the thread itself.
    if (control && sheet)
        ::PostMessageA(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

HWND SheetOf(const CPropertyPage& page)
{
    return page.m_hWnd ? ::GetParent(page.m_hWnd) : nullptr;
}

} // namespace

void FocusWizardControl(CPropertyPage& page, int controlId)
{
    PostFocus(SheetOf(page), page.GetDlgItemHandle(controlId));
}

void FocusWizardButton(CPropertyPage& page, int buttonId)
{
    HWND sheet = SheetOf(page);
    PostFocus(sheet, sheet ? ::GetDlgItem(sheet, buttonId) : nullptr);
}
