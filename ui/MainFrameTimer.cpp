// The main frame's timers: timer 8 is the scheduler's tick.
#include "engine/Scheduler.h"
#include "ui/MainFrame.h"

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id == kSchedulerTimerId)
        RunSchedulerTick();
    CMDIFrameWnd::OnTimer(id);
}
