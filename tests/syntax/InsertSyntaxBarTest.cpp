// The Insert Syntax bar of a real main window with a document open: the keyboard leaving the
// bar for an item list or a folder tree asks about an unsaved macro, and the tree's tooltip
// stays on top.

#include "tests/childframe/ItemInEditorFixture.h"

#include "ui/InsertSyntaxBar.h"
#include "ui/MainFrame.h"

#include <commctrl.h>

namespace {

const char kQuestion[] = "Do you want to save changes in macro?";

class InsertSyntaxBarTest : public ItemInEditorFixture {
protected:
    CInsertSyntaxBar& Bar() const { return m_frame->m_wndInsertSyntax; }

    // Typed at the end of the editor's text; the save button's update (idle time) then marks it
    // changed.
    void TypeAndMarkChanged(const char* text)
    {
        TypeAtEnd(text);
        SaveEnabled();
    }

    int Questions() const
    {
        int count = 0;
        for (const RecordedPrompt& p : g_recordedPrompts)
            count += p.text == kQuestion ? 1 : 0;
        return count;
    }

    // The focus in `from`, then moved to `to`; the question (posted) answered.
    void MoveFocus(HWND from, HWND to)
    {
        ::SetFocus(from);
        ASSERT_EQ(::GetFocus(), from);
        ::SetFocus(to);
        PumpMessages();
    }
};

TEST_F(InsertSyntaxBarTest, LeavingTheBarForTheListOrTheTreeOffersToSaveAnEditedMacro)
{
    enum From { FromTree, FromBar };
    enum To { ToList, ToFolders, ToEditor };
    struct Case {
        const char* what;
        From from;
        To to;
        bool edited;
        int questions;
    } cases[] = {
        {"tree to item list, edited", FromTree, ToList, true, 1},
        {"tree to folder tree, edited", FromTree, ToFolders, true, 1},
        {"bar to item list, edited", FromBar, ToList, true, 1},
        {"tree to item list, unchanged", FromTree, ToList, false, 0},
        {"tree back to the editor, edited", FromTree, ToEditor, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_item->m_macro = "first\r\nsecond";
        Pane()->SetItem(m_item);
        g_recordedPrompts.clear();
        if (c.edited)
            TypeAndMarkChanged("x");
        ASSERT_EQ(m_edit->m_textChanged != FALSE, c.edited);
        g_boxAnswers = {IDNO};
        HWND from = c.from == FromTree ? Bar().GetTree() : Bar().m_hWnd;
        HWND to = c.to == ToList ? List()->m_hWnd : c.to == ToFolders ? TreeOf(m_doc)->m_hWnd : m_edit->m_hWnd;
        MoveFocus(from, to);
        EXPECT_EQ(Questions(), c.questions);
        EXPECT_STREQ(m_item->m_macro, "first\r\nsecond");
    }
}

TEST_F(InsertSyntaxBarTest, YesStoresTheEditedMacroAndNoGivesItBack)
{
    TypeAndMarkChanged("x");
    g_boxAnswers = {IDYES};
    MoveFocus(Bar().GetTree(), List()->m_hWnd);
    EXPECT_EQ(Questions(), 1);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecondx");
    EXPECT_TRUE(m_doc->IsModified());

    TypeAndMarkChanged("y");
    g_boxAnswers = {IDNO};
    MoveFocus(Bar().GetTree(), TreeOf(m_doc)->m_hWnd);
    EXPECT_EQ(Questions(), 2);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecondx");
    EXPECT_STREQ(m_edit->GetText(), "first\nsecondx") << "No reloads the stored macro";
}

TEST_F(InsertSyntaxBarTest, WithThePropertiesTabInFrontNothingIsAsked)
{
    TypeAndMarkChanged("x");
    g_boxAnswers = {IDNO};   // leaving the editor for the grid asks once
    Pane()->SetActiveTab(1);
    PumpMessages();
    int asked = Questions();
    MoveFocus(Bar().GetTree(), List()->m_hWnd);
    EXPECT_EQ(Questions(), asked);
}

TEST_F(InsertSyntaxBarTest, TheTreesTooltipIsPutOnTopWhenItShows)
{
    HWND tree = Bar().GetTree();
    HWND tip = reinterpret_cast<HWND>(::SendMessageA(tree, TVM_GETTOOLTIPS, 0, 0));
    ASSERT_NE(tip, nullptr) << "the tree has no tooltip";
    ::SetWindowPos(tip, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_FALSE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);

    NMHDR show = {tip, 0, TTN_SHOW};
    ::SendMessageA(tree, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&show));
    EXPECT_TRUE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

} // namespace
