/*
 * Shows a menu's entries in a self-drawn popup window that does not take activation, with one
 * popup active at a time. Open copies the entries, measures them, creates the window and installs
 * a message filter, through which keys and outside clicks in a dialog's loop reach the popup.
 * Mouse and keyboard both end in Choose, which closes the popup and then calls the chooser. The
 * object owns itself: destroying the window deletes it in PostNcDestroy, so no member may be
 * touched after Close.
 */
#include "kit/CPopupMenu.h"

#include "kit/CVisualStyle.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CPopupMenu, CWnd)

namespace {

constexpr const char* kClassName = "OrbKitPopupMenu";
constexpr int kSeparatorHeight = 7;
constexpr int kGutter = 22;          // the strip left of the texts
constexpr int kTextPadding = 18;

CPopupMenu* g_activePopup = nullptr;

// The class is registered once; later calls find it and return.
void RegisterPopupClass()
{
    WNDCLASSA wc = {};
    if (GetClassInfoA(ResourceInstance(), kClassName, &wc))
        return;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = ResourceInstance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
}

HFONT MenuFont()
{
    // Created on first use and kept for the rest of the run, so callers select it but must not
    // delete it.
    static HFONT font = [] {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof(metrics);
        if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
            return CreateFontIndirectA(&metrics.lfMenuFont);
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

char Mnemonic(const CString& text)
{
    // Gives the upper-case character after the first ampersand, so "E&xit" yields 'X'. Text
    // without one, or with it as the last character, yields 0.
    int at = text.Find('&');
    if (at < 0 || at + 1 >= text.GetLength())
        return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
}

} // namespace

CPopupMenu* CPopupMenu::GetActive()
{
    return g_activePopup;
}

CPopupMenu* CPopupMenu::Open(HMENU menu, POINT screenPoint, HWND opener, Chooser chooser)
{
    // Closing the old popup first also removes its hook and clears g_activePopup before the new
    // one takes over.
    if (g_activePopup)
        g_activePopup->Close();
    RegisterPopupClass();
    auto* popup = new CPopupMenu;
    popup->m_opener = opener;
    popup->m_chooser = std::move(chooser);
    // Entries are read before measuring, and measuring sets the line height that EntryRect needs
    // once the window exists.
    popup->ReadEntries(menu);
    SIZE size = popup->Measure();
    // Owned by the opener's top-level window, so it stays above it and goes with it.
    HWND owner = opener ? GetAncestor(opener, GA_ROOT) : nullptr;
    RECT rect = {screenPoint.x, screenPoint.y, screenPoint.x + size.cx, screenPoint.y + size.cy};
    if (!popup->CreateEx(WS_EX_TOOLWINDOW, kClassName, "",
                         WS_POPUP | WS_BORDER, rect, CWnd::FromHandle(owner), 0)) {
        // If a window was bound to the object before creation failed, its destruction has already
        // run PostNcDestroy and deleted the object; deleting here again would free it twice.
        if (!CWnd::LastCreationWasBound())
            delete popup;
        return nullptr;
    }
    g_activePopup = popup;
    // The popup never takes the focus, so the dialog's messages must be seen before they are
    // dispatched. The hook covers this thread only and is removed in PostNcDestroy.
    popup->m_filter = SetWindowsHookExA(WH_MSGFILTER, &CPopupMenu::ModalLoopFilter, nullptr, GetCurrentThreadId());
    popup->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return popup;
}

CPopupMenu* CPopupMenu::OpenCommandsAtCursor(UINT menuId, HWND dialog)
{
    HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(menuId));
    if (!menu)
        return nullptr;
    POINT cursor = {};
    GetCursorPos(&cursor);
    // The command is posted, not sent, so the dialog handles it from its message queue after the
    // popup's own handling has returned.
    CPopupMenu* popup = Open(GetSubMenu(menu, 0), cursor, dialog, [dialog](UINT command) {
        ::PostMessageA(dialog, WM_COMMAND, command, 0);
    });
    // Open has copied the entries, so the menu resource need not outlive this call.
    DestroyMenu(menu);
    return popup;
}

LRESULT CALLBACK CPopupMenu::ModalLoopFilter(int code, WPARAM wParam, LPARAM lParam)
{
    CPopupMenu* popup = g_activePopup;
    HHOOK filter = popup ? popup->m_filter : nullptr;
    // Only a dialog box's loop: a menu's or a message box's own loop is none of the popup's.
    if (code == MSGF_DIALOGBOX && popup && popup->FilterModalLoopMessage(*reinterpret_cast<MSG*>(lParam)))
        return 1;
    return CallNextHookEx(filter, code, wParam, lParam);
}

bool CPopupMenu::FilterModalLoopMessage(const MSG& msg)
{
    // Returning true swallows the message. Each key press is swallowed, so the focused dialog
    // control does not act on keys while the popup is open.
    switch (msg.message) {
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(msg.wParam));
        return true;
    case WM_SYSKEYDOWN:
        Close();
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        // A click inside goes on to the popup's own window. One on the opener is swallowed like
        // one outside, so it closes the popup without also pressing the opener, which could open
        // it again.
        if (HitTest(msg.pt) == Hit::Inside)
            return false;
        Close();
        return true;
    default:
        return false;
    }
}

void CPopupMenu::ReadEntries(HMENU menu)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof(text) - 1;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        Entry entry;
        // A separator keeps the entry's default values. The rest of the class recognises
        // separators by a command of 0, so an item with id 0 is treated as one too.
        if (!(info.fType & MFT_SEPARATOR)) {
            entry.command = info.wID;
            entry.text = text;
            entry.enabled = !(info.fState & (MFS_DISABLED | MFS_GRAYED));
        }
        m_entries.push_back(entry);
    }
}

SIZE CPopupMenu::Measure() const
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, MenuFont());
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    // Six pixels are added to the font height: a font 15 high gives lines of 21. Two entries and a
    // separator then need 21 + 21 + 7 + 2 = 51 pixels.
    const_cast<CPopupMenu*>(this)->m_lineHeight = metrics.tmHeight + 6;
    SIZE size = {0, 0};
    for (const Entry& e : m_entries) {
        if (!e.command) {
            size.cy += kSeparatorHeight;
            continue;
        }
        RECT r = {0, 0, 0, 0};
        DrawTextA(dc, e.text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
        size.cx = std::max<LONG>(size.cx, r.right);
        size.cy += m_lineHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    size.cx += kGutter + 2 * kTextPadding + 2;   // the border on both sides
    size.cy += 2;
    return size;
}

RECT CPopupMenu::EntryRect(int index) const
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    int top = 0;
    // The heights must match those summed in Measure. With lines of 21, the entry after one item
    // and one separator spans 28 to 49.
    for (int i = 0; i < index; ++i)
        top += m_entries[static_cast<size_t>(i)].command ? m_lineHeight : kSeparatorHeight;
    int height = m_entries[static_cast<size_t>(index)].command ? m_lineHeight : kSeparatorHeight;
    return RECT{0, top, client.right, top + height};
}

int CPopupMenu::EntryAt(POINT clientPoint) const
{
    for (int i = 0; i < GetEntryCount(); ++i) {
        RECT r = EntryRect(i);
        // A separator counts as no entry, so hovering over it clears the highlight and clicking it
        // chooses nothing.
        if (PtInRect(&r, clientPoint))
            return m_entries[static_cast<size_t>(i)].command ? i : -1;
    }
    return -1;
}

CPopupMenu::Hit CPopupMenu::HitTest(POINT screenPoint) const
{
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    if (PtInRect(&r, screenPoint))
        return Hit::Inside;
    if (m_opener) {
        ::GetWindowRect(m_opener, &r);
        if (PtInRect(&r, screenPoint))
            return Hit::Opener;
    }
    return Hit::Outside;
}

void CPopupMenu::SetHighlight(int index)
{
    // Mouse moves arrive constantly; repainting only on a change avoids flicker.
    if (index == m_highlight)
        return;
    m_highlight = index;
    Invalidate(FALSE);
}

void CPopupMenu::MoveHighlight(int step)
{
    int count = GetEntryCount();
    int index = m_highlight;
    // At most one full round is made, so a menu with no enabled entry leaves the highlight alone.
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: with 4 entries, a step of -1 from
        // 0 gives 3 and a step of 1 from 3 gives 0. With no highlight, the search starts at the
        // end the step comes from.
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        const Entry& e = m_entries[static_cast<size_t>(index)];
        if (e.command && e.enabled) {
            SetHighlight(index);
            return;
        }
    }
}

void CPopupMenu::OnKeyDown(UINT vk)
{
    switch (vk) {
    case VK_DOWN:
        MoveHighlight(1);
        return;
    case VK_UP:
        MoveHighlight(-1);
        return;
    case VK_HOME:
        // Clearing the highlight makes the next step begin at the first entry, or for End at the
        // last, skipping disabled ones.
        m_highlight = -1;
        MoveHighlight(1);
        return;
    case VK_END:
        m_highlight = -1;
        MoveHighlight(-1);
        return;
    case VK_RETURN:
        Choose(m_highlight);
        return;
    case VK_ESCAPE:
        Close();
        return;
    default:
        break;
    }
    // Virtual-key codes of letters and digits equal their upper-case ASCII codes, so they compare
    // directly with the mnemonic. The first enabled match wins when two entries share a letter.
    for (int i = 0; i < GetEntryCount(); ++i) {
        const Entry& e = m_entries[static_cast<size_t>(i)];
        if (e.command && e.enabled && Mnemonic(e.text) == static_cast<char>(vk)) {
            Choose(i);
            return;
        }
    }
}

void CPopupMenu::Choose(int index)
{
    if (index < 0 || index >= GetEntryCount())
        return;
    const Entry& e = m_entries[static_cast<size_t>(index)];
    if (!e.command || !e.enabled)
        return;
    // Both are copied because Close deletes the object along with its entries and chooser. Calling
    // the chooser last also lets it open another popup.
    UINT command = e.command;
    Chooser chooser = m_chooser;
    Close();   // the object is gone from here on
    if (chooser)
        chooser(command);
}

void CPopupMenu::Close()
{
    if (m_hWnd)
        DestroyWindow();
}

void CPopupMenu::PostNcDestroy()
{
    if (m_filter)
        UnhookWindowsHookEx(m_filter);
    // When creation fails, g_activePopup does not yet point here and must be left alone.
    if (g_activePopup == this)
        g_activePopup = nullptr;
    delete this;
}

void CPopupMenu::Paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const VisualStyle& style = CurrentVisualStyle();
    bool classic = style.look == LookClassic;
    FillRect(dc, &client, GetSysColorBrush(classic ? COLOR_MENU : COLOR_WINDOW));
    if (!classic) {
        RECT gutter = {0, 0, kGutter, client.bottom};
        FillRect(dc, &gutter, VisualStyleBrush(style.barFace));
    }
    HGDIOBJ oldFont = SelectObject(dc, MenuFont());
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < GetEntryCount(); ++i) {
        const Entry& e = m_entries[static_cast<size_t>(i)];
        RECT r = EntryRect(i);
        if (!e.command) {
            RECT line = {kGutter + 4, r.top + kSeparatorHeight / 2, r.right - 4, r.top + kSeparatorHeight / 2 + 1};
            FillRect(dc, &line, GetSysColorBrush(COLOR_GRAYTEXT));
            continue;
        }
        // The mouse can highlight a disabled entry, but it is not drawn as lit.
        bool lit = i == m_highlight && e.enabled;
        if (lit) {
            RECT band = {classic ? 0 : 1, r.top + 1, r.right - (classic ? 0 : 1), r.bottom - 1};
            FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        SetTextColor(dc, GetSysColor(!e.enabled ? COLOR_GRAYTEXT : lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        RECT text = {kGutter + kTextPadding / 2, r.top, r.right - kTextPadding, r.bottom};
        DrawTextA(dc, e.text, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    SelectObject(dc, oldFont);
    EndPaint(m_hWnd, &ps);
}

LRESULT CPopupMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        // Clicking the popup must not take activation from the dialog or its focused control.
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEMOVE:
        // The coordinates are signed, hence the casts through short.
        SetHighlight(EntryAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}));
        return 0;
    case WM_LBUTTONDOWN:
    // The press is only absorbed; the choice is made on release, with either button.
    case WM_RBUTTONDOWN:
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        Choose(EntryAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}));
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
