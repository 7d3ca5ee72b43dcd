// Where the hook routing hands events to other parts of the engine. The recorder is not in the
// program yet: until each arrives its events stop here (keys pass on to the
// application); each definition goes when its owner's lands.

#include "engine/MouseGesture.h"
#include "ui/MainFrame.h"

bool CMainFrame::IsRecordingMouse() const
{
    return false;
}

void CMainFrame::StepMouseGesture(UINT mouseMessage)
{
    FeedMouseGestureMessage(mouseMessage);
}

int CMainFrame::RecordKeyEvent(UINT, LPARAM, DWORD, int, const char*, int)
{
    return 0;
}

BOOL CMainFrame::RecordMouseEvent(UINT)
{
    return TRUE;
}

void CMainFrame::StartRecording()
{
}
