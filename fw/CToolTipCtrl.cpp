#include "fw/CToolTipCtrl.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// The tool description in the size every version of the control accepts: version 5, loaded
// without a version-6 manifest, refuses the larger structure that the headers declare today.
TTTOOLINFOA ToolInfo(CWnd* wnd, UINT_PTR toolId)
{
    TTTOOLINFOA info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = wnd->m_hWnd;
    info.uId = toolId;
    return info;
}

} // namespace

BOOL CToolTipCtrl::Create(CWnd* owner)
{
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                    CRect(), owner, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCSTR text, const RECT& rect, UINT_PTR toolId)
{
    TTTOOLINFOA info = ToolInfo(wnd, toolId);
    info.rect = rect;
    info.lpszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId)
{
    TTTOOLINFOA info = ToolInfo(wnd, toolId);
    info.lpszText = const_cast<LPSTR>(text);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(MSG* msg)
{
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}
