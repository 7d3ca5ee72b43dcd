#include "ui/InsertSyntaxBar.h"

#include "dialogs/syntax/SyntaxFrontEnd.h"
#include "fw/CMDIFrameWnd.h"
#include "kit/CPopupMenu.h"
#include "ui/ChildFrame.h"
#include "ui/LeftView.h"
#include "ui/Messages.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"
#include "ui/ProEPPaneEditCtrl.h"
#include "ui/ProEPPaneEditor.h"

#include <commctrl.h>

namespace {

constexpr char kFrequentButtonText[] = "Frequently Used Commands";

} // namespace

BOOL CInsertSyntaxBar::CreateBar(LPCSTR title, CFrameWnd* frame, const CRect& rect, UINT id, DWORD style)
{
    if (!CDockingBar::CreateBar(title, frame, rect, id, style))
        return FALSE;
    if (!m_tree.CreateTree(this, IDC_SYNTAX_TREE))
        return FALSE;
    m_tree.m_onKillFocus = [this](HWND newFocus) { OnFocusLost(newFocus); };
    if (!m_toolBar.CreateBar(this, WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST, IDW_SYNTAX_TOOLBAR))
        return FALSE;
    m_toolBar.LoadButtons(IDR_SYNTAX_TOOLBAR, {{ID_SYNTAX_FREQUENT_BUTTON, -1, kFrequentButtonText}});
    FillSyntaxTree(m_tree);
    m_menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_SYNTAX_FREQUENT_MENU));
    LayoutContent();
    return TRUE;
}

void CInsertSyntaxBar::LayoutContent()
{
    if (!m_tree.m_hWnd || !m_toolBar.m_hWnd)
        return;
    CRect content = GetContentRect();
    CRect toolRect;
    ::GetWindowRect(m_toolBar.m_hWnd, &toolRect);
    int toolHeight = toolRect.Height();
    ::SetWindowPos(m_toolBar.m_hWnd, nullptr, content.left, content.top, content.Width(), toolHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // One pixel of margin around the tree, where OnPaint draws its frame.
    ::SetWindowPos(m_tree, nullptr, content.left + 1, content.top + toolHeight + 1, content.Width() - 2,
                   content.Height() - toolHeight - 2, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CInsertSyntaxBar::OnPaint()
{
    CDockingBar::OnPaint();
    if (!m_tree.m_hWnd)
        return;
    CRect tree;
    ::GetWindowRect(m_tree, &tree);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&tree), 2);
    tree.InflateRect(1, 1);
    HDC dc = ::GetDC(m_hWnd);
    FrameRect(dc, &tree, GetSysColorBrush(COLOR_BTNSHADOW));
    ::ReleaseDC(m_hWnd, dc);
}

void CInsertSyntaxBar::InsertEntry()
{
    InsertSelectedEntry(this, m_tree, [this](LPCSTR text) { InsertText(text); });
}

BOOL CInsertSyntaxBar::InsertText(LPCSTR text)
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    auto* child = frame ? dynamic_cast<CChildFrame*>(frame->MDIGetActive()) : nullptr;
    CProEPPane* pane = child ? child->GetProEPPane() : nullptr;
    auto* editor = pane ? dynamic_cast<CProEPPaneEditor*>(pane->GetActiveTabView()) : nullptr;
    CProEPPaneEditCtrl* edit = editor ? editor->GetEditCtrl() : nullptr;
    if (!edit || !edit->m_hWnd)
        return FALSE;
    edit->InsertText(text, -1, FALSE);
    // Through the tree and back, so the editor shows its caret behind the insertion.
    ::SetFocus(m_tree);
    ::SetFocus(edit->m_hWnd);
    ::InvalidateRect(edit->m_hWnd, nullptr, TRUE);
    return TRUE;
}

void CInsertSyntaxBar::OnFrequentCommand(UINT command)
{
    RunFrequentCommand(this, command, [this](LPCSTR text) { InsertText(text); });
}

void CInsertSyntaxBar::ShowFrequentCommands(POINT screenPoint)
{
    HMENU popup = m_menu ? GetSubMenu(m_menu, 0) : nullptr;
    if (!popup)
        return;
    CPopupMenu::Open(popup, screenPoint, m_hWnd, [this](UINT command) { OnFrequentCommand(command); });
}

void CInsertSyntaxBar::OnFocusLost(HWND newFocus)
{
    CWnd* target = CWnd::FromHandlePermanent(newFocus);
    if (!target || !(target->IsKindOf(RUNTIME_CLASS(COrbKeysView)) || target->IsKindOf(RUNTIME_CLASS(CLeftView))))
        return;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    auto* child = frame ? dynamic_cast<CChildFrame*>(frame->MDIGetActive()) : nullptr;
    CProEPPane* pane = child ? child->GetProEPPane() : nullptr;
    auto* editor = pane ? dynamic_cast<CProEPPaneEditor*>(pane->GetActiveTabView()) : nullptr;
    CProEPPaneEditCtrl* edit = editor ? editor->GetEditCtrl() : nullptr;
    if (edit && edit->m_textChanged)
        pane->SendMessage(WM_PROEP_CHECK_MODIFIED, 0, 0);
}

void CInsertSyntaxBar::UpdateTreeEnabled()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    BOOL enable = frame && frame->MDIGetActive() && ::IsWindowVisible(m_hWnd);
    if (m_tree.m_hWnd && (::IsWindowEnabled(m_tree) != FALSE) != (enable != FALSE))
        ::EnableWindow(m_tree, enable);
}

LRESULT CInsertSyntaxBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_SYNTAX_FREQUENT_BUTTON) {
            RECT button = {};
            ::SendMessageA(m_toolBar.m_hWnd, TB_GETRECT, ID_SYNTAX_FREQUENT_BUTTON, reinterpret_cast<LPARAM>(&button));
            ::MapWindowPoints(m_toolBar.m_hWnd, nullptr, reinterpret_cast<POINT*>(&button), 2);
            ShowFrequentCommands(POINT{button.left, button.bottom});
            return 0;
        }
        break;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_tree.m_hWnd && header->code == NM_DBLCLK) {
            InsertEntry();
            return 0;
        }
        break;
    }
    case WM_CONTEXTMENU: {
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (at.x == -1 && at.y == -1)
            ::GetCursorPos(&at);
        ShowFrequentCommands(at);
        return 0;
    }
    case WM_KILLFOCUS: {
        LRESULT result = CDockingBar::WindowProc(message, wParam, lParam);
        OnFocusLost(reinterpret_cast<HWND>(wParam));
        return result;
    }
    case WM_DESTROY:
        if (m_menu) {
            DestroyMenu(m_menu);
            m_menu = nullptr;
        }
        break;
    default:
        break;
    }
    return CDockingBar::WindowProc(message, wParam, lParam);
}
