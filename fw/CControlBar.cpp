/*
 * Measures a bar by its present window: width at the sides, otherwise height.
 */
#include "fw/CControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

int CControlBar::CalcThickness(const CRect&)
{
    CRect r;
    GetWindowRect(&r);
    return m_dockSide == dockLeft || m_dockSide == dockRight ? r.Width() : r.Height();
}
