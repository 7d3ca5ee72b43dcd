/*
 * Keeps the text of a system edit control in m_display, where an LF ends a line, and mirrors it
 * into the control, which needs CR LF. The edits here build a new text and hand it to
 * ReplaceDisplayText, which passes on the changed middle and rebuilds m_lineStarts; ToControl and
 * FromControl translate positions with that table. The system control still draws, scrolls and
 * follows the mouse. WindowProc takes the editing messages away from it, because a change it made
 * alone would leave the two texts and their positions out of step.
 */
#include "kit/CEditCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CEditCtrl, CWnd)

CEditCtrl::CharWidthFunction CEditCtrl::s_charWidth = &CEditCtrl::FontCharWidth;

namespace {

// "a\nb" becomes "a\r\nb". The reserve allows for one line end in 16 characters; more of them just
// make the string grow.
std::string WithCrLf(const std::string& text, size_t from, size_t count)
{
    std::string out;
    out.reserve(count + count / 16);
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace

// The system gives the same number for the same name, so a parent recognises the message by
// registering that name too.
UINT CEditCtrl::EditChangeMessage()
{
    static UINT id = RegisterWindowMessageA("BCGM_ON_EDITCHANGE");
    return id;
}

UINT CEditCtrl::TextClipboardFormat()
{
    static UINT id = RegisterClipboardFormatA("BCGP_TEXT");
    return id;
}

int CEditCtrl::FontCharWidth(HWND window)
{
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    // At least 1, also when the metrics could not be read and stayed zero, so a caller can divide
    // by it.
    return std::max(1, static_cast<int>(metrics.tmAveCharWidth));
}

BOOL CEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    TextClipboardFormat();
    // No word wrap of the system's own (ES_AUTOHSCROLL) and no horizontal scroll bar: the lines
    // are broken here, and a tab wider than one character may only scroll the view sideways.
    DWORD controlStyle = WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL
                         | (style & (WS_VISIBLE | WS_BORDER | WS_TABSTOP));
    if (!CreateEx(0, "EDIT", "", controlStyle, rect, parent, id))
        return FALSE;
    DefWindowProc(EM_SETLIMITTEXT, 0, 0);   // as much text as memory allows
    DefWindowProc(EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(m_leftMargin, 0));
    return TRUE;
}

// "ab\ncd\n" gives 0, 3 and 6. Empty text still has one line at 0, so the table is not empty after
// this and the searches below find a line.
void CEditCtrl::RebuildLineStarts()
{
    m_lineStarts.assign(1, 0);
    for (size_t i = m_display.find('\n'); i != std::string::npos; i = m_display.find('\n', i + 1))
        m_lineStarts.push_back(static_cast<int>(i) + 1);
}

// Each display LF stands for CR LF in the system control.
int CEditCtrl::ToControl(int displayPos) const
{
    displayPos = std::clamp(displayPos, 0, static_cast<int>(m_display.size()));
    auto line = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), displayPos) - m_lineStarts.begin() - 1;
    return displayPos + static_cast<int>(line);
}

int CEditCtrl::FromControl(int controlPos) const
{
    int low = 0;
    int high = static_cast<int>(m_lineStarts.size()) - 1;
    while (low < high) {   // the last line whose control start is at or before the position
        // Rounded up: with two lines left, rounding down would give low again, and low = mid would
        // loop for ever.
        int mid = (low + high + 1) / 2;
        if (m_lineStarts[mid] + mid <= controlPos)
            low = mid;
        else
            high = mid - 1;
    }
    int lineEnd = low + 1 < static_cast<int>(m_lineStarts.size()) ? m_lineStarts[low + 1] - 1
                                                                  : static_cast<int>(m_display.size());
    return std::clamp(controlPos - low, m_lineStarts[low], lineEnd);
}

// Finds what the old and new text share at both ends and replaces the rest. From "abcd" to "abXd"
// the prefix is 2 and the suffix 1, so "X" replaces positions 2 to 3 and the caret goes to 3,
// after the change. Equal texts return early and leave the caret alone.
void CEditCtrl::ReplaceDisplayText(const std::string& text)
{
    size_t oldSize = m_display.size();
    size_t limit = std::min(oldSize, text.size());
    size_t prefix = 0;
    while (prefix < limit && m_display[prefix] == text[prefix])
        ++prefix;
    size_t suffix = 0;
    // The suffix stops where the prefix ended; otherwise "aa" to "aaa" would count the same
    // letters twice and the inserted length would come out negative.
    while (suffix < limit - prefix && m_display[oldSize - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    if (prefix == oldSize && oldSize == text.size())
        return;
    // Translated while m_display and m_lineStarts still describe the text in the control; after
    // the assignment below they would give positions in the new text.
    int from = ToControl(static_cast<int>(prefix));
    int to = ToControl(static_cast<int>(oldSize - suffix));
    std::string middle = WithCrLf(text, prefix, text.size() - prefix - suffix);
    if (m_hWnd) {
        DefWindowProc(EM_SETSEL, static_cast<WPARAM>(from), to);
        DefWindowProc(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(middle.c_str()));
    }
    m_display = text;
    RebuildLineStarts();
    m_anchor = m_caret = static_cast<int>(text.size() - suffix);
}

void CEditCtrl::EmptyUndoHistory()
{
    if (m_hWnd)
        DefWindowProc(EM_EMPTYUNDOBUFFER, 0, 0);
}

// Sent, not posted: the parent reacts before the edit returns, so the edits call this last, with
// text and caret already in place.
void CEditCtrl::NotifyChange()
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(EditChangeMessage(), static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(m_hWnd));
}

// The control reports a selection as start and end, without saying which end has the caret. While
// the range matches the stored pair, the stored direction holds: after SetSel(8, 3) the control
// says 3 and 8, and the result is still anchor 8, caret 3. Any other range replaces the pair, with
// the caret at its end.
void CEditCtrl::GetSelEnds(int& anchor, int& caret) const
{
    DWORD start = 0;
    DWORD end = 0;
    if (m_hWnd)
        ::CallWindowProcA(m_superProc, m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    int s = FromControl(static_cast<int>(start));
    int e = FromControl(static_cast<int>(end));
    if (m_hWnd && (s != std::min(m_anchor, m_caret) || e != std::max(m_anchor, m_caret))) {
        m_anchor = s;   // the mouse made this selection
        m_caret = e;
    }
    anchor = m_anchor;
    caret = m_caret;
}

int CEditCtrl::GetCaret() const
{
    int anchor = 0;
    int caret = 0;
    GetSelEnds(anchor, caret);
    return caret;
}

void CEditCtrl::GetSel(int& start, int& end) const
{
    GetSelEnds(start, end);
    if (start > end)
        std::swap(start, end);
}

BOOL CEditCtrl::IsSelected() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return start != end;
}

void CEditCtrl::SetSel(int anchor, int caret, BOOL scroll)
{
    int size = static_cast<int>(m_display.size());
    m_anchor = std::clamp(anchor, 0, size);
    m_caret = std::clamp(caret, 0, size);
    m_blockSelection = FALSE;
    if (!m_hWnd)
        return;
    // The system control keeps its caret at the second position it is given.
    DefWindowProc(EM_SETSEL, static_cast<WPARAM>(ToControl(m_anchor)), ToControl(m_caret));
    if (scroll)
        DefWindowProc(EM_SCROLLCARET, 0, 0);
}

void CEditCtrl::SetCaret(int pos, BOOL scroll)
{
    SetSel(pos, pos, scroll);
}

void CEditCtrl::RemoveSelection()
{
    SetCaret(GetCaret());
}

void CEditCtrl::MakeSelection(SelectionKind kind)
{
    if (kind == SelectAll) {
        SetSel(0, static_cast<int>(m_display.size()));
        return;
    }
    int anchor = 0;
    int caret = 0;
    // The anchor stays and the caret moves on from its own end, so a selection can shrink again or
    // turn round past its anchor.
    GetSelEnds(anchor, caret);
    SetSel(anchor, EditMoveTarget(m_display, caret, kind, GetPageLines()));
}

void CEditCtrl::MoveCaret(SelectionKind kind)
{
    SetCaret(EditMoveTarget(m_display, GetCaret(), kind, GetPageLines()));
}

int CEditCtrl::LineHeight() const
{
    HDC dc = GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    return std::max(1, static_cast<int>(metrics.tmHeight));
}

int CEditCtrl::GetPageLines() const
{
    if (!m_hWnd)
        return 1;
    CRect client;
    GetClientRect(&client);
    // A line cut off at the bottom does not count: 100 pixels at a line height of 16 make 6 lines.
    return std::max(1, client.Height() / LineHeight());
}

int CEditCtrl::GetFirstVisibleLine() const
{
    return m_hWnd ? static_cast<int>(::CallWindowProcA(m_superProc, m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0)) : 0;
}

void CEditCtrl::ScrollLines(int lines)
{
    DefWindowProc(EM_LINESCROLL, 0, lines);
}

void CEditCtrl::ScrollToTop()
{
    ScrollLines(-GetFirstVisibleLine());
}

BOOL CEditCtrl::IsPasteEnabled() const
{
    return IsClipboardFormatAvailable(TextClipboardFormat()) || IsClipboardFormatAvailable(CF_TEXT);
}

BOOL CEditCtrl::CanUndo() const
{
    return m_hWnd && ::CallWindowProcA(m_superProc, m_hWnd, EM_CANUNDO, 0, 0);
}

CString CEditCtrl::GetText() const
{
    return CString(m_display.c_str());
}

BOOL CEditCtrl::DeleteText(int start, int end)
{
    int size = static_cast<int>(m_display.size());
    start = std::clamp(start, 0, size);
    // Clamped from start, so a reversed range is empty rather than swapped.
    end = std::clamp(end, start, size);
    if (start == end)
        return FALSE;
    // Edited as a copy, because ReplaceDisplayText finds the change by comparing with m_display; a
    // change made there directly would look like none and not reach the control.
    std::string text = m_display;
    text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    ReplaceDisplayText(text);
    EmptyUndoHistory();
    // Needed although ReplaceDisplayText sets a caret: deleting the first letter of "aaa" matches
    // a prefix of 2 and would leave the caret at 2 instead of 0.
    SetCaret(start);
    NotifyChange();
    return TRUE;
}

BOOL CEditCtrl::DeleteSelection(BOOL, BOOL copyFirst)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start == end)
        return FALSE;
    // A cut whose copy failed deletes nothing, so the text is not lost.
    if (copyFirst && !PutOnClipboard(m_display.substr(static_cast<size_t>(start), static_cast<size_t>(end - start))))
        return FALSE;
    return DeleteText(start, end);
}

CString CEditCtrl::GetSelectedText()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return CString(m_display.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)).c_str());
}

void CEditCtrl::PasteText()
{
    std::string text;
    if (!ClipboardText(text))
        return;
    int caret = GetCaret();
    std::string display = m_display;
    display.insert(static_cast<size_t>(caret), text);
    ReplaceDisplayText(display);
    EmptyUndoHistory();
    SetCaret(caret + static_cast<int>(text.size()));
    NotifyChange();
}

void CEditCtrl::InsertChar(char c)
{
    int caret = GetCaret();
    std::string display = m_display;
    display.insert(static_cast<size_t>(caret), 1, c);
    ReplaceDisplayText(display);
    EmptyUndoHistory();
    SetCaret(caret + 1);
    NotifyChange();
}

void CEditCtrl::DeleteChar()
{
    if (DeleteSelection(TRUE, FALSE))
        return;
    int caret = GetCaret();
    // At the end of the text the range is clamped to nothing, and no change is reported.
    DeleteText(caret, caret + 1);
}

BOOL CEditCtrl::CopySelection()
{
    if (IsSelected())
        return PutOnClipboard(GetSelectedText().GetString());
    return m_copyWholeText && PutOnClipboard(GetText().GetString());
}

BOOL CEditCtrl::FindText(LPCSTR text, BOOL forward, BOOL matchCase, BOOL wholeWord)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    std::string what = text ? text : "";
    // Starting past the selection when going forward, and before it when going back, lets a
    // repeated search leave the match it has just selected.
    int at = EditFind(m_display, what, forward ? end : start, forward != FALSE, matchCase != FALSE, wholeWord != FALSE);
    if (at < 0)
        return FALSE;
    SetSel(at, at + static_cast<int>(what.size()));
    return TRUE;
}

void CEditCtrl::UpdateScrollBars()
{
    if (m_hWnd)
        ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
}

namespace {

// The clipboard takes movable memory, and CF_TEXT needs the closing NUL, hence the extra byte.
HGLOBAL TextBlock(const std::string& text)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block)
        return nullptr;
    memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

} // namespace

BOOL CEditCtrl::PutOnClipboard(const std::string& text)
{
    if (!OpenClipboard(m_hWnd))
        return FALSE;
    EmptyClipboard();
    // Our own format keeps the text as m_display has it, and CF_TEXT carries CR LF for other
    // programs. A block that SetClipboardData accepts belongs to the system and must not be freed
    // or written to afterwards.
    HGLOBAL own = TextBlock(text);
    HGLOBAL plain = TextBlock(WithCrLf(text, 0, text.size()));
    BOOL ok = own && plain && SetClipboardData(TextClipboardFormat(), own) && SetClipboardData(CF_TEXT, plain);
    CloseClipboard();
    return ok;
}

BOOL CEditCtrl::ClipboardText(std::string& text)
{
    if (!OpenClipboard(nullptr))
        return FALSE;
    // Our own format is tried first, since it needs no change of line ends. The block stays the
    // clipboard's, so the text is copied out before the clipboard closes; on failure the caller's
    // string is left as it was.
    HANDLE data = GetClipboardData(TextClipboardFormat());
    if (!data)
        data = GetClipboardData(CF_TEXT);
    const char* bytes = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    if (bytes) {
        // A foreign block need not end in a NUL: read no further than its size.
        text.assign(bytes, strnlen(bytes, GlobalSize(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes != nullptr;
}

LRESULT CEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        // Typing is the derived control's: the system control must not change its text alone
        // (its Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z characters included).
        if (wParam >= 0x20 && wParam != 0x7F)
            InsertChar(static_cast<char>(wParam));
        // Control characters end here too, Enter, Tab and Backspace among them, so a derived
        // control that wants them must take them before this.
        return 0;
    case WM_CUT:
        DeleteSelection(TRUE, TRUE);
        return 0;
    case WM_COPY:
        CopySelection();
        return 0;
    case WM_PASTE:
        PasteText();
        return 0;
    case WM_CLEAR:
        DeleteSelection(TRUE, FALSE);
        return 0;
    // The system's undo would bring back text in the control that m_display knows nothing of.
    case WM_UNDO:
    case EM_UNDO:
        return 0;
    case WM_CONTEXTMENU:
        return 0;   // the system's menu would edit behind our back
    case WM_LBUTTONDOWN: {
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        // A negative value means Alt is down. Set after the system has placed its caret, and
        // cleared by the next SetSel.
        m_blockSelection = GetKeyState(VK_MENU) < 0;
        return result;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
