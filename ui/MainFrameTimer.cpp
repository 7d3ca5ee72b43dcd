// The main frame's timers: until the scheduler takes this file over, timer 8 ticks without
// effect.
#include "ui/MainFrame.h"

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id != kSchedulerTimerId)
        CMDIFrameWnd::OnTimer(id);
}
