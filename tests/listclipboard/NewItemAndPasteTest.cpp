// New items (Add Macro through the document, the QuickLists) and the copy and paste of items
// between item lists, with the automatic shortcut sequences.

#include "ListTransferFixture.h"

#include "fw/FwPrompt.h"
#include "model/ShortcutNumbering.h"
#include "res/resource.h"
#include "ui/FolderPrompts.h"

namespace {

// The folder is added but not shown, so a test can also check the commands without a shown folder;
// the others call Show first. ListTransferTest switches both shortcut sequences off, and a test
// turns on the ones it needs.
class NewItems : public ListTransferTest {
protected:
    void SetUp() override
    {
        ListTransferTest::SetUp();
        m_folder = &AddFolder("F");
        // With q leading, the first text shortcut given is qa and the next qb, which the tests
        // spell out. The last values are set here as well, so what an earlier test was given
        // cannot shift them.
        SetLeadingTextShortcut("q");
        SetLastTextShortcutSeq("");
        SetLastKeyShortcutSeq("");
    }
    CFolder* m_folder = nullptr;
};

TEST_F(NewItems, AddMacroThroughTheDocumentAddsTheSheetsItemAndSelectsItsRow)
{
    // Without a shown folder the command is off and does nothing.
    CCmdUI probe(ID_INSERT_MACRO);
    // With a CCmdUI the call only asks for the command's state; with nullptr it runs the command.
    // The result is true even though the command is disabled, since it was still handled.
    EXPECT_TRUE(m_document->OnCmdMsg(ID_INSERT_MACRO, &probe));
    EXPECT_EQ(probe.m_enabled, 0);
    m_document->OnCmdMsg(ID_INSERT_MACRO, nullptr);
    EXPECT_TRUE(SheetDouble::macros.empty());

    Show(*m_folder);
    // Runs inside the sheet's double, in place of the user's typing, so it can also check the
    // application state while the sheet is open.
    SheetDouble::during = [](CItem* item) {
        EXPECT_EQ(g_appState, StateDialog);
        item->m_name = "Greeting";
        item->SetTextShortcut("hi");
        item->m_macro = "Hello";
    };
    m_document->OnCmdMsg(ID_INSERT_MACRO, nullptr);
    // The double records the texts before it calls the function above, so this is the item as
    // first offered and not "Hello".
    ASSERT_EQ(SheetDouble::macros, std::vector<std::string>{""}) << "the sheet opens on an empty text";
    EXPECT_EQ(g_appState, StateActive);
    ASSERT_EQ(m_folder->m_items.size(), 1u);
    CItem* added = m_folder->m_items[0];
    EXPECT_EQ(added->m_folder, m_folder);
    EXPECT_EQ(RowNames(), "Greeting");
    EXPECT_EQ(m_view->GetSelectedItem(), added);
    EXPECT_TRUE(m_document->IsModified());
    CItem* found = nullptr;
    // The item got "hi" only while the sheet was open, so the index must know the shortcut as it
    // stands after the sheet.
    EXPECT_TRUE(m_document->m_itemIndex->Lookup("hi", found, added->m_id));
    EXPECT_EQ(found, added);
    EXPECT_EQ(GlobalItemList.GetCount(), 1);
}

TEST_F(NewItems, CancelDeletesTheItemAndStepsBothSequencesBack)
{
    SetUseTextShortcutsSeq(1);
    SetUseKeyShortcutsSeq(1);
    Show(*m_folder);
    SheetDouble::answer = IDCANCEL;
    m_view->NewItemFromMacroText("first");
    EXPECT_TRUE(m_folder->m_items.empty());
    // Nothing else was added in this test, so 0 means the cancelled item was deleted and not just
    // left out of the folder.
    EXPECT_EQ(GlobalItemList.GetCount(), 0);
    EXPECT_FALSE(m_document->IsModified());

    SheetDouble::answer = IDOK;
    m_view->NewItemFromMacroText("second");
    ASSERT_EQ(SheetDouble::shortcuts.size(), 2u);
    EXPECT_EQ(SheetDouble::shortcuts[0], "qa");
    // Without the step back the second item would get qb.
    EXPECT_EQ(SheetDouble::shortcuts[1], "qa") << "the cancelled item's shortcut is given again";
    ASSERT_EQ(m_folder->m_items.size(), 1u);
    EXPECT_EQ(m_folder->m_items[0]->m_macro, "second");
    // Nonzero shows that the key sequence gave this item a key as well.
    EXPECT_NE(m_folder->m_items[0]->m_keyShortcut, 0u);
}

TEST_F(NewItems, QuickListsFromTheFolderAndTheSelectionAreExactToTheByte)
{
    AddItem(*m_folder, "Alpha", "aa");
    AddItem(*m_folder, "Bravo", "bb");
    AddItem(*m_folder, "Charlie", "cc");
    Show(*m_folder);
    // The double records the macro text before it answers, so cancelling still yields the text
    // while the folder keeps just its three items.
    SheetDouble::answer = IDCANCEL;
    m_document->OnCmdMsg(ID_QUICKLIST_FROM_FOLDER, nullptr);
    SelectRows({0, 2});
    m_view->OnCmdMsg(ID_QUICKLIST_FROM_SELECTION, nullptr);
    // The fixed part of the macro. Each item then adds its shortcut and its name, both quoted, in
    // list order, and the closing bracket follows the last one.
    const std::string head = "<qlist>(1, 30, 100, 100, 2, 1, 0, \"QuickList\", "
                             "\"Press or click the Shortcut/Hotkey below to run the macro.\"";
    ASSERT_EQ(SheetDouble::macros.size(), 2u);
    EXPECT_EQ(SheetDouble::macros[0], head + ", \"aa\", \"Alpha\", \"bb\", \"Bravo\", \"cc\", \"Charlie\")");
    EXPECT_EQ(SheetDouble::macros[1], head + ", \"aa\", \"Alpha\", \"cc\", \"Charlie\")");

    // A double quote would end the string early: the command is refused, naming the item.
    AddItem(*m_folder, "Say \"hi\"", "dd");
    Show(*m_folder);
    m_document->OnCmdMsg(ID_QUICKLIST_FROM_FOLDER, nullptr);
    // Still the two texts from above: the refusal comes before the sheet is opened.
    EXPECT_EQ(SheetDouble::macros.size(), 2u);
    ASSERT_EQ(ListPrompts::shown.size(), 1u);
    EXPECT_NE(ListPrompts::shown[0].find("Say \"hi\""), std::string::npos);
}

// Adds two items to the shown folder, so rows 0 and 1 are a and b. The q sequence of NewItems
// applies here too once a test switches it on.
class Paste : public NewItems {
protected:
    void SetUp() override
    {
        NewItems::SetUp();
        m_a = AddItem(*m_folder, "a", "aa", "alpha");
        m_b = AddItem(*m_folder, "b", "bb", "beta");
        Show(*m_folder);
    }
    CItem* m_a = nullptr;
    CItem* m_b = nullptr;
};

TEST_F(Paste, CopyThenPasteInOneListGivesNewTextShortcutsAnotherDocumentKeepsThem)
{
    SetUseTextShortcutsSeq(1);
    SelectRows({0, 1});
    m_view->OnCopy();
    EXPECT_EQ(m_view->m_copied, 1);
    m_view->OnPaste();
    // a's copy gets qa and b's copy qb. The list is in name order, so each copy stands next to its
    // source.
    EXPECT_EQ(Shortcuts(*m_folder), "aa,qa,bb,qb");
    EXPECT_EQ(RowNames(), "a,a,b,b");
    EXPECT_TRUE(m_document->IsModified());
    // Two items were pasted and the value is 1: it works as a flag, not as a count.
    EXPECT_EQ(g_itemsPasted, 1);

    COrbKeysView& other = OpenOtherList();
    CFolder& target = AddFolderTo(*m_otherDocument, "T");
    other.OnUpdate(nullptr, 0, &target);
    // Pastes the same clipboard block a second time. The sequence is still switched on, yet these
    // copies keep aa and bb.
    other.OnPaste();
    EXPECT_EQ(Shortcuts(target), "aa,bb");
    EXPECT_EQ(target.m_items[0]->m_macro, "alpha");
    EXPECT_EQ(target.m_items[0]->m_folder, &target);
    EXPECT_EQ(m_otherDocument->m_itemIndex->GetItemCount(), 2);
    EXPECT_TRUE(m_otherDocument->IsModified());
}

TEST_F(Paste, ARefusedItemStepsTheSequenceBackAndTheOthersAreAdded)
{
    // a's copy clashes with the default item's key shortcut and the user declines to rename it.
    CItem* saved = DefaultItem;
    CItem clashing;
    clashing.m_keyShortcut = 0x0002004B;
    DefaultItem = &clashing;
    // Only a shares the key, so b's copy has nothing to clash with.
    m_a->m_keyShortcut = clashing.m_keyShortcut;
    g_clashPrompts.askRename = [] { return IDNO; };
    SetUseTextShortcutsSeq(1);
    SelectRows({0, 1});
    m_view->OnCopy();
    m_view->OnPaste();
    // Restored before the checks, because DefaultItem must not go on pointing at a local object
    // once the test returns.
    DefaultItem = saved;
    EXPECT_EQ(RowNames(), "a,b,b");
    // a's copy takes qa, is refused and gives it back, so b's copy gets qa too. Without the step
    // back it would be qb.
    EXPECT_EQ(Shortcuts(*m_folder), "aa,bb,qa") << "b's copy takes the shortcut the refused copy gave back";
    // a, b and b's copy: the refused copy must be deleted as well.
    EXPECT_EQ(GlobalItemList.GetCount(), 3);
    EXPECT_EQ(m_document->m_itemIndex->GetItemCount(), 3);
    EXPECT_EQ(g_itemsPasted, 1);
}

TEST_F(Paste, WithoutAShownFolderTheTreesFolderTakesTheItems)
{
    // The copy comes first, because the selection needs the rows of F and the list is cleared
    // below.
    SelectRows({1});
    m_view->OnCopy();
    CFolder& second = AddFolder("G");
    // A null folder leaves the list showing none, so OnPaste has to turn to the folder selected in
    // the tree.
    m_view->OnUpdate(nullptr, 0, nullptr);
    m_tree->GetTree().SelectItem(second.m_treeItem);
    m_view->OnPaste();
    EXPECT_EQ(ItemNames(second), "b");
    EXPECT_EQ(m_view->GetShownFolder(), &second);

    // A protected folder without its password takes nothing.
    CFolder& locked = AddFolder("L");
    locked.m_password = "pw";
    locked.m_passwordEnabled = 1;
    m_view->OnUpdate(nullptr, 0, nullptr);
    m_tree->GetTree().SelectItem(locked.m_treeItem);
    // The prompt is answered with OK, so the refusal comes from the wrong text and not from a
    // cancel.
    g_folderPrompts.enterPassword = [](HWND, const char*, CString& typed) {
        typed = "wrong";
        return IDOK;
    };
    m_view->OnPaste();
    EXPECT_TRUE(locked.m_items.empty());
}

TEST_F(Paste, LockedProgramRefusesWith548)
{
    SelectRows({0});
    // Copied before the program is locked, so there is something to paste and only the lock can
    // stop it.
    m_view->OnCopy();
    theApp.m_locked = TRUE;
    m_view->OnPaste();
    EXPECT_EQ(m_folder->m_items.size(), 2u);
    ASSERT_EQ(ListPrompts::shown.size(), 1u);
    EXPECT_EQ(ListPrompts::shown[0], LoadResourceString(IDP_PROGRAM_LOCKED).GetString());
}

TEST_F(Paste, DamagedBlocksAddNothingAndTellTheUser)
{
    std::string whole = ItemBlockBytes({m_a, m_b});
    // A block starts with a four-byte item count. The garbage case claims 5 items and then holds
    // plain text; the last case keeps the real records but claims 2147483647 of them. The lengths
    // are given because the garbage literal contains zero bytes, which would otherwise end it
    // early.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"garbage", std::string("\x05\x00\x00\x00garbage of no item at all", 29)},
        {"count too large", std::string("\xff\xff\xff\x7f", 4) + whole.substr(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompts pile up, and each case expects exactly one.
        ListPrompts::shown.clear();
        PutClipboardBytes(GetItemClipboardFormat(), c.bytes);
        m_view->OnPaste();
        EXPECT_EQ(m_folder->m_items.size(), 2u);
        // Checked next to the folder so that an item built while reading a damaged block cannot
        // stay behind unseen.
        EXPECT_EQ(GlobalItemList.GetCount(), 2);
        ASSERT_EQ(ListPrompts::shown.size(), 1u);
        EXPECT_EQ(ListPrompts::shown[0], LoadResourceString(IDS_ITEM_PASTE_UNREADABLE).GetString());
    }
}

} // namespace
