#pragma once
// CDockingBar: a panel with a caption strip, docked to an edge of the frame or floating in a small
// tool window of its own. Double-clicking the caption switches between the two. The content is
// whatever child windows a derived class puts in GetContentRect().

#include "fw/CControlBar.h"

class CFrameWnd;

class CDockingBar : public CControlBar {
    DECLARE_DYNAMIC(CDockingBar)

public:
    BOOL CreateBar(LPCSTR title, CFrameWnd* frame, const CRect& rect, UINT id, DWORD style);
    void Dock(int side);
    void Float();
    int GetDockedSize() const { return m_dockedSize; }
    CRect GetContentRect() const;   // client coordinates, below the caption
    static constexpr int kCaptionHeight = 18;

    int CalcThickness(const CRect& available) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    // The content follows the bar's size.
    virtual void LayoutContent() {}

    CFrameWnd* m_frame = nullptr;
    CString m_title;
    int m_dockedSize = 200;
    int m_lastDockSide = dockLeft;
};
