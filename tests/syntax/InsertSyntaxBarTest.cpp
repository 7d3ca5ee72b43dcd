// The Insert Syntax bar of a real main window with a document open: the keyboard leaving the
// bar for an item list or a folder tree asks about an unsaved macro, and the tree's tooltip
// stays on top.

#include "tests/childframe/ChildFrameFixture.h"

#include "fw/CCmdUI.h"
#include "ui/InsertSyntaxBar.h"
#include "ui/MainFrame.h"
#include "ui/ProEPPaneEditCtrl.h"
#include "ui/ProEPPaneEditor.h"

#include <commctrl.h>

namespace {

const char kQuestion[] = "Do you want to save changes in macro?";

class InsertSyntaxBarTest : public ChildFrameFixture {
protected:
    void SetUp() override
    {
        ChildFrameFixture::SetUp();
        m_doc = NewDocument();
        ASSERT_NE(m_doc, nullptr);
        HTREEITEM root = Tree(m_doc).GetRootItem();
        m_item = AddItem(m_doc, root, "sc", 0, "one");
        m_item->m_macro = "first\r\nsecond";
        Tree(m_doc).SelectItem(root);
        List()->RefreshList(-1, m_item);
        Pane()->SetItem(m_item);
        PumpMessages();
        m_editor = dynamic_cast<CProEPPaneEditor*>(Pane()->GetTabView(0));
        ASSERT_NE(m_editor, nullptr);
        m_edit = m_editor->GetEditCtrl();
        ASSERT_NE(m_edit, nullptr);
        m_doc->SetModifiedFlag(FALSE);
    }

    CInsertSyntaxBar& Bar() const { return m_frame->m_wndInsertSyntax; }
    CProEPPane* Pane() const { return FrameOf(m_doc)->GetProEPPane(); }
    COrbKeysView* List() const { return FrameOf(m_doc)->GetItemListView(); }

    // Typed at the end of the editor's text; the save button's update (idle time) then marks it
    // changed.
    void TypeAtEnd(const char* text)
    {
        m_edit->SetCaret(static_cast<int>(m_edit->GetDisplayText().size()));
        for (const char* p = text; *p; ++p)
            m_edit->SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 1);
        CCmdUI ui(ID_SAVE_MACRO);
        m_editor->OnCmdMsg(ID_SAVE_MACRO, &ui);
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

    COrbKeysDoc* m_doc = nullptr;
    CItem* m_item = nullptr;
    CProEPPaneEditor* m_editor = nullptr;
    CProEPPaneEditCtrl* m_edit = nullptr;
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
            TypeAtEnd("x");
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
    TypeAtEnd("x");
    g_boxAnswers = {IDYES};
    MoveFocus(Bar().GetTree(), List()->m_hWnd);
    EXPECT_EQ(Questions(), 1);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecondx");
    EXPECT_TRUE(m_doc->IsModified());

    TypeAtEnd("y");
    g_boxAnswers = {IDNO};
    MoveFocus(Bar().GetTree(), TreeOf(m_doc)->m_hWnd);
    EXPECT_EQ(Questions(), 2);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecondx");
    EXPECT_STREQ(m_edit->GetText(), "first\nsecondx") << "No reloads the stored macro";
}

TEST_F(InsertSyntaxBarTest, WithThePropertiesTabInFrontNothingIsAsked)
{
    TypeAtEnd("x");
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
