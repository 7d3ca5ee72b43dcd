#pragma once
// CTabView: a view that holds other views, one per tab, on the system's tab control. The tabs
// run along the top; the view of the active tab fills the rest and the others are hidden.
//
// Views are added after the tab view's window exists (AddView), each with the creation context
// of the frame, so they join the frame's document like any other view. Clicking a tab or
// SetActiveTab switches; OnActivateTab tells a derived class.

#include "fw/CString.h"
#include "fw/CView.h"

#include <vector>

class CTabView : public CView {
    DECLARE_DYNAMIC(CTabView)

public:
    // The new tab's index, or -1 when the view could not be made.
    int AddView(const CRuntimeClass* viewClass, LPCSTR label, CCreateContext* context = nullptr);
    int GetTabCount() const { return static_cast<int>(m_views.size()); }
    CView* GetTabView(int index) const;
    CString GetTabLabel(int index) const;
    int GetActiveTab() const;
    CView* GetActiveTabView() const { return GetTabView(GetActiveTab()); }
    BOOL SetActiveTab(int index);
    HWND GetTabControl() const { return m_tabs; }

protected:
    virtual void OnActivateTab(int newTab, int oldTab);

    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND oldFocus) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Layout();
    void ShowOnly(int index);

    HWND m_tabs = nullptr;
    std::vector<CView*> m_views;   // the windows own their objects
};
