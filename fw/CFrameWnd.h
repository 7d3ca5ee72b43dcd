#pragma once
// CFrameWnd: a top-level (or MDI child) window with a menu, accelerators, control bars along its
// edges and one active view in the rest.
//
// Command routing (RouteCommand): the active view (which asks its document), then the frame's own
// OnCmdMsg, then - for the application's main frame - the application object.
//
// LoadFrame(id) takes from the resources of that id: the icon, the menu, the accelerator table
// and the title (the string of that id up to its first '\n').

#include "fw/CControlBar.h"
#include "fw/CCreateContext.h"
#include "fw/CWnd.h"

#include <vector>

class CDocument;
class CView;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd() = default;

    // Entries without a command handler are greyed out before a menu opens while this is TRUE;
    // FALSE leaves them enabled.
    BOOL m_bAutoMenuEnable = TRUE;
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDResource = 0;

    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);

    virtual CView* GetActiveView() const { return m_activeView; }
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view has the user's attention: the active MDI child, or this frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }

    virtual void RecalcLayout(BOOL notify = TRUE);
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    const std::vector<CControlBar*>& GetControlBars() const { return m_controlBars; }
    CControlBar* GetControlBar(UINT barId) const;
    void ShowControlBar(CControlBar* bar, BOOL show);
    // Bar layout in the profile: section "<name>-Summary" holds the bar count, "<name>-Bar<n>"
    // each bar's id, visibility, side and floating rectangle.
    void SaveBarState(LPCSTR name) const;
    void LoadBarState(LPCSTR name);

    void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    virtual void ActivateFrame(int cmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    BOOL RouteCommand(UINT id, CCmdUI* ui) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The rectangle left for the view after the bars took theirs (client coordinates).
    CRect GetViewArea() const { return m_viewArea; }

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context);
    CView* CreateView(CCreateContext* context, UINT id = kFirstPaneId);
    // Places the view (or MDI client) in the rectangle left by the bars.
    virtual void LayoutClient(const CRect& area);
    // Where the window class comes from: a class of ours with the frame's icon.
    virtual LPCSTR RegisterFrameClass(UINT iconId);

    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND oldFocus) override;
    void OnInitMenuPopup(HMENU popup, UINT index, BOOL sysMenu) override;
    void PostNcDestroy() override;

    CView* m_activeView = nullptr;
    std::vector<CControlBar*> m_controlBars;
    CRect m_viewArea;
    CCreateContext* m_createContext = nullptr;   // valid during LoadFrame only
};
