// Where the hook routing hands events to other parts of the engine: the gesture recogniser.

#include "engine/MouseGesture.h"
#include "ui/MainFrame.h"

void CMainFrame::StepMouseGesture(UINT mouseMessage)
{
    FeedMouseGestureMessage(mouseMessage);
}
