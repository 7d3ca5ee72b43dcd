#pragma once
// CSyntaxTreeCtrl: the command catalogue's tree in the Insert Syntax bar. Its tooltip (the label
// of an entry too wide for the bar) is put on top of every other window each time it shows, so
// a floating or docked bar never hides it behind another window. When it loses the focus it tells
// the bar, which may ask the document window about an unsaved macro.

#include "fw/CWnd.h"

#include <functional>

class CSyntaxTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CSyntaxTreeCtrl)

public:
    // The tree (with buttons, lines and lines at the root) as a child of the bar.
    BOOL CreateTree(CWnd* parent, UINT id);
    // Called after the tree has lost the focus, with the window that has it now (or null).
    std::function<void(HWND newFocus)> m_onKillFocus;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
