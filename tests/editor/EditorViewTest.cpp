// The Editor tab in a real document window: the save button and its command, the document's
// modified flag, the find dialog, and the question about an unsaved text when the document is
// saved or its window closed.

#include "tests/childframe/ItemInEditorFixture.h"

#include "fw/FrameworkIds.h"
#include "kit/CEditCtrl.h"
#include "ui/ProEPPaneEditor.h"

#include <commdlg.h>
#include <dlgs.h>

namespace {

// Drives the Editor tab inside an open document window by sending commands and messages, and
// watches the stored item, the save button, the modified flag and the recorded prompts. Typing
// changes the editor's text and marks the document; the item keeps its old macro until the save
// command, or a Yes to the question, stores the text. The editor holds LF line ends and the item
// CR LF.
const char kQuestion[] = "Do you want to save changes in macro?";

// Counts over the whole list of recorded prompts, so checks later in a test include the earlier
// questions.
int CountPrompts(const char* text)
{
    int count = 0;
    for (const RecordedPrompt& p : g_recordedPrompts)
        count += p.text == text ? 1 : 0;
    return count;
}

} // namespace

using EditorViewTest = ItemInEditorFixture;

TEST_F(EditorViewTest, SaveIsEnabledExactlyWhileTheTextDiffersAndStoresCrLf)
{
    EXPECT_STREQ(m_edit->GetText(), "first\nsecond");
    EXPECT_EQ(SaveEnabled(), 0);
    EXPECT_FALSE(m_edit->m_textChanged);

    // A new width re-wraps the text and the refresh shows the item again. Neither may pass for
    // typing.
    FrameOf(m_doc)->MoveWindow(CRect(0, 0, 300, 500));
    PumpMessages();
    List()->RefreshList(-1, m_item);
    EXPECT_FALSE(m_doc->IsModified()) << "showing the item and resizing are no edits";

    TypeAtEnd("!");
    EXPECT_TRUE(m_doc->IsModified()) << "a typed character marks the document at once";
    EXPECT_EQ(SaveEnabled(), 1);
    EXPECT_TRUE(m_edit->m_textChanged);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecond") << "nothing stored before Save";

    // Cleared after the typing, so that the check below shows that storing the macro marks the
    // document by itself.
    m_doc->SetModifiedFlag(FALSE);
    m_editor->OnCmdMsg(ID_SAVE_MACRO, nullptr);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecond!");
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(List()->GetSelectedItem(), m_item) << "the list refreshed with the item selected";
    EXPECT_EQ(SaveEnabled(), 0);

    // With a CCmdUI the call asks for the command's state; with nullptr, as above, it carries the
    // command out.
    CCmdUI undo(ID_EDIT_UNDO);
    m_editor->OnCmdMsg(ID_EDIT_UNDO, &undo);
    EXPECT_EQ(undo.m_enabled, 0) << "every rebuild empties the undo history";
    CCmdUI properties(ID_EDIT_PROPERTIES);
    m_editor->OnCmdMsg(ID_EDIT_PROPERTIES, &properties);
    EXPECT_EQ(properties.m_enabled, 0);
}

TEST_F(EditorViewTest, FindDialogSearchesAndTheMainWindowComesBackWhenItGoes)
{
    HWND main = m_frame->m_hWnd;
    m_editor->OnCmdMsg(ID_EDIT_FIND, nullptr);
    CProEPFindDialog* dialog = m_editor->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    // The handle is kept apart from the dialog object, so IsWindow can still be asked once the
    // dialog has gone.
    HWND dialogWindow = dialog->m_hWnd;
    // The find command returns with the dialog still open, and the main window stays disabled
    // until it closes.
    EXPECT_FALSE(IsWindowEnabled(main));

    SetDlgItemTextA(dialogWindow, edt1, "SECOND");
    SendMessageA(dialogWindow, WM_COMMAND, IDOK, 0);
    PumpMessages();
    EXPECT_STREQ(m_edit->GetSelectedText(), "second");
    EXPECT_STREQ(g_lastFindText, "SECOND");

    // The program's message loop offers keys to the dialog first: Delete edits the find text
    // instead of becoming the main window's Clear command.
    HWND findEdit = GetDlgItem(dialogWindow, edt1);
    // Selects the S, so that Delete has one character to remove: "SECOND" becomes "ECOND".
    SendMessageA(findEdit, EM_SETSEL, 0, 1);
    MSG del = {findEdit, WM_KEYDOWN, VK_DELETE, 1};
    // TRUE means that the key was used up here, so the loop has nothing left to turn into a
    // command.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(&del));
    char typed[32] = "";
    GetWindowTextA(findEdit, typed, sizeof typed);
    EXPECT_STREQ(typed, "ECOND");
    EXPECT_STREQ(m_edit->GetText(), "first\nsecond") << "the editor is untouched";

    SendMessageA(dialogWindow, WM_COMMAND, IDCANCEL, 0);
    // The window may outlive the SendMessage call, so the test waits for it to go.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialogWindow); }));
    EXPECT_EQ(m_editor->GetFindDialog(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetFocus(), m_edit->m_hWnd) << "the focus is back in the editor";

    m_editor->OnCmdMsg(ID_EDIT_FIND, nullptr);
    ASSERT_NE(m_editor->GetFindDialog(), nullptr);
    dialogWindow = m_editor->GetFindDialog()->m_hWnd;
    EXPECT_FALSE(IsWindowEnabled(main));
    // The main window must be enabled again on this path too, or the user could no longer reach
    // it.
    m_doc->OnCloseDocument();   // the view goes while the dialog is open
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialogWindow); }));
}

TEST_F(EditorViewTest, SavingOrClosingTheDocumentAsksAboutAnUnsavedText)
{
    CString path = TempFile("editor.ujd");
    // Gives the document a file, which the Save command further down writes to again.
    ASSERT_TRUE(m_doc->DoSave(path));
    EXPECT_EQ(CountPrompts(kQuestion), 0) << "an unchanged text asks nothing";

    TypeAtEnd("x");
    g_boxAnswers = {IDYES};
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(CountPrompts(kQuestion), 1);
    EXPECT_STREQ(m_item->m_macro, "first\r\nsecondx") << "Yes stores the text";
    EXPECT_FALSE(m_doc->IsModified()) << "and the document was saved with it";

    TypeAtEnd("y");
    // The macro question is answered first. The typed y has also marked the document, so its own
    // question follows.
    g_boxAnswers = {IDNO, IDNO};   // the macro, then the document
    HWND child = FrameOf(m_doc)->m_hWnd;
    FrameOf(m_doc)->SendMessage(WM_CLOSE);
    PumpMessages();
    // One question from the Save above and one from this close; the document's question has
    // another text and is not counted.
    EXPECT_EQ(CountPrompts(kQuestion), 2);
    EXPECT_FALSE(IsWindow(child));
}
