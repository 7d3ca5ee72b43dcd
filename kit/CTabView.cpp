/*
 * Pairs each tab of a system tab control with a child view at the same index of m_views, and shows
 * one view at a time. AddView appends to both sides, so the indexes stay equal as long as tabs are
 * only added at the end. A switch comes either from SetActiveTab or from the control's
 * notification; both go through ShowOnly and then call OnActivateTab if the tab really changed.
 * Layout sizes the control and all views, hidden ones included, so a switch needs no new layout.
 */
#include "kit/CTabView.h"

#include <commctrl.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CTabView, CView)

namespace {

// The tab views' own ids; the tab control sits below them.
constexpr UINT kTabControlId = 1;
constexpr UINT kFirstTabViewId = 2;

} // namespace

int CTabView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    // The control starts with no size; Layout gives it one. TCS_FOCUSNEVER keeps a click on a tab
    // from taking the keyboard focus.
    m_tabs = CreateWindowExA(0, WC_TABCONTROLA, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER,
                             0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kTabControlId)),
                             ResourceInstance(), nullptr);
    if (!m_tabs)
        return -1;
    ::SendMessageA(m_tabs, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return 0;
}

int CTabView::AddView(const CRuntimeClass* viewClass, LPCSTR label, CCreateContext* context)
{
    if (!m_hWnd || !viewClass)
        return -1;
    CObject* object = viewClass->CreateObject();
    // The run-time class may name any object, so the type is checked before the cast; an object of
    // another kind is deleted here because no window owns it yet.
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CView))) {
        delete object;
        return -1;
    }
    auto* view = static_cast<CView*>(object);
    UINT id = kFirstTabViewId + static_cast<UINT>(m_views.size());
    // Without WS_VISIBLE the view stays hidden until ShowOnly picks it. Ids follow the index: the
    // third view gets 2 + 2 = 4.
    if (!view->CreateView(this, id, context, WS_CHILD))
        return -1;   // the view deleted itself
    int index = static_cast<int>(m_views.size());
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(label);
    ::SendMessageA(m_tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    m_views.push_back(view);
    // The first view appears at once, without a call to OnActivateTab.
    if (index == 0)
        ShowOnly(0);
    Layout();
    return index;
}

CView* CTabView::GetTabView(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return nullptr;
    return m_views[static_cast<size_t>(index)];
}

CString CTabView::GetTabLabel(int index) const
{
    char text[128] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    if (index < 0 || index >= GetTabCount() ||
        !::SendMessageA(m_tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
        return CString();
    return CString(text);
}

int CTabView::GetActiveTab() const
{
    return m_tabs ? static_cast<int>(::SendMessageA(m_tabs, TCM_GETCURSEL, 0, 0)) : -1;
}

BOOL CTabView::SetActiveTab(int index)
{
    // Read before TCM_SETCURSEL moves the selection, or old and new would be the same.
    int old = GetActiveTab();
    if (index < 0 || index >= GetTabCount())
        return FALSE;
    ::SendMessageA(m_tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so OnNotify does not run and the views are swapped
    // here.
    ShowOnly(index);
    if (old != index)
        OnActivateTab(index, old);
    return TRUE;
}

void CTabView::OnActivateTab(int, int)
{
}

void CTabView::ShowOnly(int index)
{
    for (int i = 0; i < GetTabCount(); ++i)
        m_views[static_cast<size_t>(i)]->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

void CTabView::Layout()
{
    if (!m_tabs)
        return;
    CRect client;
    GetClientRect(&client);
    CRect display = client;
    // The tab control's own display area gives the height of its row of tabs.
    ::SendMessageA(m_tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    // If the display area starts at 23, the control becomes 25 high and the views begin at y = 25,
    // directly below it.
    int tabsHeight = (std::max)(0L, display.top - client.top);
    ::MoveWindow(m_tabs, 0, 0, client.Width(), tabsHeight + 2, TRUE);
    for (CView* view : m_views)
        view->MoveWindow(CRect(0, tabsHeight + 2, client.Width(), client.Height()));
}

void CTabView::OnSize(UINT, int, int)
{
    Default();
    Layout();
}

// The focus belongs to the view of the active tab.
void CTabView::OnSetFocus(HWND oldFocus)
{
    CView* view = GetActiveTabView();
    if (view && view->m_hWnd) {
        view->SetFocus();
        return;
    }
    CView::OnSetFocus(oldFocus);
}

BOOL CTabView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->hwndFrom == m_tabs && header->code == TCN_SELCHANGE) {
        int index = GetActiveTab();
        // By the time TCN_SELCHANGE arrives the control has already moved its selection, so the
        // previous tab is found as the view still visible. This must come before ShowOnly; with no
        // view visible, old stays -1.
        int old = -1;
        for (int i = 0; i < GetTabCount(); ++i) {
            if (m_views[static_cast<size_t>(i)]->IsWindowVisible())
                old = i;
        }
        ShowOnly(index);
        if (old != index)
            OnActivateTab(index, old);
        *result = 0;
        return TRUE;
    }
    return CView::OnNotify(wParam, lParam, result);
}
