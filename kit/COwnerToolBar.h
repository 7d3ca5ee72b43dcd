#pragma once
// COwnerToolBar: a toolbar that lives inside a view rather than along a frame edge. Its buttons
// ask the window that holds it (the view) whether they are enabled, so the view's own update
// handlers decide, whichever view the frame has active.

#include "kit/CToolBar.h"

class COwnerToolBar : public CToolBar {
public:
    // Asks the holding window's command handlers about every button.
    void UpdateFromOwner()
    {
        HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
        if (CWnd* owner = parent ? CWnd::FromHandlePermanent(parent) : nullptr)
            UpdateButtons(owner);
    }
};
