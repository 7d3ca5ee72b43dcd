/*
 * Turns a static control into a link by subclassing its window, then drives it from mouse
 * messages, a timer and notifications reflected by the parent. A mouse move starts the hover and
 * its timer, and the timer ends it once the pointer is outside. A click opens the address and
 * either marks the link visited or reports the error. Painting reads the hover and visited state
 * each time it asks for colours, so changes to that state show only after a repaint. The two fonts
 * made at setup differ in the underline alone and are swapped as the hover or mode changes.
 */
#include "dialogs/HyperlinkStatic.h"

#include "dialogs/RegistryDefaultValue.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"

IMPLEMENT_DYNAMIC(CHyperlinkStatic, CStatic)

namespace {

constexpr int kHandCursorId = 106;
constexpr int kRepaintBelowPixels = 10;   // the underline may reach below the client area

bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

} // namespace

void CHyperlinkStatic::PreSubclassWindow()
{
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetStyle() | SS_NOTIFY);   // else clicks are not reported
    CString text = GetWindowText();
    if (m_url.IsEmpty())
        m_url = text;
    else if (text.IsEmpty())
        SetWindowText(m_url);
    // The order matters: SizeToText measures the window text with the underlined font, so both
    // must be ready, and the tooltip's rectangle is taken from the client area after resizing.
    CopyFonts();
    SizeToText();
    LoadHandCursor();
    SetUnderline(-1);
    if (m_toolTip.Create(this)) {
        CRect client;
        GetClientRect(&client);
        m_toolTip.AddTool(this, m_url, client, kToolId);
    }
}

void CHyperlinkStatic::CopyFonts()
{
    HFONT font = GetFont();
    // A control that was never given a font reports null, so stock fonts stand in as the model for
    // the copies.
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (!font)
        font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    LOGFONTA description = {};
    if (!CFont::GetLogFont(font, &description))
        return;
    m_normalFont.CreateFontIndirect(description);
    description.lfUnderline = TRUE;
    m_underlineFont.CreateFontIndirect(description);
}

void CHyperlinkStatic::SizeToText()
{
    if (!m_hWnd || !m_adjustToText)
        return;
    CString text = GetWindowText();
    SIZE extent = {};
    HDC dc = ::GetDC(m_hWnd);
    // Measures in the underlined font, or in the control's own font if that one could not be made.
    HGDIOBJ old = ::SelectObject(dc, m_underlineFont.m_hObject ? m_underlineFont.m_hObject : GetFont());
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);

    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // What the window has beyond its client area; adding it back later leaves the client area as
    // large as the text.
    SIZE border = {window.Width() - client.Width(), window.Height() - client.Height()};
    HWND parent = ::GetParent(m_hWnd);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&window), 2);
    // The rectangle is in parent coordinates by now, which SetWindowPos expects for a child
    // window.
    RECT placed = PlaceSizedToText(window, extent, border, GetStyle());
    SetWindowPos(nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHyperlinkStatic::LoadHandCursor()
{
    if (m_handCursor)
        return;
    char folder[MAX_PATH] = "";
    UINT length = GetWindowsDirectoryA(folder, sizeof(folder));
    // A return value of at least the buffer size is the length needed, not a path that was
    // written.
    if (length == 0 || length >= sizeof(folder))
        return;
    CString path = CString(folder) + "\\winhlp32.exe";
    // Only its resources are wanted: mapped as data, none of its code runs.
    HMODULE library = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!library)
        return;
    // The loaded cursor belongs to the library, so a copy is kept that stays valid after
    // FreeLibrary. Without one, OnSetCursor leaves the cursor to the default handling.
    if (HCURSOR cursor = LoadCursorA(library, MAKEINTRESOURCEA(kHandCursorId)))
        m_handCursor = CopyCursor(cursor);
    FreeLibrary(library);
}

void CHyperlinkStatic::SetColors(COLORREF link, COLORREF visited, COLORREF hover)
{
    m_linkColor = link;
    m_visitedColor = visited;
    m_hoverColor = hover;
    if (m_hWnd)
        Invalidate();
}

void CHyperlinkStatic::SetVisited(BOOL visited)
{
    m_visited = visited;
    if (m_hWnd)
        Invalidate();
}

void CHyperlinkStatic::SetUnderline(int mode)
{
    if (mode != m_underlineMode && m_hWnd) {
        // Modes -1 and 0 both rest in the normal font; OnMouseMove adds the underline for -1.
        SetFont(mode == 1 ? m_underlineFont : m_normalFont);
        Invalidate();
    }
    m_underlineMode = mode;
}

void CHyperlinkStatic::SetUrl(LPCSTR url)
{
    m_url = url;
    // Before the window exists the address is only stored, and PreSubclassWindow picks it up
    // later.
    if (!m_hWnd)
        return;
    SizeToText();
    m_toolTip.UpdateTipText(m_url, this, kToolId);
}

int CHyperlinkStatic::OpenUrl(LPCSTR url, int showCommand)
{
    auto shellResult = static_cast<int>(
        reinterpret_cast<INT_PTR>(g_system.shellExecute(nullptr, "open", url, nullptr, nullptr, showCommand)));
    // ShellExecute reports success with values above 32; lower ones are error codes.
    if (shellResult > 32)
        return shellResult;
    // The reader gets only a pointer and assumes this exact size, so a smaller buffer would be
    // overrun.
    char value[kRegistryDefaultValueSize];
    if (ReadRegistryDefaultValue(HKEY_CLASSES_ROOT, ".htm", value) != ERROR_SUCCESS)
        return shellResult;
    // The default value of .htm names a class, so "htmlfile" leads to
    // "htmlfile\shell\open\command". The key is built as a separate string because the next read
    // overwrites value.
    CString commandKey = CString(value) + "\\shell\\open\\command";
    if (ReadRegistryDefaultValue(HKEY_CLASSES_ROOT, commandKey, value) != ERROR_SUCCESS)
        return shellResult;
    return static_cast<int>(g_system.winExec(BrowserCommandLine(value, url), static_cast<UINT>(showCommand)));
}

void CHyperlinkStatic::OnClicked()
{
    // Hovering outranks visited when the colour is chosen, so it is cleared for the repaint in
    // SetVisited to show the visited colour. The next mouse move starts a new hover.
    m_hovering = FALSE;
    int result = OpenUrl(m_url, SW_SHOW);
    if (result > 32) {
        SetVisited(TRUE);
        return;
    }
    g_system.messageBeep(MB_ICONWARNING);
    ReportOpenError(result);
}

void CHyperlinkStatic::ReportOpenError(int code)
{
    g_prompts.messageBox(::GetParent(m_hWnd), OpenErrorMessage(code), kProgramCaption, MB_OK | MB_ICONWARNING);
}

BOOL CHyperlinkStatic::PreTranslateMessage(MSG* msg)
{
    if (m_toolTip.m_hWnd) {
        m_toolTip.RelayEvent(msg);
        // Tells WindowProc that the tooltip has already seen this message, so that it is not
        // relayed twice.
        m_relayedByLoop = msg->hwnd == m_hWnd && IsMouseMessage(msg->message);
    }
    return CStatic::PreTranslateMessage(msg);
}

BOOL CHyperlinkStatic::DestroyWindow()
{
    // Done first, while the window that owns the timer still exists.
    KillTimer(m_timerId);
    return CStatic::DestroyWindow();
}

LRESULT CHyperlinkStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsMouseMessage(message) && m_toolTip.m_hWnd) {
        // A modal dialog box's loop never offered this message to PreTranslateMessage.
        if (!m_relayedByLoop) {
            MSG msg = {m_hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
            DWORD pos = GetMessagePos();
            msg.pt = {static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
            m_toolTip.RelayEvent(&msg);
        }
        // The mark covers one message only; the next must be marked again by PreTranslateMessage
        // or be relayed here.
        m_relayedByLoop = false;
    }
    switch (message) {
    case WM_SETCURSOR:
        // TRUE ends the handling, since the default processing could set another cursor over the
        // hand.
        if (OnSetCursor())
            return TRUE;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove();
        break;
    case WM_ERASEBKGND:
        OnEraseBackground(reinterpret_cast<HDC>(wParam));
        return TRUE;
    default:
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

BOOL CHyperlinkStatic::OnSetCursor()
{
    if (!m_handCursor)
        return FALSE;
    ::SetCursor(m_handCursor);
    return TRUE;
}

void CHyperlinkStatic::OnMouseMove()
{
    // Only the first move of a hover gets past this, so later moves neither repaint nor restart
    // the timer.
    if (m_hovering)
        return;
    m_hovering = TRUE;
    if (m_underlineMode == -1)
        SetFont(m_underlineFont);
    Invalidate();
    SetTimer(m_timerId, kHoverTimerPeriodMs);
}

void CHyperlinkStatic::OnTimer(UINT_PTR id)
{
    if (id == static_cast<UINT_PTR>(m_timerId)) {
        // Where the pointer is now. On Windows a timer message carries that position too, but
        // Wine's carries the last mouse message's: once the pointer has left for another window,
        // that still lies inside the link, and the hover would never end.
        POINT cursor = {};
        ::GetCursorPos(&cursor);
        ::ScreenToClient(m_hWnd, &cursor);
        CRect client;
        GetClientRect(&client);
        if (!PtInRect(&client, cursor)) {
            m_hovering = FALSE;
            KillTimer(m_timerId);
            // Mode 1 keeps its underline when the hover ends.
            if (m_underlineMode != 1)
                SetFont(m_normalFont);
            client.bottom += kRepaintBelowPixels;
            ::InvalidateRect(m_hWnd, &client, TRUE);
        }
    }
    CStatic::OnTimer(id);
}

void CHyperlinkStatic::OnEraseBackground(HDC dc)
{
    CRect client;
    GetClientRect(&client);
    // The text is drawn transparently with a null brush (see OnCtlColorReflect), so this fill is
    // what removes the old text before a repaint.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

BOOL CHyperlinkStatic::OnCommandReflect(UINT notifyCode)
{
    if (notifyCode != STN_CLICKED)
        return FALSE;
    OnClicked();
    return TRUE;
}

HBRUSH CHyperlinkStatic::OnCtlColorReflect(HDC dc, UINT ctlType)
{
    if (ctlType != CTLCOLOR_STATIC)
        return nullptr;
    HyperlinkColors colors = {m_linkColor, m_visitedColor, m_hoverColor};
    SetTextColor(dc, HyperlinkTextColor(colors, m_hovering, m_visited, GetSysColor(COLOR_HIGHLIGHT)));
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
