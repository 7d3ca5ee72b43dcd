#pragma once
// CListViewEx: the base of the item list. It records the colours the list is given and its
// client width, widens the repainted area of report rows to the client edge, and repaints the
// selected rows when the focus leaves or enters the view from outside its children (so the
// selection colour follows the focus at once).
//
// Owner-drawn rows are not built: no view of the program takes the owner-drawn style.

#include "kit/CListView.h"

class CListViewEx : public CListView {
    DECLARE_DYNCREATE(CListViewEx)

public:
    CListViewEx();

    // The focused row, and every selected row unless the list always shows its selection, are
    // repainted from their label to their right edge, at once.
    void RepaintSelectedItems();

    int m_fullRowSel = 1;
    int m_clientWidthSel = 1;
    int m_clientWidth = 0;        // from the last WM_SIZE
    int m_stateImageOffset = 0;   // width of the state images on systems before version 4
    COLORREF m_textColor;
    COLORREF m_textBkColor;
    COLORREF m_bkColor;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

private:
    void OnFocusChange(HWND other);
    bool WantsFullRowPainting() const;
};

// The width of a state image list's images when the system's major version is below 4 (where
// the list does not offset the state images itself); 0 otherwise or when it cannot be read.
int StateImageOffsetFor(int majorVersion, HIMAGELIST stateImages);
