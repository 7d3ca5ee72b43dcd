#pragma once
// CToolTipCtrl: the system's tooltip window, owned by the window whose tools it shows. It learns
// where the mouse is only from the messages relayed to it (RelayEvent).

#include "fw/CWnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    BOOL Create(CWnd* owner);
    // A tool of `wnd`: the rectangle (client coordinates of `wnd`) and the text shown over it.
    BOOL AddTool(CWnd* wnd, LPCSTR text, const RECT& rect, UINT_PTR toolId);
    void UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId);
    void RelayEvent(MSG* msg);
};
