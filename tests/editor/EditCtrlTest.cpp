// The macro editor's control for real: a CProEPPaneEditCtrl in a window of the test's own, with
// the character width fixed through the seam (10 pixels), so the wrap column is known.

#include "fw/CView.h"
#include "platform/Seams.h"
#include "tests/support/Clipboard.h"
#include "tests/support/Pump.h"
#include "ui/ProEPPaneEditCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives a real edit control with window messages and direct calls, then compares three forms of
// its content: the real text, the display text with soft breaks added, and what the system window
// itself holds. The fixture swaps the keyboard, the message box and the character width for fakes,
// and its parent window counts the change notices. Fakes and counters live in globals shared by
// the tests, so SetUp resets them and TearDown puts the seams back. A test sets a wrap column if
// 40 does not suit it, shows a text, acts on it and checks the result.
constexpr int kCharWidth = 10;

// The modifier keys the control reads through the keyboard seam.
bool g_shiftDown = false;
bool g_ctrlDown = false;
// Raised by ParentProc. It runs on through a whole test, so later checks expect running totals
// unless the test sets it back to 0.
int g_changeNotices = 0;
std::vector<std::string> g_shownBoxes;

// Answers like GetKeyState: the high bit set, which makes the SHORT negative, means held down.
// Keys other than Shift and Ctrl read as up, so what is really pressed on the machine does not
// reach the tests.
SHORT FakeKeyState(int vk)
{
    if (vk == VK_SHIFT)
        return g_shiftDown ? static_cast<SHORT>(0x8000) : 0;
    if (vk == VK_CONTROL)
        return g_ctrlDown ? static_cast<SHORT>(0x8000) : 0;
    return 0;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counting does not consume the notice; it still goes on to DefWindowProcA like other
    // messages.
    if (message == CEditCtrl::EditChangeMessage())
        ++g_changeNotices;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

class EditCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the fakes are put in, so that it cannot undo them.
        ResetSeams();
        g_keyboard.getKeyState = &FakeKeyState;
        // Answers at once, because a real modal box would halt the test run. The lambda captures
        // nothing, so the text has to go into a global.
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            g_shownBoxes.push_back(text);
            return IDOK;
        };
        g_shiftDown = g_ctrlDown = false;
        g_changeNotices = 0;
        g_shownBoxes.clear();
        CEditCtrl::s_charWidth = [](HWND) { return kCharWidth; };
        // The overwrite mode belongs to the class and not to one control, so a test that stops
        // halfway could hand it on to the next one.
        CEditCtrl::SetOverwriteMode(FALSE);

        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "EditorTestParent";
        // The result is not checked: when several tests share a process, the class is already
        // registered from the second one on, and that registration serves.
        RegisterClassA(&wc);
        m_parent = CreateWindowA("EditorTestParent", "editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400,
                                 nullptr, nullptr, wc.hInstance, nullptr);
        // The control's Create wants a CWnd as its parent, so the plain window handle is wrapped
        // for the length of the test.
        m_parentWnd.Attach(m_parent);
        // A failure here ends SetUp, and gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE, CRect(0, 0, 400, 300), &m_parentWnd, 1));
        SetWrapColumn(40);
    }

    void TearDown() override
    {
        // The child goes first, while its parent still exists. The wrapper then lets go of the
        // parent's handle before that window is destroyed.
        m_edit.DestroyWindow();
        m_parentWnd.Detach();
        DestroyWindow(m_parent);
        CEditCtrl::s_charWidth = &CEditCtrl::FontCharWidth;
        CEditCtrl::SetOverwriteMode(FALSE);
        ResetSeams();
    }

    // Sizes the control so that its client area gives wrap column n.
    void SetWrapColumn(int n)
    {
        CRect window;
        CRect client;
        m_edit.GetWindowRect(&window);
        m_edit.GetClientRect(&client);
        // What the window loses to its borders and other non-client parts. The wrap column depends
        // on the client width, so this is added back below.
        int frame = window.Width() - client.Width();
        // Two more columns than n are needed, and the 5 spare pixels keep the width off a rounding
        // edge. For n = 4 the client is 65 pixels wide: 65 / 10 = 6, less 2 gives 4.
        m_edit.MoveWindow(CRect(0, 0, (n + 2) * kCharWidth + frame + 5, 300));
        // A failed ASSERT leaves this helper alone; the calling test runs on with the wrong
        // column.
        ASSERT_EQ(m_edit.GetWrapColumn(), n);
    }

    void Show(const char* text) { m_edit.SetText(text); }

    std::string Real() const { return m_edit.GetText().GetString(); }
    std::string Display() const { return m_edit.GetDisplayText(); }
    // The text of the system control itself, CR LF turned back into LF.
    std::string Shown() const
    {
        // One more than the length, because WM_GETTEXT counts the closing zero in the buffer size
        // but not in its result. For "abc\r\ndef" the buffer is 9 bytes and the resize cuts it to
        // 8.
        std::string text(static_cast<size_t>(GetWindowTextLengthA(m_edit.m_hWnd)) + 1, '\0');
        text.resize(static_cast<size_t>(::SendMessageA(m_edit.m_hWnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        std::string lf;
        for (char c : text)
            if (c != '\r')
                lf += c;
        return lf;
    }

    // SendMessage returns after the control has handled the key, so the modifiers hold for exactly
    // that one key. No message loop translates it, so no WM_CHAR follows the WM_KEYDOWN.
    void Key(UINT vk, bool shift = false, bool ctrl = false)
    {
        g_shiftDown = shift;
        g_ctrlDown = ctrl;
        m_edit.SendMessage(WM_KEYDOWN, vk, 1);
        g_shiftDown = g_ctrlDown = false;
    }
    void Type(const char* text)
    {
        // The cast keeps characters above 127 positive: "\xE9" arrives as 233 and not as a
        // sign-extended negative number.
        for (const char* p = text; *p; ++p)
            m_edit.SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 1);
    }

    HWND m_parent = nullptr;
    CWnd m_parentWnd;
    CProEPPaneEditCtrl m_edit;
};

TEST_F(EditCtrlTest, EightLettersAtFourAreShownOnThreeLinesAndEditedThroughTheMapping)
{
    // Column 4 leaves three characters to a display line. The display positions are then a 0, c 2,
    // soft break 3, d 4, f 6, soft break 7, g 8.
    SetWrapColumn(4);
    Show("abcdefgh");
    EXPECT_EQ(Display(), "abc\ndef\ngh");
    EXPECT_EQ(Shown(), "abc\ndef\ngh") << "the system control shows the display text";

    m_edit.SetSel(4, 7);   // the whole second display line
    EXPECT_TRUE(m_edit.CopySelection());
    EXPECT_EQ(ClipboardText(), "def");

    // Display 3 is also real 3, so the X goes in between c and d and the text is wrapped anew.
    m_edit.SetCaret(3);    // the end of the first display line
    Type("X");
    EXPECT_EQ(Real(), "abcXdefgh");
    EXPECT_EQ(Display(), "abc\nXde\nfgh");
    // Asked as a real position because the display one jumps: the caret goes from real 3 to 4, but
    // from display 3 to 5, over the soft break.
    EXPECT_EQ(m_edit.RealPos(m_edit.GetCaret()), 4) << "the caret follows the X";

    // Display 4 maps to real 3. The soft break is not in the real text, so Backspace takes the
    // real character before it, the c.
    m_edit.SetCaret(4);    // the start of the second display line, after a soft break
    Key(VK_BACK);
    EXPECT_EQ(Real(), "abXdefgh") << "the last character of the line above goes";
    EXPECT_TRUE(g_shownBoxes.empty());
}

TEST_F(EditCtrlTest, LinesOfNMinusOneAndAVeryNarrowControl)
{
    SetWrapColumn(4);
    // Three characters fill a line at column 4 without a break; the fourth of "abcd" has to move
    // down.
    Show("abc\nabcd");
    EXPECT_EQ(Display(), "abc\nabc\nd");
    // At 12 pixels the width formula would go below zero, so the lowest column, 2, applies, which
    // leaves one character to a line.
    m_edit.MoveWindow(CRect(0, 0, 12, 300));
    EXPECT_EQ(m_edit.GetWrapColumn(), 2);
    EXPECT_EQ(Display(), "a\nb\nc\na\nb\nc\nd");
    EXPECT_EQ(Real(), "abc\nabcd");
}

TEST_F(EditCtrlTest, EnterPasteAndTabKeepTheEditorForm)
{
    Show("ab");
    m_edit.SetCaret(1);
    Key(VK_RETURN);
    EXPECT_EQ(Real(), "a\nb") << "LF alone";
    // Enter left the caret at 2, after the new LF, so the paste lands in front of the b.
    PutClipboardText("x\r\ny\tz");
    m_edit.PasteText();
    EXPECT_EQ(Real(), "a\nx\ny\tzb") << "CR removed, the tab stays one tab";
    // A real Enter key sends both WM_KEYDOWN and WM_CHAR. The line break comes from the key, so
    // taking the character as well would break the line twice.
    Type("\t\r\x01");
    EXPECT_EQ(Real(), "a\nx\ny\tzb") << "control characters are not typed";
    Type("\xE9");
    // The literal is split because b is a hex digit: "\xE9b" would be read as one escape.
    EXPECT_EQ(Real(), "a\nx\ny\tz\xE9" "b") << "a character above 127 is typed";
}

TEST_F(EditCtrlTest, ResizeKeepsTheRealTextAndTheCaretsRealPlace)
{
    SetWrapColumn(4);
    Show("abcdefghij");
    // Real 7 is the h. At column 4 it stands at display 9, after two soft breaks; at column 6 it
    // stands at display 8, after one.
    m_edit.SetCaret(m_edit.DisplayPos(7));
    // Set to 0 just before the resize, so that the check below covers the re-wrap alone.
    g_changeNotices = 0;
    SetWrapColumn(6);
    EXPECT_EQ(Display(), "abcde\nfghij");
    EXPECT_EQ(Real(), "abcdefghij");
    EXPECT_EQ(m_edit.RealPos(m_edit.GetCaret()), 7);
    EXPECT_EQ(g_changeNotices, 0) << "a re-wrap is no user edit";
}

TEST_F(EditCtrlTest, OnlyUserEditsNotifyAndUndoStaysDisabled)
{
    Show("macro");
    EXPECT_EQ(g_changeNotices, 0) << "showing an item";
    // Sent straight to the window, past SetText: the new text must be taken over without a notice
    // and with the caret at the start.
    m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("other"));
    EXPECT_EQ(g_changeNotices, 0);
    EXPECT_EQ(m_edit.GetCaret(), 0);
    Type("x");
    EXPECT_EQ(g_changeNotices, 1);
    EXPECT_FALSE(m_edit.CanUndo());
    // "xother" with the caret at 1 loses the o to Delete and the x to Backspace. That leaves
    // "ther" with the caret at 0, and two more notices.
    Key(VK_DELETE);
    Key(VK_BACK);
    EXPECT_EQ(g_changeNotices, 3);
    // Seven characters go in as one edit, so one notice follows and not seven.
    m_edit.InsertText("<enter>");
    EXPECT_EQ(g_changeNotices, 4) << "an inserted command text";
    EXPECT_EQ(Real(), "<enter>ther");
    EXPECT_FALSE(m_edit.CanUndo());
}

TEST_F(EditCtrlTest, KeyTable)
{
    // Without soft breaks, display and real positions are the same here: the lines start at 0, 8
    // and 19 and the text ends at 23. Up and Down keep the column: position 10 is column 2, which
    // gives 2 above and 21 below. Page Down from column 1 reaches the last line, at 20.
    struct Case {
        const char* name;
        UINT vk;
        bool shift;
        bool ctrl;
        // The anchor is the end that stays and the caret the end that moves. Esc on 0 to 3
        // therefore leaves 3, the caret.
        int anchor;   // start state: the selection (anchor == caret: none)
        int caret;
        const char* real;   // the result
        // The lower and the upper end, whichever of them is the caret: Shift+Left from 5 gives 4
        // and 5.
        int selStart;
        int selEnd;
    } cases[] = {
        // text: "one two\nthree four\nfive" (no soft breaks at 40)
        {"Backspace", VK_BACK, false, false, 3, 3, "on two\nthree four\nfive", 2, 2},
        {"Backspace at start", VK_BACK, false, false, 0, 0, "one two\nthree four\nfive", 0, 0},
        {"Backspace selection", VK_BACK, false, false, 0, 4, "two\nthree four\nfive", 0, 0},
        {"Ctrl+Backspace", VK_BACK, false, true, 3, 3, "on two\nthree four\nfive", 2, 2},
        {"Enter on selection", VK_RETURN, true, false, 3, 4, "one\ntwo\nthree four\nfive", 4, 4},
        {"Esc", VK_ESCAPE, false, false, 0, 3, "one two\nthree four\nfive", 3, 3},
        {"Home", VK_HOME, false, false, 12, 12, "one two\nthree four\nfive", 8, 8},
        {"Shift+Home", VK_HOME, true, false, 12, 12, "one two\nthree four\nfive", 8, 12},
        {"Ctrl+Home", VK_HOME, false, true, 12, 12, "one two\nthree four\nfive", 0, 0},
        {"Ctrl+Shift+Home", VK_HOME, true, true, 12, 12, "one two\nthree four\nfive", 0, 12},
        {"End", VK_END, false, false, 9, 9, "one two\nthree four\nfive", 18, 18},
        {"Ctrl+End", VK_END, false, true, 9, 9, "one two\nthree four\nfive", 23, 23},
        {"Left collapses", VK_LEFT, false, false, 2, 5, "one two\nthree four\nfive", 2, 2},
        {"Left", VK_LEFT, false, false, 5, 5, "one two\nthree four\nfive", 4, 4},
        {"Shift+Left", VK_LEFT, true, false, 5, 5, "one two\nthree four\nfive", 4, 5},
        {"Ctrl+Left", VK_LEFT, false, true, 10, 10, "one two\nthree four\nfive", 8, 8},
        {"Ctrl+Shift+Left", VK_LEFT, true, true, 10, 10, "one two\nthree four\nfive", 8, 10},
        {"Right collapses", VK_RIGHT, false, false, 2, 5, "one two\nthree four\nfive", 5, 5},
        {"Ctrl+Right", VK_RIGHT, false, true, 0, 0, "one two\nthree four\nfive", 4, 4},
        {"Up collapses then moves", VK_UP, false, false, 10, 15, "one two\nthree four\nfive", 2, 2},
        {"Shift+Up", VK_UP, true, false, 10, 10, "one two\nthree four\nfive", 2, 10},
        {"Ctrl+Shift+Up", VK_UP, true, true, 10, 10, "one two\nthree four\nfive", 10, 10},
        {"Down", VK_DOWN, false, false, 2, 2, "one two\nthree four\nfive", 10, 10},
        {"Shift+Down", VK_DOWN, true, false, 10, 10, "one two\nthree four\nfive", 10, 21},
        {"Page Down", VK_NEXT, false, false, 1, 1, "one two\nthree four\nfive", 20, 20},
        {"Ctrl+Page Down", VK_NEXT, false, true, 1, 1, "one two\nthree four\nfive", 1, 1},
        {"Delete", VK_DELETE, false, false, 7, 7, "one twothree four\nfive", 7, 7},
        {"Delete selection", VK_DELETE, true, false, 4, 8, "one three four\nfive", 4, 4},
        {"Delete at the end", VK_DELETE, false, false, 23, 23, "one two\nthree four\nfive", 23, 23},
        {"Tab is the pane's", VK_TAB, false, false, 3, 3, "one two\nthree four\nfive", 3, 3},
    };
    for (const Case& c : cases) {
        // A fresh text for each row, so the rows do not depend on one another.
        Show("one two\nthree four\nfive");
        m_edit.SetSel(c.anchor, c.caret);
        Key(c.vk, c.shift, c.ctrl);
        // Starting from -1, a GetSel that fills in nothing fails the row and cannot pass for
        // position 0.
        int start = -1;
        int end = -1;
        m_edit.GetSel(start, end);
        EXPECT_EQ(Real(), c.real) << c.name;
        EXPECT_EQ(start, c.selStart) << c.name;
        EXPECT_EQ(end, c.selEnd) << c.name;
        EXPECT_EQ(Shown(), Display()) << c.name;
    }
}

TEST_F(EditCtrlTest, OverwriteModeReplacesMovesOnLfAndAppendsAtTheEnd)
{
    Show("abc\nde");
    Key(VK_INSERT);
    ASSERT_TRUE(CEditCtrl::IsOverwriteMode());
    // The X replaces the b and the caret moves to 2. Enter then goes to 4, the start of the next
    // line, and leaves the text alone.
    m_edit.SetCaret(1);
    Type("X");
    EXPECT_EQ(Real(), "aXc\nde");
    Key(VK_RETURN);
    EXPECT_EQ(Real(), "aXc\nde") << "Enter only moves on";
    EXPECT_EQ(m_edit.GetCaret(), 4);
    // At the end of the text there is nothing to replace, so typed characters are added.
    m_edit.SetCaret(6);
    Type("fg");
    EXPECT_EQ(Real(), "aXc\ndefg");
    Key(VK_INSERT);
    EXPECT_FALSE(CEditCtrl::IsOverwriteMode());
}

TEST_F(EditCtrlTest, BlockSelectionCopiesEachRowsPart)
{
    SetWrapColumn(5);
    Show("abcdef\nghi\nj");
    ASSERT_EQ(Display(), "abcd\nef\nghi\nj");
    // Display positions: the rows start at 0, 5, 8 and 12. Row 1, "ef", ends before column 2 and
    // gives just its f.
    m_edit.SetSel(1, 11);      // row 0 column 1 to row 2 column 3: columns 1 and 2
    m_edit.m_blockSelection = TRUE;
    EXPECT_EQ(std::string(m_edit.GetSelectedText().GetString()), "bc\nf\nhi");
    EXPECT_TRUE(m_edit.CopySelection());
    // The clipboard gets CR LF between the rows, while GetSelectedText joins them with LF.
    EXPECT_EQ(ClipboardText(), "bc\r\nf\r\nhi");
}

TEST_F(EditCtrlTest, RangeDeletionAndCutWorkOnTheRealText)
{
    SetWrapColumn(4);
    Show("abcdefgh");
    EXPECT_TRUE(m_edit.DeleteText(2, 6));   // "c", the soft break, "de"
    EXPECT_EQ(Real(), "abfgh");
    // The display is now "abf\ngh", so 1 to 4 covers b, f and the soft break. The break is neither
    // deleted from the real text nor copied.
    m_edit.SetSel(1, 4);
    EXPECT_TRUE(m_edit.DeleteSelection(TRUE, TRUE));
    EXPECT_EQ(Real(), "agh");
    EXPECT_EQ(ClipboardText(), "bf") << "cut copies first";
    EXPECT_FALSE(m_edit.DeleteSelection(TRUE, FALSE)) << "nothing selected";
}

TEST_F(EditCtrlTest, FindSearchesTheRealTextAcrossSoftBreaks)
{
    SetWrapColumn(4);
    Show("hello world");   // "hel\nlo \nwor\nld"
    // The match is real 3 to 7 and spans two soft breaks, which the selected text leaves out.
    EXPECT_TRUE(m_edit.FindText("lo w", TRUE, FALSE, FALSE));
    EXPECT_EQ(std::string(m_edit.GetSelectedText().GetString()), "lo w");
    int start = 0;
    int end = 0;
    m_edit.GetSel(start, end);
    EXPECT_EQ(start, 4) << "from the start of the display line, after the break";
    // The search goes on from the current match and does not start again at the top.
    EXPECT_FALSE(m_edit.FindText("lo w", TRUE, FALSE, FALSE)) << "no further match";
    // With the first flag FALSE the search runs backward from the match and reaches "hel" at the
    // start, ignoring case.
    EXPECT_TRUE(m_edit.FindText("HEL", FALSE, FALSE, FALSE));
    EXPECT_FALSE(m_edit.FindText("HEL", TRUE, TRUE, FALSE));
}

TEST_F(EditCtrlTest, ReadOnlyRefusesEveryEdit)
{
    Show("abc");
    m_edit.SetReadOnly(true);
    m_edit.SetCaret(1);
    Type("x");
    Key(VK_DELETE);
    Key(VK_BACK);
    Key(VK_RETURN);
    PutClipboardText("p");
    m_edit.PasteText();
    // Typing, Delete, Backspace, Enter and paste were each tried with the caret at 1, where a
    // control open to edits would have changed the text.
    EXPECT_EQ(Real(), "abc");
    Show("shown anyway");
    EXPECT_EQ(Real(), "shown anyway") << "the pane still shows items";
    // Refused edits send no notice, and neither does showing a new text.
    EXPECT_EQ(g_changeNotices, 0);
}
