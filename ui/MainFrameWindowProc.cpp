// The main frame's window procedure: until the hook event routing takes this file over, it
// keeps the clipboard viewer chain and leaves everything else to the frame.
#include "ui/MainFrame.h"

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWCLIPBOARD)
        OnDrawClipboard();
    else if (message == WM_CHANGECBCHAIN)
        OnChangeCbChain(reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam));
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}
