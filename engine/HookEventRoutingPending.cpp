// Where the hook routing hands events to parts of the engine that are not in the program yet: the
// matcher, the recorder, the gesture recogniser and the item list. Until each arrives its events
// stop here (keys pass on to the application); each definition goes when its owner's lands.

#include "ui/MainFrame.h"

bool CMainFrame::IsRecordingMouse() const
{
    return false;
}

void CMainFrame::StepMouseGesture(UINT)
{
}

int CMainFrame::RecordKeyEvent(UINT, LPARAM, DWORD, int, const char*, int)
{
    return 0;
}

BOOL CMainFrame::RecordMouseEvent(UINT)
{
    return TRUE;
}

void CMainFrame::RefreshActiveItemList()
{
}

void CMainFrame::StartRecording()
{
}
