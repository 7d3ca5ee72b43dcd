#pragma once
// CSplitterWnd: a static splitter. A fixed grid of panes (rows by columns) with bars between them
// that the user drags to resize; each pane is a view or another splitter (nested splitters
// divide a pane of their parent further).
//
// Each pane window has the id IdFromRowCol(row, col): the first pane id plus 16 per row plus the
// column, so a nested splitter is created with the id of the pane it fills. Every row and column
// but the last has an ideal size and a minimum; the last takes what is left. A row or column
// given less room than its minimum keeps its minimum while the splitter has it to give.
//
// The active pane is the frame's active view when that view lies inside this splitter (nested
// ones included); ActivateNext walks the leaf panes of the outermost splitter in row-major order,
// which is what ID_NEXT_PANE and ID_PREV_PANE do.

#include "fw/CCreateContext.h"
#include "fw/CWnd.h"

#include <vector>

class CView;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)

public:
    static constexpr int kMaxRows = 16;
    static constexpr int kMaxColumns = 16;

    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = kFirstPaneId);
    // A view of the class as the pane; its ideal size is the row's height and the column's width
    // until the caller sets them.
    BOOL CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initialSize,
                    CCreateContext* context);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    static UINT IdFromRowCol(int row, int column) { return kFirstPaneId + 16 * row + column; }
    // The window of the pane, or null (a window that is not ours comes as the handle's stand-in).
    CWnd* GetPane(int row, int column) const;

    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    // The size the pane has now (after the last layout) and its minimum.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    // Places the bars and the panes in the client area.
    void RecalcLayout();

    CWnd* GetActivePane(int* row = nullptr, int* column = nullptr) const;
    // Makes the pane's view the frame's active view and gives it the focus.
    void SetActivePane(int row, int column);
    void ActivateNext(BOOL previous = FALSE);
    // ID_NEXT_PANE and ID_PREV_PANE (the frame hands them on).
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    static constexpr int kBarWidth = 5;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Track {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    // Which bar a client point is on: -1 none; else the row or column before the bar.
    int HitRowBar(POINT p) const;
    int HitColumnBar(POINT p) const;
    void Distribute(std::vector<Track>& tracks, int total);
    CSplitterWnd* Outermost();
    // The leaf panes in row-major order, nested splitters walked into.
    void CollectLeaves(std::vector<HWND>& leaves) const;

    std::vector<Track> m_rows;
    std::vector<Track> m_columns;
    // The bar being dragged: the row (or column) before it, -1 when none.
    int m_dragRow = -1;
    int m_dragColumn = -1;
    POINT m_dragStart = {};
    int m_dragStartSize = 0;
};
