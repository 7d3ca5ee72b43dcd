/*
 * Turns notifications from a page's controls into its modified mark, but only after FinishFilling
 * has set m_filled.
 */
#include "dialogs/options/OptionsPage.h"

void COptionsPage::FinishFilling()
{
    m_filled = true;
    SetModified(FALSE);
}

void COptionsPage::EnableControls(const int* ids, int count, bool enabled)
{
    for (int i = 0; i < count; ++i)
        ::EnableWindow(::GetDlgItem(m_hWnd, ids[i]), enabled);
}

BOOL COptionsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    WORD code = HIWORD(wParam);
    // lParam is the control's window and is zero for menu and accelerator commands. These changes
    // end here and do not reach the base class.
    if (m_filled && lParam && (code == EN_CHANGE || code == CBN_SELCHANGE)) {
        // A read-only preview changes by itself, not by the user.
        if ((::GetWindowLongA(reinterpret_cast<HWND>(lParam), GWL_STYLE) & ES_READONLY) == 0 || code != EN_CHANGE)
            SetModified(TRUE);
        return TRUE;
    }
    // Clicks go on to the base class afterwards, so the pages' own handlers still run. Push
    // buttons fail the style test and mark nothing.
    if (m_filled && lParam && code == BN_CLICKED) {
        LONG style = ::GetWindowLongA(reinterpret_cast<HWND>(lParam), GWL_STYLE) & BS_TYPEMASK;
        if (style == BS_AUTOCHECKBOX || style == BS_CHECKBOX)
            SetModified(TRUE);
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}
