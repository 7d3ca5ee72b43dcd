/*
 * Attaches to a frame that already has a window and forwards menu reads and changes to it,
 * choosing the MDI route by the frame's runtime class.
 */
#include "kit/CMenuBar.h"

#include "fw/CMDIFrameWnd.h"

BOOL CMenuBar::Create(CFrameWnd* frame, UINT id)
{
    if (!frame || !frame->m_hWnd)
        return FALSE;
    m_frame = frame;
    m_id = id;
    return TRUE;
}

HMENU CMenuBar::GetMenu() const
{
    return m_frame ? m_frame->GetMenu() : nullptr;
}

void CMenuBar::SetMenu(HMENU menu)
{
    if (!m_frame || !menu)
        return;
    if (m_frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        static_cast<CMDIFrameWnd*>(m_frame)->SetFrameMenu(menu);
    else
        m_frame->SetMenu(menu);
    m_frame->DrawMenuBar();
}
