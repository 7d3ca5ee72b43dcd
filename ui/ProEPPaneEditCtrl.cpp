/*
 * Edits a macro that is wrapped to the window without the wrapping becoming part of it. m_realText
 * holds the text as typed, and the base control holds a display copy with soft breaks added. Caret
 * and selection are display offsets: an edit turns them into real offsets with RealPos, changes
 * the real text in ReplaceReal, and Rebuild wraps it anew and maps the caret back. Loading runs
 * through WM_SETTEXT with m_showingText set, which passes the read-only test and raises no change
 * notice. When the focus goes to the item list or folder tree, the pane is told to look for
 * changes.
 */
#include "ui/ProEPPaneEditCtrl.h"

#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "ui/LeftView.h"
#include "ui/Messages.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPaneEditor.h"
#include "ui/ProEPPaneEditRules.h"

#include <algorithm>
#include <cctype>

IMPLEMENT_DYNAMIC(CProEPPaneEditCtrl, CEditCtrl)

CProEPPaneEditCtrl::CProEPPaneEditCtrl()
{
    m_leftMargin = 2;
}

CString CProEPPaneEditCtrl::GetText() const
{
    // Soft breaks are not in this text, so comparing or saving it gives the same result at any
    // window width.
    return m_realText;
}

int CProEPPaneEditCtrl::ComputeWrapColumn() const
{
    // Without a window there is no width to measure, so the last column is kept.
    if (!m_hWnd)
        return m_wrapColumn;
    CRect client;
    GetClientRect(&client);
    return EditorWrapColumn(client.Width(), s_charWidth(m_hWnd));
}

int CProEPPaneEditCtrl::RealPos(int displayPos) const
{
    int realPos = 0;
    // The two texts are matched against each other, so they must belong together: a call made
    // after one has changed and before the other is rebuilt does not map correctly. A mismatch is
    // reported, and the position reached is still returned.
    if (!EditorRealPos(GetDisplayText(), Real(), displayPos, realPos))
        g_prompts.messageBox(m_hWnd, "CProEPPaneEditCtrl::RetranslatePos\nParse Error !!!", kProgramCaption, MB_OK);
    return realPos;
}

int CProEPPaneEditCtrl::DisplayPos(int realPos, bool afterBreak) const
{
    // At a soft break one real position has two places on screen. With "abcd" wrapped after "ab",
    // real position 2 is display offset 2, before the break, or 3, after it; afterBreak picks the
    // second.
    return EditorDisplayPos(GetDisplayText(), Real(), realPos, afterBreak);
}

void CProEPPaneEditCtrl::Rebuild(int caretReal)
{
    // caretReal is a real offset because display offsets lose their meaning once the text is
    // wrapped anew. The order matters: the column decides the wrapping, and DisplayPos needs the
    // new display text.
    m_wrapColumn = ComputeWrapColumn();
    ReplaceDisplayText(EditorWrapText(Real(), m_wrapColumn));
    // The display text has just been replaced as a whole, so undo steps recorded against the old
    // one are dropped.
    EmptyUndoHistory();
    SetCaret(DisplayPos(caretReal));
    UpdateScrollBars();
}

void CProEPPaneEditCtrl::WrapText()
{
    Rebuild(RealPos(GetCaret()));
}

void CProEPPaneEditCtrl::ReplaceReal(int start, int end, const std::string& text, int caret, bool userEdit)
{
    // A negative caret means "leave it where it is". It has to be worked out before m_realText
    // changes, while display and real text still match.
    if (caret < 0)
        caret = RealPos(GetCaret());
    std::string real = Real();
    // start and end are real offsets with 0 <= start <= end <= length. An equal pair inserts, an
    // empty text deletes.
    real.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
    m_realText = real.c_str();
    Rebuild(caret);
    if (userEdit)
        NotifyChange();
}

CString CProEPPaneEditCtrl::ExpandTabs(const CString& text)
{
    return CString(EditorNormaliseInsert(text.GetString()).c_str());
}

void CProEPPaneEditCtrl::InsertText(LPCSTR text, int displayPos, BOOL, BOOL setCaret)
{
    // Loading sets m_showingText, so a protected or locked editor can still be given its text
    // while user edits are turned away.
    if (m_readOnly && !m_showingText)
        return;
    m_wrapColumn = ComputeWrapColumn();
    // A negative position means the caret, and one past the end is brought back to the end.
    int at = displayPos < 0 ? GetCaret() : std::min(displayPos, static_cast<int>(GetDisplayText().size()));
    int realAt = RealPos(at);
    // The length is taken after normalising, since that can change the number of characters and
    // the caret moves by what was really inserted.
    std::string inserted = ExpandTabs(CString(text ? text : "")).GetString();
    int caret = -1;
    if (setCaret) {
        caret = realAt + static_cast<int>(inserted.size());
    } else {
        caret = RealPos(GetCaret());
        // The caret stays with the characters around it: at real position 10, three characters
        // inserted at 4 move it to 13, while an insertion at 10 or later leaves it at 10.
        if (caret > realAt)
            caret += static_cast<int>(inserted.size());
    }
    ReplaceReal(realAt, realAt, inserted, caret, !m_showingText);
}

void CProEPPaneEditCtrl::SetText(const CString& text)
{
    if (!m_hWnd) {
        m_realText = text;
        return;
    }
    // Comes back through WindowProc to OnSetText, so a text set by this method and one set by a
    // plain WM_SETTEXT take the same path.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
    SetCaret(0);
    ScrollToTop();
}

void CProEPPaneEditCtrl::OnSetText(LPCSTR text)
{
    m_showingText = true;
    m_realText = "";
    // The real text is already empty while the display still shows the old one. Offset 0 is the
    // place that means the same in both, so the caret goes there before InsertText maps any
    // position.
    SetCaret(0, FALSE);
    InsertText(text ? text : "", 0, FALSE, FALSE);
    m_showingText = false;
    EmptyUndoHistory();
    Invalidate();
    UpdateWindow();
}

void CProEPPaneEditCtrl::SetReadOnly(bool readOnly)
{
    // The editing methods test this flag; the message below passes the same state on to the window
    // underneath.
    m_readOnly = readOnly;
    if (m_hWnd)
        DefWindowProc(EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

BOOL CProEPPaneEditCtrl::DeleteSelection(BOOL, BOOL copyFirst)
{
    // FALSE tells DeleteChar and Backspace that there was no selection to remove, and they go on
    // to delete a single character.
    if (m_readOnly || !IsSelected())
        return FALSE;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    int realStart = RealPos(start);
    int realEnd = RealPos(end);
    // When a cut cannot reach the clipboard the text stays in place, so nothing is lost.
    if (copyFirst && !PutOnClipboard(Real().substr(static_cast<size_t>(realStart), static_cast<size_t>(realEnd - realStart))))
        return FALSE;
    ReplaceReal(realStart, realEnd, "", realStart, true);
    return TRUE;
}

BOOL CProEPPaneEditCtrl::DeleteText(int start, int end)
{
    if (m_readOnly)
        return FALSE;
    // The two ends may come in either order.
    int realStart = RealPos(std::min(start, end));
    int realEnd = RealPos(std::max(start, end));
    // A range covering just a soft break has the same real position at both ends: there is nothing
    // to delete in the real text.
    if (realStart == realEnd)
        return FALSE;
    ReplaceReal(realStart, realEnd, "", realStart, true);
    return TRUE;
}

// A block selection gives, for each display row it covers, the real text of the row's part.
CString CProEPPaneEditCtrl::GetSelectedText()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start == end)
        return CString();
    std::string real = Real();
    if (!m_blockSelection)
        return CString(real.substr(static_cast<size_t>(RealPos(start)), static_cast<size_t>(RealPos(end) - RealPos(start))).c_str());
    const std::string& display = GetDisplayText();
    int firstColumn = start - EditLineStart(display, start);
    int lastColumn = end - EditLineStart(display, end);
    // A block may be drawn from right to left: starting in column 8 and ending in column 3 of a
    // lower row, it covers columns 3 to 8 of the rows between.
    if (firstColumn > lastColumn)
        std::swap(firstColumn, lastColumn);
    std::string text;
    for (int row = EditLineOf(display, start); row <= EditLineOf(display, end); ++row) {
        int rowStart = EditLineIndex(display, row);
        int rowEnd = EditLineEnd(display, rowStart);
        // A row shorter than the block is cut off at its end. If it ends before the first column,
        // both positions meet there and the row adds no characters.
        int from = RealPos(std::min(rowStart + firstColumn, rowEnd));
        int to = RealPos(std::min(rowStart + lastColumn, rowEnd));
        if (row > EditLineOf(display, start) && (text.empty() || text.back() != '\n'))
            text += '\n';
        text += real.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    }
    return CString(text.c_str());
}

BOOL CProEPPaneEditCtrl::CopySelection()
{
    if (IsSelected())
        return PutOnClipboard(GetSelectedText().GetString());
    // With nothing selected the whole real text is copied, provided m_copyWholeText is set;
    // otherwise the clipboard is left alone and FALSE is returned.
    return m_copyWholeText && PutOnClipboard(Real());
}

void CProEPPaneEditCtrl::PasteText()
{
    std::string text;
    if (m_readOnly || !ClipboardText(text))
        return;
    InsertText(text.c_str(), -1, TRUE, TRUE);
}

// In overwrite mode an LF only moves the caret to the next display line, and a character
// replaces the one after the caret (or is appended at the end).
void CProEPPaneEditCtrl::InsertChar(char c)
{
    if (m_readOnly)
        return;
    const std::string& display = GetDisplayText();
    int caret = GetCaret();
    if (IsOverwriteMode() && c == '\n') {
        int lineEnd = EditLineEnd(display, caret);
        if (lineEnd < static_cast<int>(display.size()))
            SetCaret(lineEnd + 1);
        return;
    }
    int realAt = RealPos(caret);
    // With "abc" in overwrite mode, "x" typed at position 1 gives "axc"; at position 3 there is
    // nothing to replace, and it gives "abcx".
    int replaced = IsOverwriteMode() && realAt < m_realText.GetLength() ? 1 : 0;
    ReplaceReal(realAt, realAt + replaced, std::string(1, c), realAt + 1, true);
}

void CProEPPaneEditCtrl::DeleteChar()
{
    if (m_readOnly || DeleteSelection(TRUE, FALSE))
        return;
    // Deleting works on the real text, so at a soft break a real character goes, not the break,
    // which exists on screen alone.
    int realAt = RealPos(GetCaret());
    if (realAt < m_realText.GetLength())
        ReplaceReal(realAt, realAt + 1, "", realAt, true);
}

void CProEPPaneEditCtrl::Backspace()
{
    if (m_readOnly || DeleteSelection(TRUE, FALSE))
        return;
    int realAt = RealPos(GetCaret());
    // At the start of a wrapped row this removes the last real character of the row above. At the
    // very start of the text nothing happens.
    if (realAt > 0)
        ReplaceReal(realAt - 1, realAt, "", realAt - 1, true);
}

// The real text is searched, so a word split by a soft break is found; the match is selected
// through the mapping, from after a break at its start to before a break at its end.
BOOL CProEPPaneEditCtrl::FindText(LPCSTR text, BOOL forward, BOOL matchCase, BOOL wholeWord)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    std::string what = text ? text : "";
    // Searching forward starts at the end of the selection and searching back at its start, so a
    // repeated search does not begin inside the match just found.
    int from = RealPos(forward ? end : start);
    int at = EditFind(Real(), what, from, forward != FALSE, matchCase != FALSE, wholeWord != FALSE);
    if (at < 0)
        return FALSE;
    SetSel(DisplayPos(at, true), DisplayPos(at + static_cast<int>(what.size()), false));
    return TRUE;
}

void CProEPPaneEditCtrl::UpdateScrollBars()
{
    CEditCtrl::UpdateScrollBars();
}

void CProEPPaneEditCtrl::ScrollKeepingCaret(int lines)
{
    ScrollLines(lines);
    const std::string& display = GetDisplayText();
    int caret = GetCaret();
    int line = EditLineOf(display, caret);
    int first = GetFirstVisibleLine();
    int last = first + GetPageLines() - 1;
    if (line < first)
        SetSel(caret, EditMoveLines(display, caret, first - line), FALSE);
    else if (line > last)
        SetSel(caret, EditMoveLines(display, caret, last - line), FALSE);
    else
        return;
    RemoveSelection();
}

void CProEPPaneEditCtrl::OnKeyDown(UINT key)
{
    bool shift = g_keyboard.getKeyState(VK_SHIFT) < 0;
    bool ctrl = g_keyboard.getKeyState(VK_CONTROL) < 0;
    bool selected = IsSelected() != FALSE;
    if ((key == VK_ESCAPE && selected) || key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN ||
        key == VK_DELETE)
        DefWindowProc(EM_SCROLLCARET, 0, 0);
    int start = 0;
    int end = 0;
    // Taken before any key acts, so the arrow keys below know both edges of the selection as it
    // was.
    GetSel(start, end);
    // A key alone moves; with Shift it extends; with Ctrl it takes the "far" kind.
    auto move = [&](SelectionKind kind) { shift ? MakeSelection(kind) : MoveCaret(kind); };
    switch (key) {
    case VK_BACK:
        Backspace();
        break;
    case VK_RETURN:
        if (!m_readOnly) {
            // Enter replaces the selection like any typed character. In overwrite mode InsertChar
            // then merely moves to the next line.
            DeleteSelection(TRUE, FALSE);
            InsertChar('\n');
        }
        break;
    case VK_ESCAPE:
        if (selected)
            RemoveSelection();
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (!ctrl)
            move(key == VK_PRIOR ? SelectPrevPage : SelectNextPage);
        break;
    case VK_HOME:
        move(ctrl ? SelectTextStart : SelectLineStart);
        break;
    case VK_END:
        move(ctrl ? SelectTextEnd : SelectLineEnd);
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        bool left = key == VK_LEFT;
        if (ctrl)
            move(left ? SelectPrevWord : SelectNextWord);
        else if (shift)
            MakeSelection(left ? SelectPrevChar : SelectNextChar);
        else if (selected)
            SetCaret(left ? start : end);
        else
            MoveCaret(left ? SelectPrevChar : SelectNextChar);
        break;
    }
    case VK_UP:
    case VK_DOWN: {
        bool up = key == VK_UP;
        if (ctrl) {
            // Ctrl with Up or Down scrolls by a line and moves the caret just when it would leave
            // the view; with Shift added nothing happens.
            if (!shift)
                ScrollKeepingCaret(up ? -1 : 1);
        } else if (shift) {
            MakeSelection(up ? SelectPrevLine : SelectNextLine);
        } else {
            // The line move starts from the edge facing the direction: Up from the start of the
            // selection, Down from its end.
            if (selected)
                SetCaret(up ? start : end, FALSE);
            MoveCaret(up ? SelectPrevLine : SelectNextLine);
        }
        break;
    }
    case VK_INSERT:
        ToggleInsertMode();
        break;
    case VK_DELETE:
        DeleteChar();
        break;
    default:
        Default();   // no other key changes anything
        break;
    }
}

// Characters are tested as unsigned bytes: é and the like are typed, control characters not.
void CProEPPaneEditCtrl::OnChar(UINT ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    // Enter, Backspace and Escape have already acted in OnKeyDown. Their characters (13, 8 and 27)
    // also arrive here and are dropped by this test, which keeps them from acting twice.
    if (m_readOnly || !(std::isprint(c) || c > 127))
        return;
    DeleteSelection(TRUE, FALSE);
    InsertChar(static_cast<char>(c));
}

void CProEPPaneEditCtrl::OnResized()
{
    // A minimised program (as during a playback) shows no text: its zero width is no width to
    // wrap for, and the text is wrapped again when the window comes back.
    if (::IsIconic(::GetAncestor(m_hWnd, GA_ROOT)))
        return;
    int wrapColumn = ComputeWrapColumn();
    // An unchanged column would wrap the text the same way, so the rebuild, which also empties the
    // undo history, is skipped.
    if (wrapColumn != m_wrapColumn) {
        // The caret keeps its place in the real text, not its old offset in the shown one.
        int caretReal = RealPos(GetCaret());
        m_wrapColumn = wrapColumn;
        Rebuild(caretReal);
    }
    UpdateScrollBars();
    // Once the whole text fits on the page, an old scroll position would leave its first lines
    // hidden above an empty area.
    if (EditLineCount(GetDisplayText()) <= GetPageLines())
        ScrollToTop();
}

void CProEPPaneEditCtrl::OnKillFocus(HWND newFocus)
{
    // Focus moving to other windows, such as a message box or another program, raises no check. A
    // handle without a permanent window object, null included, gives a null target and ends here
    // as well.
    CWnd* target = CWnd::FromHandlePermanent(newFocus);
    if (!target || !(target->IsKindOf(RUNTIME_CLASS(COrbKeysView)) || target->IsKindOf(RUNTIME_CLASS(CLeftView))))
        return;
    // The view's parent is the pane's tab view.
    CWnd* view = GetParent();
    CWnd* pane = view ? view->GetParent() : nullptr;
    // Sent, not posted, so the pane has captured the edited text before the list or tree can react
    // to its new focus and change the item.
    if (pane)
        pane->SendMessage(WM_PROEP_CHECK_MODIFIED, 0, 0);
}

LRESULT CProEPPaneEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam));
        return 0;
    case WM_SETTEXT:
        // The base class does not see this message: OnSetText keeps the text as the real one and
        // builds the display text from it.
        OnSetText(reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case EM_REPLACESEL:
        // Another window inserting text (the Insert-syntax bar): an edit like typing.
        DeleteSelection(TRUE, FALSE);
        InsertText(reinterpret_cast<LPCSTR>(lParam));
        return 0;
    case WM_SIZE: {
        // The base class goes first, so the wrap column and page length are worked out with its
        // new state.
        LRESULT result = CEditCtrl::WindowProc(message, wParam, lParam);
        OnResized();
        return result;
    }
    case WM_SETFONT: {
        LRESULT result = CEditCtrl::WindowProc(message, wParam, lParam);
        OnResized();   // another font, another wrap column
        return result;
    }
    case WM_SETFOCUS:
        if (auto* view = dynamic_cast<ProEPPaneEditorView*>(GetParent()))
            view->BecomeActiveView();   // the edit commands are now for the editor
        return CEditCtrl::WindowProc(message, wParam, lParam);
    case WM_KILLFOCUS: {
        // The base class finishes losing the focus before the pane is asked to look at the text.
        LRESULT result = CEditCtrl::WindowProc(message, wParam, lParam);
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        return result;
    }
    default:
        return CEditCtrl::WindowProc(message, wParam, lParam);
    }
}
