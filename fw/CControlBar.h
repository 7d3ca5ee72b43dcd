#pragma once
// CControlBar: a window that a frame keeps along one edge of its client area (menu bar,
// toolbar, status bar, docking bar). The frame lays its bars out in the order they were added,
// each taking its thickness from what is left; the rest goes to the view or the MDI client.
// A floating bar is a small tool window of its own and takes no room in the frame.

#include "fw/CWnd.h"

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    enum DockSide : int { dockTop = 0, dockBottom = 1, dockLeft = 2, dockRight = 3, dockFloat = 4 };

    UINT GetBarID() const { return static_cast<UINT>(GetDlgCtrlID()); }
    int GetDockSide() const { return m_dockSide; }
    void SetDockSide(int side) { m_dockSide = side; }
    bool IsFloating() const { return m_dockSide == dockFloat; }

    // The room the bar needs across its edge (height for top and bottom, width for the sides),
    // given the frame's free rectangle.
    virtual int CalcThickness(const CRect& available);
    // A bar that a person sizes takes back the thickness saved with the frame's bar state; the
    // others size themselves.
    virtual void RestoreThickness(int) {}

protected:
    int m_dockSide = dockTop;
};
