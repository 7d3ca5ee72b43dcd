/*
 * Supplies the default command target, which handles nothing, and applies each state a handler
 * sets to the menu entry or toolbar button while recording it in the CCmdUI.
 */
#include "fw/CCmdTarget.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

BOOL CCmdTarget::OnCmdMsg(UINT, CCmdUI*)
{
    return FALSE;
}

void CCmdUI::Enable(BOOL on)
{
    m_enabled = on ? 1 : 0;
    // The menu is addressed by position, the toolbar below by command id.
    if (m_hMenu)
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    if (m_hToolBar)
        SendMessageA(m_hToolBar, TB_ENABLEBUTTON, m_nID, MAKELONG(on ? TRUE : FALSE, 0));
}

void CCmdUI::SetCheck(int check)
{
    m_checked = check;
    if (m_hMenu)
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    if (m_hToolBar)
        SendMessageA(m_hToolBar, TB_CHECKBUTTON, m_nID, MAKELONG(check ? TRUE : FALSE, 0));
}

void CCmdUI::SetText(LPCSTR text)
{
    m_textSet = true;
    m_text = text;
    // A toolbar button's text is only recorded, for the caller to pick up.
    if (!m_hMenu)
        return;
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<LPSTR>(text);
    SetMenuItemInfoA(m_hMenu, m_nIndex, TRUE, &info);
}
