#pragma once
// CInsertSyntaxBar: the "Insert Syntax" docking bar of the main window. It shows the command
// catalogue as a tree (dialogs/syntax/SyntaxFrontEnd.h); a double click on an entry inserts its
// text, or the result of the command dialog it asks for, at the caret of the macro editor of the
// active document window. With no document window, or with the pane's Properties tab in front,
// nothing is inserted. The toolbar's "Frequently Used Commands" button and the bar's context menu
// offer the short list of the Insert syntax dialog.
//
// When the keyboard leaves the bar or its tree for an item list or a folder tree while the active
// document's editor holds an unsaved macro, the document window's pane is asked to check it
// (WM_PROEP_CHECK_MODIFIED), as it is when the focus leaves the editor itself.

#include "kit/CDockingBar.h"
#include "kit/COwnerToolBar.h"
#include "res/resource.h"
#include "ui/SyntaxTreeCtrl.h"

class CInsertSyntaxBar : public CDockingBar {
public:
    static constexpr UINT kBarId = IDW_INSERT_SYNTAX_BAR;

    // The bar with its toolbar and filled tree.
    BOOL CreateBar(LPCSTR title, CFrameWnd* frame, const CRect& rect, UINT id, DWORD style);

    HWND GetTree() const { return m_tree.m_hWnd; }
    // Acts on the tree's selected entry (a double click does it).
    void InsertEntry();
    // Into the active document's macro editor at its caret; FALSE when there is none in front.
    BOOL InsertText(LPCSTR text);
    // A command of the frequently used commands' menu.
    void OnFrequentCommand(UINT command);
    // The popup of the frequently used commands at a screen point.
    void ShowFrequentCommands(POINT screenPoint);
    // The tree is enabled while a document window is active and the bar shown (idle time).
    void UpdateTreeEnabled();
    // The bar or its tree lost the focus to `newFocus`: an item list or a folder tree taking it
    // has the active document's pane check its editor's macro for unsaved changes.
    void OnFocusLost(HWND newFocus);
    // Beside the caption: the toolbar whole across a side, and a few entries of the tree under
    // the toolbar along the top or the bottom.
    int MinimumDockedSize(int side) const override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LayoutContent() override;
    void OnPaint() override;

private:
    void ShowFrequentPicture();

    COwnerToolBar m_toolBar;
    CSyntaxTreeCtrl m_tree;
    HMENU m_menu = nullptr;   // menu resource of the frequently used commands, owned
    HBITMAP m_frequentPicture = nullptr;   // the button's picture, owned
};
