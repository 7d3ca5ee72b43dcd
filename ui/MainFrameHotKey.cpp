// The pause hotkey: until the state switch takes this file over, the hotkey is received and
// ignored.
#include "ui/MainFrame.h"

LRESULT CMainFrame::OnHotKey(WPARAM, LPARAM)
{
    return 0;
}
