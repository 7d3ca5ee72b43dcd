#pragma once
// CMDITabBar: the document tabs above the MDI client: one tab per document window, the active
// one selected; clicking a tab activates its window, the close button at the right closes the
// active one. The frame refreshes it whenever its child windows change.

#include "fw/CControlBar.h"

class CMDIFrameWnd;

class CMDITabBar : public CControlBar {
    DECLARE_DYNAMIC(CMDITabBar)

public:
    BOOL CreateBar(CMDIFrameWnd* frame, UINT id);
    void Refresh();
    int GetTabCount() const;
    CString GetTabText(int index) const;
    int GetCurSel() const;

    int CalcThickness(const CRect& available) override;

protected:
    BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CRect CloseButtonRect() const;

    CMDIFrameWnd* m_frame = nullptr;
    bool m_refreshing = false;
};
