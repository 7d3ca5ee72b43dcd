#pragma once
// CDockingBar: a panel with a caption strip, docked to an edge of the frame or floating in a small
// tool window of its own. Double-clicking the caption switches between the two. The content is
// whatever child windows a derived class puts in GetContentRect().
//
// A docked bar has a sizing strip along its inner edge (kit/DockingBarSizing.h): the system shows
// the sizing cursor over it, and dragging it changes the docked size, kept between what the bar
// needs (MinimumDockedSize) and what leaves the frame's document area usable. The frame lays out
// again as the edge moves.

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
    // The smallest docked size on `side` that still shows the caption's title whole; a derived bar
    // adds what its content needs.
    virtual int MinimumDockedSize(int side) const;

    int CalcThickness(const CRect& available) override;
    void RestoreThickness(int thickness) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    // The content follows the bar's size.
    virtual void LayoutContent() {}
    CRect GetCaptionRect() const;   // client coordinates; empty while floating

    CFrameWnd* m_frame = nullptr;
    CString m_title;
    int m_dockedSize = 200;
    int m_lastDockSide = dockLeft;

private:
    void BeginSizing(POINT screenPoint);
    void SizeTo(POINT screenPoint);

    int m_room = 0;   // the frame's free extent across the edge at the last layout
    bool m_sizing = false;
    POINT m_sizingFrom = {};
    int m_sizingStartSize = 0;
};
