#pragma once
// CStatusBar: the frame's bottom line on the system's status bar control: a stretching message
// pane followed by indicator panes (Caps Lock, Num Lock, Scroll Lock) that show their text
// while the key's toggle is on.

#include "fw/CControlBar.h"

#include <vector>

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
    BOOL SetIndicators(const UINT* ids, int count);
    int GetPaneCount() const { return static_cast<int>(m_ids.size()); }
    UINT GetPaneId(int index) const { return m_ids[static_cast<size_t>(index)]; }
    void SetPaneText(int index, LPCSTR text);
    CString GetPaneText(int index) const;
    // Refreshes the indicator panes from the keyboard's toggle state.
    void UpdateIndicators();

    int CalcThickness(const CRect& available) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void LayoutPanes();
    std::vector<UINT> m_ids;
};
