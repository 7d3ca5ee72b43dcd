#include "dialogs/wizards/WizardPageFocus.h"

#include "fw/CPropertyPage.h"

void FocusWizardControl(CPropertyPage& page, int controlId)
{
    HWND control = page.GetDlgItemHandle(controlId);
    HWND sheet = page.m_hWnd ? ::GetParent(page.m_hWnd) : nullptr;
    if (control && sheet)
        ::PostMessageA(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}
