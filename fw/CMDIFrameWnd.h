#pragma once
// CMDIFrameWnd and CMDIChildWnd: the multiple-document main window, its MDI client and the
// document windows inside it.
//
// Commands go first to the active child (its view, its document, the child itself), then to the
// main frame, then to the application. The Window menu commands (cascade, tile, arrange) are
// handled here. The system's automatic list of child windows in the Window menu is used only
// when GetWindowMenuPopup names a menu for it.

#include "fw/CFrameWnd.h"

// The popup at `position` of a menu bar, not counting the system menu of a maximised MDI child,
// which the MDI client puts in front of the bar's own menus while that child is maximised.
HMENU MenuBarPopup(HMENU menuBar, int position);

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    HWND m_hWndMDIClient = nullptr;

    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);
    void MDINext() { ::SendMessageA(m_hWndMDIClient, WM_MDINEXT, 0, 0); }
    // Every child frame in the MDI client's z-order, the active one first.
    std::vector<CMDIChildWnd*> GetChildFrames() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL RouteCommand(UINT id, CCmdUI* ui) override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The menu of the main window while no document is active, and the switch between it and
    // a document template's menu.
    void SetFrameMenu(HMENU menu);
    virtual HMENU GetWindowMenuPopup(HMENU menuBar);

    // Called by the children when one is activated, created or closed (document tabs follow).
    virtual void OnChildFramesChanged();

protected:
    BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
    void LayoutClient(const CRect& area) override;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    // Creation inside the main window's MDI client (LoadFrame with the main frame as parent).
    BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    BOOL DestroyWindow() override;   // through the MDI client, as MDI children must go
    void ActivateFrame(int cmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    HMENU m_hMenuShared = nullptr;   // the document's menu, shown by the main frame while active

protected:
    void OnDestroy() override;
};
