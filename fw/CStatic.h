#pragma once
// CStatic: the system's static control. Its clicks (STN_CLICKED, with SS_NOTIFY) and its colours
// (WM_CTLCOLORSTATIC) reach a derived class through CWnd's reflection, wherever it is placed.

#include "fw/CWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};
