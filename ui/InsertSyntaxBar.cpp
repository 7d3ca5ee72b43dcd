/*
 * Joins a toolbar and a tree in one docked window and turns a choice made in either into text in
 * the macro editor. WindowProc sends a double click in the tree to InsertEntry, and the button or
 * a right click to ShowFrequentCommands; both ways end in InsertText. The editor is looked up anew
 * through the active MDI child at each use, so no pointer to a closed document is kept. CreateBar
 * has to succeed before the bar is of use: until both child windows exist, layout does nothing.
 * The menu and the button's picture live until WM_DESTROY.
 */
#include "ui/InsertSyntaxBar.h"

#include "dialogs/syntax/SyntaxFrontEnd.h"
#include "fw/CMDIFrameWnd.h"
#include "kit/CPopupMenu.h"
#include "kit/DockingBarSizing.h"
#include "ui/ChildFrame.h"
#include "ui/LeftView.h"
#include "ui/Messages.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"
#include "ui/ProEPPaneEditCtrl.h"
#include "ui/ProEPPaneEditor.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kFrequentButtonText[] = "Frequently Used Commands";
constexpr int kPictureSize = 16;
// The tree entries a bar docked along the top or the bottom shows at least.
constexpr int kMinimumTreeRows = 3;

// The picture of the "Frequently Used Commands" button, drawn here: a yellow star, the usual mark
// of favourites, on the button face.
HBITMAP DrawFrequentPicture()
{
    HDC screen = ::GetDC(nullptr);
    // The bitmap below is made from the screen DC, not from this one: a new memory DC holds a
    // monochrome bitmap, and one made compatible with it would lose the colours.
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP picture = ::CreateCompatibleBitmap(screen, kPictureSize, kPictureSize);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = ::SelectObject(dc, picture);
    RECT all = {0, 0, kPictureSize, kPictureSize};
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BTNFACE));
    POINT star[10];
    for (int i = 0; i < 10; ++i) {
        // Even points are the star's tips, odd ones the notches between them. The angle starts
        // straight up and advances a tenth of a turn; the 0.5 rounds, since the cast cuts off.
        // Point 0 comes to (8, 1), point 5, the lowest notch, to (8, 11).
        const double radius = i % 2 ? 3.0 : 7.4;
        const double angle = -1.5707963 + i * 0.6283185;
        star[i] = {static_cast<LONG>(7.5 + radius * std::cos(angle) + 0.5),
                   static_cast<LONG>(8.3 + radius * std::sin(angle) + 0.5)};
    }
    HBRUSH fill = ::CreateSolidBrush(RGB(255, 204, 0));
    HPEN outline = ::CreatePen(PS_SOLID, 1, RGB(150, 90, 0));
    // The old objects go back before anything is deleted: GDI does not delete a pen or brush still
    // selected in a DC, and the picture must be out of this DC before another can select it.
    HGDIOBJ oldBrush = ::SelectObject(dc, fill);
    HGDIOBJ oldPen = ::SelectObject(dc, outline);
    ::Polygon(dc, star, 10);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(outline);
    ::DeleteObject(fill);
    ::DeleteDC(dc);
    // The caller owns the bitmap and has to delete it.
    return picture;
}

} // namespace

BOOL CInsertSyntaxBar::CreateBar(LPCSTR title, CFrameWnd* frame, const CRect& rect, UINT id, DWORD style)
{
    // The bar's own window comes first because the tree and the toolbar are created as its
    // children.
    if (!CDockingBar::CreateBar(title, frame, rect, id, style))
        return FALSE;
    if (!m_tree.CreateTree(this, IDC_SYNTAX_TREE))
        return FALSE;
    m_tree.m_onKillFocus = [this](HWND newFocus) { OnFocusLost(newFocus); };
    if (!m_toolBar.CreateBar(this, WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST, IDW_SYNTAX_TOOLBAR))
        return FALSE;
    // Drawn before the buttons are loaded, since ShowFrequentPicture does nothing while there is
    // no picture.
    m_frequentPicture = DrawFrequentPicture();
    m_toolBar.LoadButtons(IDR_SYNTAX_TOOLBAR, {{ID_SYNTAX_FREQUENT_BUTTON, -1, kFrequentButtonText}});
    FillSyntaxTree(m_tree);
    // A menu that cannot be loaded does not fail the bar; ShowFrequentCommands then opens nothing.
    m_menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_SYNTAX_FREQUENT_MENU));
    LayoutContent();
    return TRUE;
}

// The toolbar's own buttons take their pictures from the system's set; this one has its own,
// given again each time the toolbar is reset. The button keeps its text beside it.
void CInsertSyntaxBar::ShowFrequentPicture()
{
    if (!m_toolBar.m_hWnd || !m_frequentPicture)
        return;
    // With a null instance the toolbar takes the second member as a bitmap handle, not as a
    // resource id.
    TBADDBITMAP own = {nullptr, reinterpret_cast<UINT_PTR>(m_frequentPicture)};
    // The answer is the index of the added image, or -1 on failure, in which case the button stays
    // as it was.
    const LRESULT image = ::SendMessageA(m_toolBar.m_hWnd, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&own));
    if (image < 0)
        return;
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof(info);
    // Only the image is named in the mask, so the button's text and state are left alone. The
    // button is found by its command id, not by its index.
    info.dwMask = TBIF_IMAGE;
    info.iImage = static_cast<int>(image);
    ::SendMessageA(m_toolBar.m_hWnd, TB_SETBUTTONINFOA, ID_SYNTAX_FREQUENT_BUTTON, reinterpret_cast<LPARAM>(&info));
    ::SendMessageA(m_toolBar.m_hWnd, TB_AUTOSIZE, 0, 0);
    ::InvalidateRect(m_toolBar.m_hWnd, nullptr, TRUE);
}

void CInsertSyntaxBar::LayoutContent()
{
    if (!m_tree.m_hWnd || !m_toolBar.m_hWnd)
        return;
    CRect content = GetContentRect();
    CRect toolRect;
    ::GetWindowRect(m_toolBar.m_hWnd, &toolRect);
    // The toolbar keeps its height and is only stretched across; the tree gets the rest. With a
    // content area of 200 by 300 at (0, 0) and a toolbar 26 high, the tree stands at (1, 27) and
    // is 198 by 272.
    int toolHeight = toolRect.Height();
    ::SetWindowPos(m_toolBar.m_hWnd, nullptr, content.left, content.top, content.Width(), toolHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // One pixel of margin around the tree, where OnPaint draws its frame.
    ::SetWindowPos(m_tree, nullptr, content.left + 1, content.top + toolHeight + 1, content.Width() - 2,
                   content.Height() - toolHeight - 2, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CInsertSyntaxBar::MinimumDockedSize(int side) const
{
    const int caption = CDockingBar::MinimumDockedSize(side);
    if (!m_toolBar.m_hWnd || !m_tree.m_hWnd)
        return caption;
    // Docked at a side, the size is a width: the larger of the base class's minimum and the whole
    // toolbar with the sizing strip.
    if (side == dockLeft || side == dockRight) {
        SIZE tools = {};
        ::SendMessageA(m_toolBar.m_hWnd, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&tools));
        return (std::max)(caption, static_cast<int>(tools.cx) + kSizingStripWidth);
    }
    // Along the top or bottom the parts are stacked, so their heights add up: a base minimum of
    // 20, a toolbar of 26 and rows of 16 give 20 + 26 + 48 + 2 = 96.
    CRect tools;
    ::GetWindowRect(m_toolBar.m_hWnd, &tools);
    const int rows = kMinimumTreeRows * static_cast<int>(::SendMessageA(m_tree.m_hWnd, TVM_GETITEMHEIGHT, 0, 0));
    // The tree's frame of one pixel on either side.
    return caption + tools.Height() + rows + 2;
}

void CInsertSyntaxBar::OnPaint()
{
    CDockingBar::OnPaint();
    if (!m_tree.m_hWnd)
        return;
    CRect tree;
    ::GetWindowRect(m_tree, &tree);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&tree), 2);
    // One pixel larger than the tree, which is the margin LayoutContent leaves; FrameRect draws
    // just inside this rectangle, so the line does not touch the tree's window.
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
    // Each step yields null when the one before it did, so a missing document, pane or editor tab
    // all end in the single test below.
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
    // TRUE says that an editor was found and given the text. The callbacks of InsertEntry and
    // OnFrequentCommand drop this result.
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
    // A null handle, or a window without a permanent object, gives null here and ends the matter.
    CWnd* target = CWnd::FromHandlePermanent(newFocus);
    if (!target || !(target->IsKindOf(RUNTIME_CLASS(COrbKeysView)) || target->IsKindOf(RUNTIME_CLASS(CLeftView))))
        return;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    auto* child = frame ? dynamic_cast<CChildFrame*>(frame->MDIGetActive()) : nullptr;
    CProEPPane* pane = child ? child->GetProEPPane() : nullptr;
    auto* editor = pane ? dynamic_cast<CProEPPaneEditor*>(pane->GetActiveTabView()) : nullptr;
    CProEPPaneEditCtrl* edit = editor ? editor->GetEditCtrl() : nullptr;
    // A non-null `edit` implies a non-null `pane`. The message is sent, not posted, so the pane
    // has handled it before this returns.
    if (edit && edit->m_textChanged)
        pane->SendMessage(WM_PROEP_CHECK_MODIFIED, 0, 0);
}

void CInsertSyntaxBar::UpdateTreeEnabled()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_frame);
    BOOL enable = frame && frame->MDIGetActive() && ::IsWindowVisible(m_hWnd);
    // Both states are reduced to true or false before they are compared, and EnableWindow is
    // called on a change only, so repeated calls at idle time cost little.
    if (m_tree.m_hWnd && (::IsWindowEnabled(m_tree) != FALSE) != (enable != FALSE))
        ::EnableWindow(m_tree, enable);
}

LRESULT CInsertSyntaxBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_SYNTAX_FREQUENT_BUTTON) {
            // The button's rectangle is in toolbar coordinates; mapping its two corners to the
            // screen lets the menu open at the button's lower left corner.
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
        // The casts keep the sign: on a monitor left of the primary one, x = -100 would otherwise
        // read as 65436. Both values are -1 when the menu was asked for by keyboard, and the mouse
        // position is used instead.
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (at.x == -1 && at.y == -1)
            ::GetCursorPos(&at);
        ShowFrequentCommands(at);
        return 0;
    }
    case WM_KILLFOCUS: {
        // The base class handles the loss of focus first; its result is kept and returned.
        LRESULT result = CDockingBar::WindowProc(message, wParam, lParam);
        OnFocusLost(reinterpret_cast<HWND>(wParam));
        return result;
    }
    case WM_DESTROY:
        // Both handles are cleared once freed, so a late call to ShowFrequentCommands or
        // ShowFrequentPicture returns early and does not use a dead handle.
        if (m_menu) {
            DestroyMenu(m_menu);
            m_menu = nullptr;
        }
        if (m_frequentPicture) {
            ::DeleteObject(m_frequentPicture);
            m_frequentPicture = nullptr;
        }
        break;
    default:
        if (message == ToolbarResetMessage() && wParam == IDR_SYNTAX_TOOLBAR) {
            ShowFrequentPicture();
            return 0;
        }
        break;
    }
    return CDockingBar::WindowProc(message, wParam, lParam);
}
