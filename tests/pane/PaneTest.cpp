// The preview/edit pane in a real document window: the item list hands it the selected item, the
// editor tab and the property grid show and write it, and the save question.

#include "tests/childframe/ChildFrameFixture.h"

#include "model/HotkeyText.h"
#include "ui/MacroLineEnds.h"
#include "ui/Messages.h"

namespace {

TEST(MacroLineEnds, ConvertBetweenStoredAndEditorForm)
{
    // Each row is taken from stored text to editor text and back. The last column differs from the
    // first only for the lone LF, which the way back cannot tell from a former CR LF.
    struct Case {
        const char* stored;
        const char* editor;     // CrLfToLf(stored)
        const char* restored;   // LfToCrLf(editor)
    } cases[] = {
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"a\rb", "a\rb", "a\rb"},           // a lone CR stays
        {"a\nb", "a\nb", "a\r\nb"},         // a lone LF becomes CR LF on the way back
        {"a\r\r\nb", "a\r\nb", "a\r\r\nb"},  // only the CR next to the LF goes
        {"", "", ""},
        {"\r\n\r\n", "\n\n", "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_STREQ(CrLfToLf(c.stored), c.editor);
        EXPECT_STREQ(LfToCrLf(CrLfToLf(c.stored)), c.restored);
    }
}

// The values must stay 0 and 1, because a test below reaches the other tab with "1 - tab".
constexpr int kEditorTab = 0;
constexpr int kPropertiesTab = 1;

class PaneTest : public ChildFrameFixture {
protected:
    void SetUp() override
    {
        ChildFrameFixture::SetUp();
        m_doc = NewDocument();
        ASSERT_NE(m_doc, nullptr);
        m_frame = FrameOf(m_doc);
        m_root = Tree(m_doc).GetRootItem();
        m_a = AddItem(m_doc, m_root, "aa", 0, "A");
        m_a->m_macro = "line one\r\nline two";
        m_b = AddItem(m_doc, m_root, "bb", 0, "B");
        // Selects A in the list, which hands it to the pane. The tests start from this state, with
        // A shown in the editor tab.
        List()->RefreshList(-1, m_a);
        PumpMessages();
    }

    void TearDown() override
    {
        // The lock is global to the program. It is lifted before the base class takes its windows
        // down, and so that the next test does not start locked.
        theApp.m_locked = FALSE;
        ChildFrameFixture::TearDown();
        // Counted only after the windows are gone, so a key editor that outlived its grid is
        // caught in every test of this class.
        EXPECT_EQ(CHotKeyEdit::InstanceCount(), 0) << "a key editor left alive";
    }

    CProEPPane* Pane() const { return m_frame->GetProEPPane(); }
    COrbKeysView* List() const { return m_frame->GetItemListView(); }
    CProEPPPaneProperties* Props() const { return Pane()->GetPropertiesView(); }
    CProEPPropList& Grid() const { return Props()->m_propList; }
    CProEPPaneEditCtrl* Editor() const { return Pane()->GetEditor()->GetEditCtrl(); }
    std::string EditorText() const { return Editor()->GetText().GetString(); }
    // What a person typing into the editor leaves there.
    void Type(const char* text) { Editor()->SetText(text); }
    void ShowTab(int tab)
    {
        Pane()->SetActiveTab(tab);
        PumpMessages();
    }
    // Only sends the check. If the text was changed, the question itself is posted and appears
    // with the next PumpMessages, which lets a test act in between.
    void CheckModified()
    {
        Pane()->SendMessage(WM_PROEP_CHECK_MODIFIED);
    }
    // Counts by the text of the question, so other prompts such as the one before a delete are
    // left out. The count runs on through a test unless the recorded prompts are cleared.
    int Questions() const
    {
        int count = 0;
        for (const RecordedPrompt& p : g_recordedPrompts)
            count += p.text == "Do you want to save changes in macro?";
        return count;
    }
    static std::string Shown(const CGridProperty* property)
    {
        // Gives a row without a value a mark of its own, so that it cannot be mistaken for a row
        // holding an empty text.
        return property->HasValue() ? property->GetValueText().GetString() : "<empty>";
    }

    // Edits a text or integer row as a person does: click, type, Enter.
    void EditRow(CGridProperty* row, const char* text)
    {
        // A failed ASSERT here leaves only this helper, not the test that called it; the test goes
        // on to its next line.
        ASSERT_TRUE(Grid().StartEditing(row));
        HWND edit = Grid().GetInPlaceEdit();
        ASSERT_NE(edit, nullptr);
        SetWindowTextA(edit, text);
        SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
        PumpMessages();
    }
    // Chooses an option of a drop-down row (a boolean: 0 On, 1 Off).
    void ChooseInRow(CGridProperty* row, int option)
    {
        ASSERT_TRUE(Grid().StartEditing(row));
        HWND list = Grid().GetInPlaceList();
        ASSERT_NE(list, nullptr);
        SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(option), 0);
        // CB_SETCURSEL does not notify the parent, so the message a person's choice would cause is
        // sent to the grid by hand. Without it the row would keep its old value.
        SendMessageA(Grid().m_hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(list));
        PumpMessages();
    }

    COrbKeysDoc* m_doc = nullptr;
    CChildFrame* m_frame = nullptr;
    HTREEITEM m_root = nullptr;
    CItem* m_a = nullptr;
    CItem* m_b = nullptr;
};

TEST_F(PaneTest, TheListHandsThePaneTheSelectedItem)
{
    EXPECT_EQ(m_frame->GetPaneTab(), ItemListFrame::PaneTab::Editor);
    EXPECT_EQ(Pane()->GetItem(), m_a);
    EXPECT_EQ(EditorText(), "line one\nline two");
    List()->SelectItem(m_b);
    EXPECT_EQ(Pane()->GetItem(), m_b);
    EXPECT_EQ(EditorText(), "macro of B");

    ShowTab(kPropertiesTab);
    EXPECT_EQ(m_frame->GetPaneTab(), ItemListFrame::PaneTab::Properties);
    EXPECT_EQ(Shown(Props()->m_name), "B");
    List()->RefreshList(-1, m_a);
    EXPECT_EQ(Shown(Props()->m_name), "A") << "a refresh reloads the grid";
    EXPECT_EQ(Grid().m_item, m_a);
}

TEST_F(PaneTest, SetItemShowsTheItemInTheActiveTabOnly)
{
    CItem* empty = AddItem(m_doc, m_root, "ee", 0, "Empty");
    empty->m_macro = "";
    CItem* locked = AddItem(m_doc, m_root, "pp", 0, "Protected");
    locked->m_macro = "secret";
    locked->m_passwordEnabled = 1;
    // "copy" is the pane's own copy of the macro, with stored line ends, and "editor" the text
    // shown, with LF alone. The protected item must leave both empty, and its name out of the
    // grid.
    struct Case {
        const char* name;
        CItem* item;
        const char* copy;
        const char* editor;
        const char* gridName;
    } cases[] = {
        {"none", nullptr, "", "", "<empty>"},
        {"empty macro", empty, "", "", "Empty"},
        {"protected", locked, "", "", "<empty>"},
        {"ordinary", m_a, "line one\r\nline two", "line one\nline two", "A"},
    };
    for (int tab : {kEditorTab, kPropertiesTab}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tab == kEditorTab ? " in the editor" : " in the grid"));
            Pane()->SetItem(m_b);   // something else shown first, in both tabs
            // Going to the other tab and back loads B into both. Whatever is seen after the next
            // SetItem then comes from that call and not from an earlier round.
            ShowTab(1 - tab);
            ShowTab(tab);
            Pane()->SetItem(c.item);
            EXPECT_EQ(Pane()->m_currentItem, c.item);
            EXPECT_STREQ(Pane()->m_macroCopy, c.copy);
            if (tab == kEditorTab) {
                EXPECT_EQ(EditorText(), c.editor);
            } else {
                EXPECT_EQ(Shown(Props()->m_name), c.gridName);
                // The pane itself remembers a protected item, but the grid must hold no item for
                // it. The name is compared as a std::string so that the characters count and not
                // the pointers.
                EXPECT_EQ(Props()->m_item, c.gridName == std::string("<empty>") ? nullptr : c.item);
            }
        }
    }
    EXPECT_EQ(Questions(), 0);
}

TEST_F(PaneTest, LeavingTheEditorAsksOnlyForAChangedText)
{
    ShowTab(kPropertiesTab);
    ShowTab(kEditorTab);
    EXPECT_EQ(Questions(), 0) << "unchanged";

    // Changed: the question comes before the grid is loaded; Yes stores CR LF line ends.
    m_a->m_name = "A renamed";   // what the grid shows once it loads
    Type("new one\nnew two");
    // Static so that the message box lambda, which has no captures, can reach them. It notes what
    // the grid's name row shows at the moment the question is asked.
    static CGridProperty* nameRow;
    static std::string gridAtQuestion;
    nameRow = Props()->m_name;
    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
        g_recordedPrompts.push_back({text, type});
        gridAtQuestion = Shown(nameRow);
        return IDYES;
    };
    ShowTab(kPropertiesTab);
    ASSERT_EQ(Questions(), 1);
    EXPECT_EQ(g_recordedPrompts.back().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // The item was renamed behind the grid's back. Seeing the old "A" during the question and "A
    // renamed" afterwards proves that the grid loaded only after the answer.
    EXPECT_EQ(gridAtQuestion, "A") << "asked before the grid loads";
    EXPECT_STREQ(m_a->m_macro, "new one\r\nnew two");
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(Shown(Props()->m_name), "A renamed");
    EXPECT_TRUE(Pane()->m_pendingMacro.IsEmpty());

    // No: the editor shows the item's text again and nothing waits.
    ShowTab(kEditorTab);
    Type("thrown away");
    g_boxAnswers = {IDNO};
    // Replaces the handler that said Yes with one that takes the answers from g_boxAnswers in
    // order and gives IDOK when none is left. It still records each prompt, so Questions() goes on
    // counting.
    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
        g_recordedPrompts.push_back({text, type});
        int answer = g_boxAnswers.empty() ? IDOK : g_boxAnswers.front();
        if (!g_boxAnswers.empty())
            g_boxAnswers.pop_front();
        return answer;
    };
    ShowTab(kPropertiesTab);
    EXPECT_EQ(Questions(), 2);
    EXPECT_STREQ(m_a->m_macro, "new one\r\nnew two");
    EXPECT_TRUE(Pane()->m_pendingMacro.IsEmpty());
    ShowTab(kEditorTab);
    EXPECT_EQ(EditorText(), "new one\nnew two");
}

TEST_F(PaneTest, AFocusMoveAsksLaterAndTheAnswerGoesToTheEditedItem)
{
    // The text of A was changed; the focus moved to the list, which selects B before the posted
    // question is answered.
    Type("edited A");
    CheckModified();
    EXPECT_EQ(Questions(), 0) << "posted, not asked yet";
    List()->SelectItem(m_b);
    EXPECT_EQ(EditorText(), "macro of B");
    // By now the pane shows B, yet the waiting question belongs to A. Yes must write "edited A"
    // into A and leave B's macro, the selection and the editor as they are.
    g_boxAnswers = {IDYES};
    PumpMessages();
    ASSERT_EQ(Questions(), 1);
    EXPECT_STREQ(m_a->m_macro, "edited A");
    EXPECT_STREQ(m_b->m_macro, "macro of B");
    EXPECT_EQ(List()->GetSelectedItem(), m_b) << "the selection stays where the user moved it";
    EXPECT_EQ(EditorText(), "macro of B");

    // Another document window became the active one meanwhile.
    List()->SelectItem(m_a);
    Type("edited again");
    CheckModified();
    g_boxAnswers = {IDYES};
    // The new window becomes active while the question about A is waiting. The answer must still
    // reach A, and the other document must stay unmodified.
    COrbKeysDoc* other = NewDocument();
    CItem* c = AddItem(other, Tree(other).GetRootItem(), "cc", 0, "C");
    FrameOf(other)->GetItemListView()->RefreshList(-1, c);
    PumpMessages();
    EXPECT_EQ(Questions(), 2);
    EXPECT_STREQ(m_a->m_macro, "edited again");
    EXPECT_STREQ(c->m_macro, "macro of C");
    EXPECT_FALSE(other->IsModified());

    // The edited item went before the answer: nothing is written anywhere.
    List()->SetFocus();   // back in the first window (the list selects row 0 as it gets the focus)
    List()->SelectItem(m_b);
    Type("edited B");
    CheckModified();
    // The first Yes is for the delete. The second would be taken by a save question if one came;
    // the count staying at 2 shows that the waiting one was dropped with its item.
    g_boxAnswers = {IDYES, IDYES};
    List()->OnDelete();   // asks its own question first, then deletes B
    PumpMessages();
    // Checked before the macro of A is read, since its pointer would be of no use if the wrong
    // item had been deleted.
    ASSERT_TRUE(GlobalItemList.Contains(m_a));
    EXPECT_FALSE(GlobalItemList.Contains(m_b));
    EXPECT_EQ(Questions(), 2);
    EXPECT_STREQ(m_a->m_macro, "edited again");
}

TEST_F(PaneTest, AProtectedItemIsNeverShownOrWritten)
{
    CItem* secret = AddItem(m_doc, m_root, "ss", 0, "Secret");
    secret->m_macro = "the secret";
    secret->m_passwordEnabled = 1;

    // The question of A answered No after the pane was given the protected item.
    Type("edited A");
    CheckModified();
    Pane()->SetItem(secret);
    // After No the editor is normally filled again from the item. Here the pane has moved on to
    // the protected item, so neither its text nor that of A may appear.
    g_boxAnswers = {IDNO};
    PumpMessages();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(EditorText(), "");
    EXPECT_STREQ(m_a->m_macro, "line one\r\nline two");

    // Typing over a protected item: nothing asked, Save writes nothing.
    Type("overwrite");
    CheckModified();
    PumpMessages();
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(Pane()->IsMacroChanged());
    EXPECT_FALSE(Pane()->SaveMacro());
    // The same with no item at all: there is text in the editor but nowhere to write it, so the
    // save must report failure.
    Pane()->SetItem(nullptr);
    Type("overwrite");
    EXPECT_FALSE(Pane()->SaveMacro());
    EXPECT_STREQ(secret->m_macro, "the secret");

    // The grid shows nothing for it and saves nothing.
    Pane()->SetItem(m_a);
    ShowTab(kPropertiesTab);
    Pane()->SetItem(secret);
    EXPECT_EQ(Shown(Props()->m_name), "<empty>");
    EXPECT_EQ(Props()->m_item, nullptr);
    EXPECT_FALSE(Grid().StartEditing(Props()->m_name));
    // Both ways of saving the grid are tried. With no item loaded they must not write blank rows
    // into the protected item or into A, which was loaded before.
    Props()->SendMessage(WM_PROEP_SAVE_PROPERTIES);
    Props()->OnApply();
    EXPECT_STREQ(secret->m_name, "Secret");
    EXPECT_STREQ(m_a->m_name, "A");
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(PaneTest, AMacroWithLoneLineEndsIsNotTakenForChanged)
{
    // Turning the editor text back into stored form would make "one\r\ntwo" of "one\ntwo", which
    // differs from the item. Such a macro must not count as edited, or merely looking at it would
    // raise the question.
    for (const char* macro : {"one\ntwo", "one\rtwo", "one\r\ntwo\nthree"}) {
        SCOPED_TRACE(macro);
        m_a->m_macro = macro;
        Pane()->SetItem(m_a);
        EXPECT_FALSE(Pane()->IsMacroChanged());
        CheckModified();
        ShowTab(kPropertiesTab);
        ShowTab(kEditorTab);
        PumpMessages();
        EXPECT_EQ(Questions(), 0);
        EXPECT_STREQ(m_a->m_macro, macro);
    }
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(PaneTest, EditorSaveWritesThePanesItem)
{
    Type("saved\ntext");
    EXPECT_TRUE(Pane()->IsMacroChanged());
    EXPECT_TRUE(Pane()->SaveMacro());
    EXPECT_STREQ(m_a->m_macro, "saved\r\ntext");
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(List()->GetSelectedItem(), m_a);
    // Saving must also renew what the pane compares against, or the text just saved would be asked
    // about on the next focus move.
    EXPECT_FALSE(Pane()->IsMacroChanged());
}

TEST_F(PaneTest, GridChangesAreWrittenAtOnceIntoTheLoadedItemOnly)
{
    ShowTab(kPropertiesTab);
    List()->SelectItem(m_b);
    List()->SelectItem(m_a);
    ChooseInRow(Props()->m_autoExpand, 0);
    EXPECT_EQ(m_a->m_autoExpand, 1);
    EXPECT_EQ(m_b->m_autoExpand, 0);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(List()->GetSelectedItem(), m_a) << "the list is refreshed with the item selected";
    EXPECT_EQ(Shown(Props()->m_autoExpand), "On");

    // A flag changed after another item was selected goes into that item only.
    List()->SelectItem(m_b);
    // Option 0 is On, so B becomes deactivated. B must not pick up the auto-expand that was
    // switched on for A: only the changed row is written.
    ChooseInRow(Props()->m_deactivate, 0);
    EXPECT_EQ(m_b->m_deactivated, 1);
    EXPECT_EQ(m_a->m_deactivated, 0);
    EXPECT_EQ(m_b->m_autoExpand, 0) << "nothing of A copied onto B";

    EditRow(Props()->m_name, "Renamed");
    EditRow(Props()->m_description, "Said");
    ChooseInRow(Props()->m_speed, 3);
    EXPECT_STREQ(m_b->m_name, "Renamed");
    EXPECT_STREQ(m_b->m_description, "Said");
    EXPECT_EQ(m_b->m_playbackSpeed, 3);
    EXPECT_STREQ(m_a->m_name, "A");

    // Playback times: a count below 1 is refused.
    EditRow(Props()->m_playbackTimes, "4");
    EXPECT_EQ(m_b->m_repeatCount, 4);
    // Zero, a negative number and a word are each refused. The item keeps 4, and the row must show
    // 4 again instead of the refused text.
    for (const char* refused : {"0", "-3", "many"}) {
        SCOPED_TRACE(refused);
        EditRow(Props()->m_playbackTimes, refused);
        EXPECT_EQ(m_b->m_repeatCount, 4);
        EXPECT_EQ(Shown(Props()->m_playbackTimes), "4");
    }
}

TEST_F(PaneTest, ATextShortcutChangedInTheGridIsFiledAnew)
{
    ShowTab(kPropertiesTab);
    EditRow(Props()->m_textShortcut, "zz");
    EXPECT_STREQ(m_a->m_textShortcut, "zz");
    CItem* found = nullptr;
    EXPECT_TRUE(m_doc->m_itemIndex->Lookup("zz", found));
    EXPECT_EQ(found, m_a);
    // The old key has to go from the document's index as well as from the global map, or "aa"
    // would still lead to the item.
    EXPECT_FALSE(m_doc->m_itemIndex->Lookup("aa", found));
    const TextShortcutList* filed = TextShortcutMap.Lookup("zz");
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->front(), m_a);
    EXPECT_EQ(TextShortcutMap.Lookup("aa"), nullptr);

    int before = m_doc->m_itemIndex->GetItemCount();
    g_boxAnswers = {IDYES};
    List()->SelectItem(m_a);
    List()->OnDelete();
    // Deleting has to find the item under its new key. Had it been left under the old one, an
    // entry pointing to a deleted item would remain.
    EXPECT_EQ(m_doc->m_itemIndex->GetItemCount(), before - 1);
    EXPECT_FALSE(m_doc->m_itemIndex->Lookup("zz", found));
    // Which item follows a delete is left open: the remaining B or none, but not the deleted one.
    EXPECT_EQ(Pane()->GetItem() == m_b || Pane()->GetItem() == nullptr, true);
}

TEST_F(PaneTest, TheKeyShortcutRowCapturesAKey)
{
    ShowTab(kPropertiesTab);
    EXPECT_EQ(Shown(Props()->m_keyShortcut), "None");

    Grid().SetCurSel(Props()->m_keyShortcut);
    ASSERT_NE(Grid().m_keyEdit, nullptr);
    EXPECT_TRUE(Grid().m_keyEditing);
    CRect editRect;
    Grid().m_keyEdit->GetWindowRect(&editRect);
    CRect cell = Grid().GetValueRect(Props()->m_keyShortcut);
    // GetWindowRect gives screen coordinates and the cell is in the grid's own, so the cell's two
    // corners are converted before they are compared.
    MapWindowPoints(Grid().m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    EXPECT_TRUE(cell.left < editRect.left && editRect.right < cell.right) << "over the value cell";

    const DWORD ctrlF5 = MakeHotkey(HotkeyCtrl, VK_F5);
    Grid().m_keyEdit->SetHotKey(ctrlF5);   // as a captured key press
    // Moving to another row is what ends the capture: the key is written into the item and the
    // document's map, and the key editor is destroyed.
    Grid().SetCurSel(Props()->m_name);
    EXPECT_EQ(Grid().m_keyEdit, nullptr);
    EXPECT_EQ(m_a->m_keyShortcut, ctrlF5);
    EXPECT_EQ(m_doc->m_keyShortcutMap[ctrlF5], m_a);
    EXPECT_EQ(Shown(Props()->m_keyShortcut), std::string(HotkeyToText(ctrlF5)));
    EXPECT_TRUE(m_doc->IsModified());

    // Many edits leave no editor alive.
    for (int i = 0; i < 20; ++i) {
        Grid().SetCurSel(Props()->m_keyShortcut);
        // Odd rounds take the focus away first and even rounds go straight to another row, so both
        // ways of closing the editor are run ten times. The stored key must come through
        // unchanged.
        if (i % 2)
            List()->SetFocus();   // the editor goes as it loses the focus
        Grid().SetCurSel(Props()->m_description);
    }
    PumpMessages();
    EXPECT_EQ(CHotKeyEdit::InstanceCount(), 0);
    EXPECT_EQ(m_a->m_keyShortcut, ctrlF5);
}

TEST_F(PaneTest, TheKeyRowIsHarmlessAfterTheItemsFolderWent)
{
    HTREEITEM sub = AddFolder(m_doc, "Sub", m_root);
    CItem* x = AddItem(m_doc, sub, "xx", 0, "X");
    Tree(m_doc).SelectItem(sub);
    PumpMessages();
    ShowTab(kPropertiesTab);
    List()->RefreshList(-1, x);
    ASSERT_EQ(Grid().m_item, x);
    // Leaves the key row open on X, so that the folder is deleted while the grid still has an
    // editor for one of its items.
    Grid().SetCurSel(Props()->m_keyShortcut);

    TreeOf(m_doc)->DeleteFolderTree(sub, TRUE);
    PumpMessages();
    // The tree shows the root folder again, whose first item the pane may show: never X.
    EXPECT_NE(Pane()->GetItem(), x);
    EXPECT_NE(Grid().m_item, x);
    EXPECT_NE(Props()->m_item, x);
    CRect row = Grid().GetValueRect(Props()->m_keyShortcut);
    // A real click on the row, a few pixels inside its value cell. Were the grid still holding X,
    // this is where it would touch a deleted item.
    Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 5, row.top + 3));
    Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.left + 5, row.top + 3));
    PumpMessages();
    Props()->OnApply();
    EXPECT_STREQ(m_a->m_name, "A");

    // With no item at all given to the pane, the row opens nothing.
    Pane()->SetItem(nullptr);
    EXPECT_EQ(Grid().m_item, nullptr);
    // The rectangle from before is used again, so the same spot is clicked. Without an item no key
    // editor may be created, and Apply has nothing to write.
    Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 5, row.top + 3));
    PumpMessages();
    EXPECT_EQ(Grid().m_keyEdit, nullptr);
    Props()->OnApply();
}

TEST_F(PaneTest, WhileLockedNothingChangesAndMessage548Shows)
{
    theApp.m_locked = TRUE;
    std::string locked = LoadResourceString(IDP_PROGRAM_LOCKED).GetString();

    MSG key = {};
    key.hwnd = Pane()->GetEditor()->m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = 'Q';
    // Bits 16 to 23 of a key message's lParam hold the scan code, so the made-up message looks
    // like one from the keyboard.
    key.lParam = static_cast<LPARAM>(MapVirtualKeyA('Q', MAPVK_VK_TO_VSC)) << 16;
    // TRUE means the key was swallowed before it reached the editor. The prompt with the locked
    // text must appear once.
    EXPECT_TRUE(Pane()->PreTranslateMessage(&key));
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(g_recordedPrompts.back().text, locked);
    key.wParam = VK_DOWN;
    EXPECT_FALSE(Pane()->PreTranslateMessage(&key)) << "moving about is no change";

    // Sets the text directly and so gets past the key filter. Even then the pane must not report a
    // change or save it while the program is locked.
    Type("changed anyway");
    EXPECT_FALSE(Pane()->IsMacroChanged());
    EXPECT_FALSE(Pane()->SaveMacro());
    EXPECT_STREQ(m_a->m_macro, "line one\r\nline two");

    ShowTab(kPropertiesTab);
    // Emptied so that the single prompt expected below can only come from the grid's refusal to
    // start editing.
    g_recordedPrompts.clear();
    EXPECT_FALSE(Grid().StartEditing(Props()->m_name));
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(g_recordedPrompts.back().text, locked);
    EXPECT_EQ(Grid().GetInPlaceEdit(), nullptr);
    EXPECT_STREQ(m_a->m_name, "A");
}

} // namespace

namespace {

TEST_F(PaneTest, ApplyButtonAndTheDeleteKeyOfTheGrid)
{
    ShowTab(kPropertiesTab);
    // Asks the view for the button's state as the framework does when updating its commands. A
    // fresh CCmdUI is used each time so that no earlier answer is carried over.
    auto applyEnabled = [this] {
        CCmdUI ui(ID_APPLY_PROPERTIES);
        Props()->OnCmdMsg(ID_APPLY_PROPERTIES, &ui);
        return ui.m_enabled;
    };
    Grid().SetCurSel(Props()->m_autoExpand);
    EXPECT_EQ(applyEnabled(), 0);
    Grid().SetCurSel(Props()->m_name);
    EXPECT_EQ(applyEnabled(), 1) << "a text row may hold typing not yet written";

    // Delete (ID_EDIT_CLEAR through the accelerators) removes the character right of the caret.
    ASSERT_TRUE(Grid().StartEditing(Props()->m_description));
    HWND edit = Grid().GetInPlaceEdit();
    SetWindowTextA(edit, "abc");
    // Puts the caret between "a" and "b" with nothing selected. The command then removes the "b",
    // which leaves "ac".
    SendMessageA(edit, EM_SETSEL, 1, 1);
    // With no CCmdUI the command is carried out, not just asked about. It must act inside the open
    // in-place editor and leave that editor open.
    Props()->OnCmdMsg(ID_EDIT_CLEAR, nullptr);
    EXPECT_EQ(Props()->GetPropList().GetInPlaceEdit(), edit);
    char text[16] = {};
    GetWindowTextA(edit, text, sizeof(text));
    EXPECT_STREQ(text, "ac");
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_STREQ(m_a->m_description, "ac");
}

} // namespace

namespace {

TEST_F(PaneTest, TheQuestionSentWithNothingWaitingAsksAboutTheEditorsText)
{
    // Sent directly, without the check that normally comes first, so no changed text is waiting.
    // The handler then has to go by what the editor holds now.
    Pane()->SendMessage(WM_PROEP_ASK_SAVE);
    EXPECT_EQ(Questions(), 0) << "nothing changed";
    Type("sent\nanswered");
    g_boxAnswers = {IDYES};
    Pane()->SendMessage(WM_PROEP_ASK_SAVE);
    EXPECT_EQ(Questions(), 1);
    EXPECT_STREQ(m_a->m_macro, "sent\r\nanswered");
    // The editor still holds the text that was just saved. A further check must find it equal to
    // the item and post no second question.
    CheckModified();
    PumpMessages();
    EXPECT_EQ(Questions(), 1) << "answered already";
}

} // namespace
