// The folder tree in a real document window: creating, protecting, deleting, copying, pasting and
// dragging folders.
#include "ChildFrameFixture.h"

#include "platform/AppState.h"
#include "fw/CArchive.h"
#include "fw/CMemFile.h"
#include "model/ClipboardRecords.h"
#include "model/TextExport.h"
#include "platform/Seams.h"
#include "ui/ItemListDialogs.h"

#include <commctrl.h>

namespace {


// A document whose root "New Folder" holds the folder "A" (with two items: text and key
// shortcuts) and "A" the folder "B" (one item).
struct Fixture {
    // Owns nothing: the handles and pointers belong to the document and go stale when it closes or
    // their folder is deleted. A moved folder gets a new node, so its handle has to be looked up
    // again.
    COrbKeysDoc* doc;
    HTREEITEM root;
    HTREEITEM a;
    HTREEITEM b;
    CItem* a1;
    CItem* a2;
    CItem* b1;
};

class LeftViewFixture : public ChildFrameFixture {
protected:
    // Each call opens another document, so a test can start over with a fresh tree. Shape gives
    // "New Folder(A[a1,a2](B[b1]))" for it, and GlobalItemList grows by three.
    Fixture MakeTree()
    {
        Fixture f = {};
        f.doc = NewDocument();
        f.root = Tree(f.doc).GetRootItem();
        f.a = AddFolder(f.doc, "A", f.root);
        f.b = AddFolder(f.doc, "B", f.a);
        f.a1 = AddItem(f.doc, f.a, "a1", MAKELONG('J', 2), "a1");
        f.a2 = AddItem(f.doc, f.a, "a2", 0, "a2");
        f.b1 = AddItem(f.doc, f.b, "b1", MAKELONG('K', 2), "b1");
        return f;
    }
};

TEST_F(LeftViewFixture, CreateFolderTakesOverModeTitlesAndFonts)
{
    Fixture f = MakeTree();
    CFolder* parent = Folder(f.doc, f.a);
    // Values that differ from a new folder's: two titles, to see that their order is kept, and a
    // different field in each of the three fonts, to see that none is taken for another.
    parent->m_appMode = ListedApplicationsOnly;
    parent->m_appTitles.AddTail("Notepad");
    parent->m_appTitles.AddTail("Editor");
    parent->m_textShortcutFont.lfHeight = 21;
    parent->m_descriptionFont.lfWeight = 700;
    lstrcpyA(parent->m_macroFont.lfFaceName, "Courier New");
    // Building the tree may have marked the document, so the flag is cleared right before the part
    // that is checked.
    f.doc->SetModifiedFlag(FALSE);
    CLeftView* tree = TreeOf(f.doc);

    ScriptedFolderPrompts::sheetResult = IDCANCEL;
    tree->CreateFolder(f.a);
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1]))") << "Cancel leaves the tree";
    EXPECT_FALSE(f.doc->IsModified());

    ScriptedFolderPrompts::sheetResult = IDOK;
    ScriptedFolderPrompts::sheetLabel = "Child";
    tree->CreateFolder(f.a);
    // The new folder goes behind B, the existing child, and becomes the selected one, which is how
    // the next line gets hold of it.
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1],Child))");
    CFolder* child = tree->GetSelectedFolder();
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(child->m_label, "Child");
    EXPECT_EQ(child->m_appMode, ListedApplicationsOnly);
    ASSERT_EQ(child->m_appTitles.GetCount(), 2);
    EXPECT_STREQ(*child->m_appTitles.begin(), "Notepad");
    EXPECT_STREQ(*std::next(child->m_appTitles.begin()), "Editor");
    EXPECT_EQ(child->m_textShortcutFont.lfHeight, 21);
    EXPECT_EQ(child->m_descriptionFont.lfWeight, 700);
    EXPECT_STREQ(child->m_macroFont.lfFaceName, "Courier New");
    EXPECT_EQ(Images(Tree(f.doc), child->m_treeItem), 0);
    EXPECT_TRUE(f.doc->IsModified());
}

TEST_F(LeftViewFixture, CreateFolderCommandsWorkFromTheListToo)
{
    COrbKeysDoc* doc = NewDocument();
    CChildFrame* frame = FrameOf(doc);
    // The list has the focus, so the commands sent to the main frame have to find their way to the
    // tree's handlers from there.
    frame->GetItemListView()->SetFocus();
    ASSERT_EQ(frame->GetActiveView(), frame->GetItemListView());
    ScriptedFolderPrompts::sheetLabel = "Root two";
    m_frame->SendMessage(WM_COMMAND, ID_INSERT_FOLDER);
    // Inserts at the top level although "New Folder" is selected.
    EXPECT_EQ(Shape(Tree(doc)), "New Folder,Root two");
    ScriptedFolderPrompts::sheetLabel = "Sub";
    m_frame->SendMessage(WM_COMMAND, ID_INSERT_SUBFOLDER);
    // "Sub" lands below "Root two", which shows that the insert before it selected its new folder.
    EXPECT_EQ(Shape(Tree(doc)), "New Folder,Root two(Sub)");

    Tree(doc).SelectItem(nullptr);
    CCmdUI ui(ID_INSERT_SUBFOLDER);
    m_frame->RouteCommand(ID_INSERT_SUBFOLDER, &ui);
    EXPECT_EQ(ui.m_enabled, 0) << "no selected folder";
}

// The tree's Export Macros writes the selected folder's subtree; Import Macros below another folder
// reads it back as the same shape, and the list shows the folder it was given.
TEST_F(LeftViewFixture, ExportedMacrosImportBelowTheSelectedFolder)
{
    Fixture f = MakeTree();
    // Static because a lambda without captures can use no local variables.
    static CString s_opened;
    static CString s_chosen;
    g_textExportPrompts.chooseFields = [](UINT& fields) -> BOOL {
        fields = ExportAllFields;
        return TRUE;
    };
    g_textExportPrompts.chooseImportFile = [](HWND, CString& path) -> BOOL {
        path = s_chosen;
        return TRUE;
    };
    // Stands in for the shell: it notes the file instead of opening it. Results above 32 mean
    // success to callers of ShellExecute, hence the 33.
    g_system.shellExecute = [](HWND, const char*, const char* file, const char*, const char*, int) {
        s_opened = file;
        return reinterpret_cast<HINSTANCE>(33);
    };
    CLeftView* tree = TreeOf(f.doc);
    tree->SetFocus();
    Tree(f.doc).SelectItem(f.a);
    m_frame->SendMessage(WM_COMMAND, ID_EXPORT_MACROS);
    ASSERT_EQ(s_opened, GetTextExportPath()) << "the export file is opened";

    s_chosen = TempFile("exported.txt");
    // The import reads a copy and the export file is deleted, so nothing but the chosen path can
    // supply the data. TearDown deletes the copy.
    ASSERT_TRUE(CopyFileA(s_opened, s_chosen, FALSE));
    DeleteFileA(s_opened);
    HTREEITEM c = AddFolder(f.doc, "C", f.root);
    Tree(f.doc).SelectItem(c);
    f.doc->SetModifiedFlag(FALSE);
    m_frame->SendMessage(WM_COMMAND, ID_IMPORT_MACROS);
    // The exported folder A itself comes back below C, not just its contents.
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1]),C(A[a1,a2](B[b1])))");
    EXPECT_TRUE(f.doc->IsModified());
    // The three items of the tree and three imported ones.
    EXPECT_EQ(GlobalItemList.GetCount(), 6);
    // The prompts are global, and the functions set above would go on answering in later tests.
    ResetTextExportPrompts();
}

TEST_F(LeftViewFixture, PropertiesRenameTheNodeAndReachSubfolders)
{
    Fixture f = MakeTree();
    // The scripted sheet changes only the label, so the mode found in B afterwards must have been
    // passed on from A.
    Folder(f.doc, f.a)->m_appMode = NotListedApplications;
    Tree(f.doc).SelectItem(f.a);
    ScriptedFolderPrompts::sheetLabel = "Renamed";
    ScriptedFolderPrompts::sheetToSubfolders = TRUE;
    NMHDR enter = {TreeOf(f.doc)->m_hWnd, 0, static_cast<UINT>(NM_RETURN)};
    // Goes to the splitter because it is the tree's parent, the window a tree control sends its
    // notifications to.
    FrameOf(f.doc)->m_outerSplitter.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&enter));
    EXPECT_EQ(ScriptedFolderPrompts::sheetShown, 1);
    EXPECT_STREQ(Tree(f.doc).GetItemText(f.a), "Renamed");
    EXPECT_EQ(Folder(f.doc, f.b)->m_appMode, NotListedApplications);
}

// The sheet writes the password and the fonts as soon as their own dialogs are confirmed: a
// cancelled sheet that changed them leaves the document modified, an untouched one does not.
TEST_F(LeftViewFixture, CancelledPropertiesMarkTheDocumentOnlyWhenTheFolderChanged)
{
    struct Case {
        // The rows share one folder, so the third starts with the font and password the first two
        // left there. Only a change made while its own sheet is open may mark the document, not a
        // difference from the folder's first state.
        const char* name;
        int (*sheet)(HWND, CFolder&, BOOL&);
        bool modified;
    } cases[] = {
        {"font chosen, then Cancel",
         [](HWND, CFolder& folder, BOOL&) {
             lstrcpyA(folder.m_macroFont.lfFaceName, "Courier New");
             return IDCANCEL;
         },
         true},
        {"password set, then Cancel",
         [](HWND, CFolder& folder, BOOL&) {
             folder.m_password = "pw";
             folder.m_passwordEnabled = 1;
             return IDCANCEL;
         },
         true},
        {"nothing changed, Cancel", [](HWND, CFolder&, BOOL&) { return IDCANCEL; }, false},
    };
    Fixture f = MakeTree();
    Tree(f.doc).SelectItem(f.a);
    for (const Case& c : cases) {
        f.doc->SetModifiedFlag(FALSE);
        // Replaces the fixture's sheet for this row; SetUp installs the scripted one again for the
        // next test.
        g_folderPrompts.folderProperties = c.sheet;
        NMHDR enter = {TreeOf(f.doc)->m_hWnd, 0, static_cast<UINT>(NM_RETURN)};
        FrameOf(f.doc)->m_outerSplitter.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&enter));
        EXPECT_EQ(f.doc->IsModified() != FALSE, c.modified) << c.name;
        EXPECT_STREQ(Tree(f.doc).GetItemText(f.a), "A") << c.name;
    }
}

TEST_F(LeftViewFixture, DeleteTakesTheSubtreeOutOfEveryHolder)
{
    Fixture f = MakeTree();
    CChildFrame* frame = FrameOf(f.doc);
    CProEPPane* pane = frame->GetProEPPane();
    // The root gets the open image by hand, so that the change back to 0 after the delete can be
    // seen.
    Tree(f.doc).SetItemImage(f.root, 1, 1);
    Tree(f.doc).SelectItem(f.a);
    // An item of the doomed subtree is put into each place that holds plain item pointers: the
    // pane, the found items and the gesture candidates. A pointer left in one of them would dangle
    // after the delete.
    pane->SetItem(f.b1);
    FoundItemList.AddTail(f.a1);
    g_gestureCandidates.AddTail(f.b1);
    int itemsBefore = GlobalItemList.GetCount();

    g_boxAnswers = {IDNO};
    TreeOf(f.doc)->OnDelete();
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1]))") << "No keeps it";

    g_appState = StatePlaying;
    g_recordedPrompts.clear();
    TreeOf(f.doc)->OnDelete();
    // The delete is refused before the question is asked, and without a message.
    EXPECT_TRUE(g_recordedPrompts.empty());
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1]))") << "not during a playback";
    // Needed for the delete below, which would be refused as well during a playback.
    g_appState = StateActive;

    g_boxAnswers = {IDYES};
    TreeOf(f.doc)->OnDelete();
    ASSERT_FALSE(g_recordedPrompts.empty());
    EXPECT_EQ(g_recordedPrompts.back().text, "Are you sure you want to delete this folder and all it's contents?");
    EXPECT_EQ(g_recordedPrompts.back().type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder");
    // a1, a2 and b1: the items of the subfolder go with the folder.
    EXPECT_EQ(GlobalItemList.GetCount(), itemsBefore - 3);
    EXPECT_EQ(TextShortcutMap.Lookup("a1"), nullptr);
    EXPECT_EQ(TextShortcutMap.Lookup("b1"), nullptr);
    // Empty because the two key shortcuts of the document belonged to a1 and b1.
    EXPECT_TRUE(f.doc->m_keyShortcutMap.empty());
    EXPECT_EQ(f.doc->m_itemIndex->GetItemCount(), 0);
    EXPECT_EQ(pane->GetItem(), nullptr);
    EXPECT_EQ(FoundItemList.GetCount(), 0);
    EXPECT_EQ(g_gestureCandidates.GetCount(), 0);
    EXPECT_EQ(Images(Tree(f.doc), f.root), 0) << "the parent shows a closed folder again";
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(f.doc->IsModified());
}

TEST_F(LeftViewFixture, DeleteWhileLockedShowsTheLockMessage)
{
    Fixture f = MakeTree();
    // Selected before the lock is set, so that the delete alone runs in the locked state.
    Tree(f.doc).SelectItem(f.b);
    theApp.m_locked = TRUE;
    TreeOf(f.doc)->OnDelete();
    // Exactly one box: the lock message comes instead of the question, not after it.
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(g_recordedPrompts[0].text, "ORB Keys is currently locked. To unlock ORB Keys goto File - Lock Mode...");
    EXPECT_EQ(g_recordedPrompts[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1]))");
}

TEST_F(LeftViewFixture, ProtectedFolderAsksItsPasswordAtEverySelection)
{
    Fixture f = MakeTree();
    CFolder* a = Folder(f.doc, f.a);
    a->m_password = "Secret";
    a->m_passwordEnabled = 1;
    CChildFrame* frame = FrameOf(f.doc);
    COrbKeysView* list = frame->GetItemListView();
    struct Case {
        const char* name;
        std::deque<std::string> typed;
        bool shown;
        bool wrongMessage;
    } cases[] = {
        {"right", {"Secret"}, true, false},
        {"wrong case", {"secret"}, false, true},
        {"cancel", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the root first, as selecting the node that is already selected would be no
        // change and ask nothing.
        Tree(f.doc).SelectItem(f.root);
        // The pane shows an item of the protected folder, so that a refusal has something to
        // clear.
        frame->GetProEPPane()->SetItem(f.a1);
        ScriptedFolderPrompts::passwords = c.typed;
        ScriptedFolderPrompts::passwordAsked = 0;
        g_recordedPrompts.clear();
        Tree(f.doc).SelectItem(f.a);
        // One question per selection; a wrong password is not asked for a second time.
        EXPECT_EQ(ScriptedFolderPrompts::passwordAsked, 1);
        EXPECT_EQ(Tree(f.doc).GetSelectedItem(), f.a) << "the node stays selected";
        // After a refusal node and list part ways: the tree still has A selected while the list
        // shows no folder and no items.
        EXPECT_EQ(list->m_shownFolder, c.shown ? a : nullptr);
        EXPECT_EQ(list->GetItemCount(), c.shown ? 2 : 0);
        EXPECT_EQ(a->m_unlocked, c.shown ? 1 : 0);
        if (!c.shown) {
            EXPECT_EQ(frame->GetProEPPane()->GetItem(), nullptr);
        }
        // A cancelled question is not a wrong password and brings no message.
        ASSERT_EQ(g_recordedPrompts.size(), c.wrongMessage ? 1u : 0u);
        if (c.wrongMessage) {
            EXPECT_EQ(g_recordedPrompts[0].text, "The password you entered is incorrent !");
        }
    }
    // Leaving the folder locks it again.
    ScriptedFolderPrompts::passwords = {"Secret"};
    Tree(f.doc).SelectItem(f.a);
    Tree(f.doc).SelectItem(f.root);
    EXPECT_EQ(a->m_unlocked, 0);
    ScriptedFolderPrompts::passwordAsked = 0;
    ScriptedFolderPrompts::passwords = {"Secret"};
    Tree(f.doc).SelectItem(f.a);
    EXPECT_EQ(ScriptedFolderPrompts::passwordAsked, 1);
}

// How far the commands that open a folder's contents got: the export's field question, the import's
// file question, the new QuickList item's sheet.
int g_fieldsAsked = 0;
int g_importFileAsked = 0;
int g_itemSheets = 0;

// Each replacement counts the question and then cancels it. A command that gets past the password
// check is seen to reach its question, yet writes, reads or creates nothing. Tests that call this
// have to reset both sets of prompts at their end.
void CountOpeningQuestions()
{
    g_fieldsAsked = g_importFileAsked = g_itemSheets = 0;
    g_textExportPrompts.chooseFields = [](UINT&) -> BOOL {
        ++g_fieldsAsked;
        return FALSE;
    };
    g_textExportPrompts.chooseImportFile = [](HWND, CString&) -> BOOL {
        ++g_importFileAsked;
        return FALSE;
    };
    g_itemListDialogs.itemProperties = [](CItem*, HWND) -> INT_PTR {
        ++g_itemSheets;
        return IDCANCEL;
    };
}

TEST_F(LeftViewFixture, ProtectedFolderCommandsNeedTheRightPassword)
{
    Fixture f = MakeTree();
    CFolder* b = Folder(f.doc, f.b);
    b->m_password = "pw";
    b->m_passwordEnabled = 1;
    CLeftView* tree = TreeOf(f.doc);
    CountOpeningQuestions();
    HGLOBAL itemBlock = WriteItemBlock({f.a2});
    // The block is copied into a string because each round of the loop puts it on the clipboard
    // again. The handle was never given to the clipboard, so it is still freed here.
    std::string items(static_cast<const char*>(GlobalLock(itemBlock)), GlobalSize(itemBlock));
    GlobalUnlock(itemBlock);
    GlobalFree(itemBlock);

    // A row runs one command on the selected folder B and then looks for a trace that the command
    // leaves only if it went on.
    struct Command {
        const char* name;
        void (*run)(CLeftView* tree, HTREEITEM b);
        // What happened when the command went on.
        bool (*wentOn)(const Fixture& f);
    } commands[] = {
        {"copy", [](CLeftView* t, HTREEITEM) { t->OnCopy(); },
         [](const Fixture&) { return !ClipboardBlock(GetFolderClipboardFormat()).empty(); }},
        {"paste into it", [](CLeftView* t, HTREEITEM) { t->OnPaste(); },
         [](const Fixture& fx) { return CLeftView::FolderOf(LeftViewOf(fx.doc)->GetTree(), fx.b)->m_items.size() == 2; }},
        {"drag start",
         [](CLeftView* t, HTREEITEM node) {
             // The notification is built by hand and sent to the tree's parent, since no real
             // mouse drag takes place.
             NMTREEVIEWA drag = {};
             drag.hdr = {t->m_hWnd, 0, static_cast<UINT>(TVN_BEGINDRAGA)};
             drag.itemNew.hItem = node;
             t->GetParent()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&drag));
         },
         [](const Fixture& fx) { return LeftViewOf(fx.doc)->m_dragging != 0; }},
        // The tree's context menu hands these to the view's command routing.
        {"export macros", [](CLeftView* t, HTREEITEM) { t->SendMessage(WM_COMMAND, ID_EXPORT_MACROS); },
         [](const Fixture&) { return g_fieldsAsked != 0; }},
        {"import macros", [](CLeftView* t, HTREEITEM) { t->SendMessage(WM_COMMAND, ID_IMPORT_MACROS); },
         [](const Fixture&) { return g_importFileAsked != 0; }},
        {"QuickList from the folder", [](CLeftView* t, HTREEITEM) { t->SendMessage(WM_COMMAND, ID_QUICKLIST_FROM_FOLDER); },
         [](const Fixture&) { return g_itemSheets != 0; }},
    };
    for (const Command& c : commands) {
        // The wrong password comes first on purpose: the paste with the right one leaves B with
        // two items, and that would look like success in a later round with the wrong one.
        for (bool right : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (right ? " right" : " wrong"));
            // Selected, but the selection's password was wrong.
            ScriptedFolderPrompts::passwords = {"nope"};
            // Selecting the root and then B uses up the password "nope", so the command starts
            // with B selected and still locked.
            Tree(f.doc).SelectItem(f.root);
            Tree(f.doc).SelectItem(f.b);
            ASSERT_EQ(b->m_unlocked, 0);
            PutClipboard(GetItemClipboardFormat(), items.data(), items.size());
            // The paste needs the item block. The other commands start with plain text, so that a
            // folder block found after the copy comes from the copy.
            if (std::string(c.name) != "paste into it")
                PutClipboardText("untouched");
            g_recordedPrompts.clear();
            g_fieldsAsked = g_importFileAsked = g_itemSheets = 0;
            // "PW" differs from the password in case alone and has to be refused.
            ScriptedFolderPrompts::passwords = {right ? "pw" : "PW"};
            ScriptedFolderPrompts::passwordAsked = 0;
            c.run(tree, f.b);
            EXPECT_EQ(ScriptedFolderPrompts::passwordAsked, 1);
            EXPECT_EQ(c.wentOn(f), right);
            if (!right) {
                ASSERT_EQ(g_recordedPrompts.size(), 1u);
                EXPECT_EQ(g_recordedPrompts[0].text, "The password you entered is incorrent !");
            }
            if (tree->m_dragging) {
                // A drag that has begun must end before the next command runs. The release is far
                // outside the windows, so nothing is dropped.
                tree->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-5000, -5000));
                EXPECT_EQ(tree->m_dragging, 0);
            }
        }
    }
    ResetTextExportPrompts();
    ResetItemListDialogs();
}

// A text export writes macros in the clear: every protected folder it takes in, the subfolders of
// the exported folder and every folder of Export Text, wants its password first, and one wrong
// password exports nothing. Those passwords open the folders for that export only.
TEST_F(LeftViewFixture, TextExportsAskThePasswordsOfTheProtectedFoldersTheyWriteOut)
{
    Fixture f = MakeTree();
    CFolder* b = Folder(f.doc, f.b);
    b->m_password = "pw";
    b->m_passwordEnabled = 1;
    CountOpeningQuestions();
    struct Case {
        const char* name;
        UINT command;
        std::deque<std::string> typed;
        bool exported;
    } cases[] = {
        {"folder A, right", ID_EXPORT_MACROS, {"pw"}, true},
        {"folder A, wrong", ID_EXPORT_MACROS, {"PW"}, false},
        {"folder A, cancelled", ID_EXPORT_MACROS, {}, false},
        {"the document, right", ID_DATA_EXPORT_TEXT, {"pw"}, true},
        {"the document, wrong", ID_DATA_EXPORT_TEXT, {"x"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree(f.doc).SelectItem(f.a);
        // Reset after the selection, so that only questions of the export count.
        g_fieldsAsked = 0;
        ScriptedFolderPrompts::passwordAsked = 0;
        ScriptedFolderPrompts::passwords = c.typed;
        // The folder's export is a command of the tree; the export of the whole document goes to
        // the main frame.
        if (c.command == ID_EXPORT_MACROS)
            TreeOf(f.doc)->SendMessage(WM_COMMAND, c.command);
        else
            m_frame->SendMessage(WM_COMMAND, c.command);
        EXPECT_EQ(ScriptedFolderPrompts::passwordAsked, 1);
        // The field question follows the passwords, so whether it was asked tells whether the
        // export went on.
        EXPECT_EQ(g_fieldsAsked != 0, c.exported);
        // Also after the right password: B is locked again as soon as the export is over.
        EXPECT_EQ(b->m_unlocked, 0);
    }
    // An open folder is not asked again.
    b->m_unlocked = 1;
    // The password queue is empty by now, so a question would be cancelled and the field question
    // below would never come.
    ScriptedFolderPrompts::passwordAsked = 0;
    g_fieldsAsked = 0;
    TreeOf(f.doc)->SendMessage(WM_COMMAND, ID_EXPORT_MACROS);
    EXPECT_EQ(ScriptedFolderPrompts::passwordAsked, 0);
    EXPECT_EQ(g_fieldsAsked, 1);
    ResetTextExportPrompts();
    ResetItemListDialogs();
}

TEST_F(LeftViewFixture, CopyPutsTheFolderNodeRecordOnTheClipboard)
{
    Fixture f = MakeTree();
    Tree(f.doc).SelectItem(f.a);
    TreeOf(f.doc)->OnCopy();
    CMemFile file;
    // The expected bytes come from the document's own writing of the same node into a memory file,
    // so the test needs no fixed copy of the format.
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = f.doc;
    f.doc->SerializeFolderNode(ar, f.a);
    // Closed before the file is read, since the archive may still hold bytes in its buffer.
    ar.Close();
    std::string expected(file.GetData().begin(), file.GetData().end());
    std::string block = ClipboardBlock(GetFolderClipboardFormat());
    // A global memory block can be larger than what was asked for. The record has to be at the
    // front, and whatever follows it must be zeros.
    ASSERT_GE(block.size(), expected.size());
    EXPECT_EQ(block.substr(0, expected.size()), expected);
    EXPECT_EQ(block.find_first_not_of('\0', expected.size()), std::string::npos);
}

TEST_F(LeftViewFixture, PastedFolderEntersTheTargetDocument)
{
    Fixture f = MakeTree();
    Tree(f.doc).SelectItem(f.a);
    TreeOf(f.doc)->OnCopy();
    COrbKeysDoc* other = NewDocument();
    HTREEITEM otherRoot = Tree(other).GetRootItem();
    // Taken after the copy, so it holds the three items of the source, and the difference later is
    // due to the pastes alone.
    int itemsBefore = GlobalItemList.GetCount();

    Tree(other).SelectItem(nullptr);
    TreeOf(other)->OnPaste();
    EXPECT_EQ(Shape(Tree(other)), "New Folder,A[a1,a2](B[b1])") << "no selection: a new root";
    EXPECT_TRUE(g_foldersPasted);

    // Cleared so that the second paste has to set it again.
    g_foldersPasted = FALSE;
    Tree(other).SelectItem(otherRoot);
    // The clipboard still holds the folder, so one copy serves both pastes.
    TreeOf(other)->OnPaste();
    EXPECT_EQ(Shape(Tree(other)), "New Folder(A[a1,a2](B[b1])),A[a1,a2](B[b1])");
    EXPECT_TRUE(Tree(other).GetItemState(otherRoot, TVIS_EXPANDED) & TVIS_EXPANDED);
    // The root is expanded by the paste and shows the open folder in both states.
    EXPECT_EQ(Images(Tree(other), otherRoot), 11);
    EXPECT_TRUE(g_foldersPasted);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(other->IsModified());

    // Two pastes of three items each.
    EXPECT_EQ(GlobalItemList.GetCount(), itemsBefore + 6);
    EXPECT_EQ(other->m_itemIndex->GetItemCount(), 6);
    // Both pasted copies of b1 have this key shortcut, and the map has one entry for it.
    EXPECT_EQ(other->m_keyShortcutMap.count(MAKELONG('K', 2)), 1u);
    ASSERT_NE(TextShortcutMap.Lookup("b1"), nullptr);
    // The map of text shortcuts spans the documents: the original b1 and its two copies.
    EXPECT_EQ(TextShortcutMap.Lookup("b1")->size(), 3u);
}

TEST_F(LeftViewFixture, ItemBlockPastedWithTheTreeFocusedLandsInTheSelectedFolder)
{
    Fixture f = MakeTree();
    HGLOBAL block = WriteItemBlock({f.a1});
    std::string items(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    // An item block, not a folder block: the tree's paste has to accept both kinds.
    PutClipboard(GetItemClipboardFormat(), items.data(), items.size());
    Tree(f.doc).SelectItem(f.b);
    TreeOf(f.doc)->SetFocus();
    m_frame->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    // The list's refresh sorts the folder's items by name.
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[a1,b1]))");
    EXPECT_EQ(FrameOf(f.doc)->GetItemListView()->GetItemCount(), 2);
    // The three items of the tree and the pasted copy of a1.
    EXPECT_EQ(f.doc->m_itemIndex->GetItemCount(), 4);
}

TEST_F(LeftViewFixture, DamagedFolderBlocksLeaveNothingBehind)
{
    Fixture f = MakeTree();
    Tree(f.doc).SelectItem(f.a);
    TreeOf(f.doc)->OnCopy();
    std::string whole = ClipboardBlock(GetFolderClipboardFormat());
    COrbKeysDoc* other = NewDocument();
    int itemsBefore = GlobalItemList.GetCount();
    // Three ways for a block to be bad: its end cut off after a valid start, bytes that are no
    // record at all, and bytes that read as enormous counts. The first can fail after folders and
    // items have already been read, and those must be gone again.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() - 30)},
        {"garbage", std::string(300, '\x7f')},
        {"huge counts", std::string(whole.size(), '\xff')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutClipboard(GetFolderClipboardFormat(), c.bytes.data(), c.bytes.size());
        g_recordedPrompts.clear();
        // Without a selection a paste would add a new root, so anything left over would show in
        // the shape.
        Tree(other).SelectItem(nullptr);
        TreeOf(other)->OnPaste();
        ASSERT_EQ(g_recordedPrompts.size(), 1u);
        EXPECT_EQ(g_recordedPrompts[0].text, "The clipboard data could not be read: nothing was pasted.");
        // Opening fails while another window has the clipboard open, so this shows that the failed
        // paste let go of it.
        EXPECT_TRUE(OpenClipboard(nullptr)) << "the clipboard was closed";
        CloseClipboard();
        EXPECT_EQ(g_appState, StateActive);
        EXPECT_FALSE(g_foldersPasted);
        EXPECT_EQ(Shape(Tree(other)), "New Folder");
        // Items read before the failure must be out of the global list as well, not just out of
        // the tree.
        EXPECT_EQ(GlobalItemList.GetCount(), itemsBefore);
        EXPECT_EQ(other->m_itemIndex->GetItemCount(), 0);
        EXPECT_TRUE(other->m_keyShortcutMap.empty());
    }
}

TEST_F(LeftViewFixture, DropFolderMovesCopiesAndRefusesItsOwnSubtree)
{
    struct Case {
        const char* name;
        bool copy;
        bool ontoOwnChild;
        const char* shape;
    } cases[] = {
        {"move", false, false, "New Folder(B[b1](A[a1,a2]))"},
        {"copy", true, false, "New Folder(A[a1,a2],B[b1](A[a1,a2]))"},
        {"onto its own child", false, true, "New Folder(A[a1,a2](B[b1]))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each row, because the drops change the tree and its node handles.
        Fixture f = MakeTree();
        CLeftView* tree = TreeOf(f.doc);
        // Move B up beside A first, so that A can be dropped on B.
        if (!c.ontoOwnChild) {
            // A drop is set up through the same members that a mouse drag would leave: the dragged
            // node, the target and whether to copy.
            tree->m_draggedItem = f.b;
            tree->m_dropTarget = f.root;
            tree->m_copyDrag = 0;
            tree->DropFolder(tree);
            ASSERT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2],B[b1])");
            // The move made a new node for B and the old handle is dead; the new one stands right
            // behind A.
            f.b = Tree(f.doc).GetNextSiblingItem(f.a);
        }
        PutClipboardText("untouched");
        tree->m_draggedItem = f.a;
        tree->m_dropTarget = f.b;
        tree->m_copyDrag = c.copy;
        tree->DropFolder(tree);
        EXPECT_EQ(Shape(Tree(f.doc)), c.shape);
        if (c.ontoOwnChild) {
            // The drop onto its own child has to be refused before the folder is copied, so the
            // text put there above is still on the clipboard.
            EXPECT_EQ(ClipboardText(), "untouched");
        }
        f.doc->SetModifiedFlag(FALSE);
        f.doc->OnCloseDocument();
    }
}

TEST_F(LeftViewFixture, MoveIntoAnotherDocumentDeletesTheSourceOnlyAfterThePaste)
{
    Fixture f = MakeTree();
    COrbKeysDoc* other = NewDocument();
    HTREEITEM otherRoot = Tree(other).GetRootItem();
    CLeftView* tree = TreeOf(f.doc);

    // The target refuses the paste (its password is not given): the source stays.
    Folder(other, otherRoot)->m_password = "x";
    Folder(other, otherRoot)->m_passwordEnabled = 1;
    // No password is queued, so the question for the protected target is cancelled and the paste
    // fails.
    tree->m_draggedItem = f.b;
    tree->m_dropTarget = otherRoot;
    tree->m_copyDrag = 0;
    tree->DropFolder(TreeOf(other));
    // Deleting before the paste had succeeded would lose the folder here.
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2](B[b1]))");
    EXPECT_EQ(Shape(Tree(other)), "New Folder");

    ScriptedFolderPrompts::passwords = {"x"};
    // Shown as open by hand, to see the image change when A loses its last subfolder.
    Tree(f.doc).SetItemImage(f.a, 1, 1);
    // Only the dragged node is set again; the target and the move mode are still those of the
    // first attempt.
    tree->m_draggedItem = f.b;
    tree->DropFolder(TreeOf(other));
    EXPECT_EQ(Shape(Tree(f.doc)), "New Folder(A[a1,a2])");
    EXPECT_EQ(Shape(Tree(other)), "New Folder(B[b1])");
    EXPECT_EQ(Images(Tree(f.doc), f.a), 0) << "the former parent shows a closed folder";
    // a1 and a2 stay behind, while b1 is now counted by the other document.
    EXPECT_EQ(f.doc->m_itemIndex->GetItemCount(), 2);
    EXPECT_EQ(other->m_itemIndex->GetItemCount(), 1);
    EXPECT_EQ(FrameOf(other), m_frame->MDIGetActive()) << "the target window is activated";
    EXPECT_FALSE(g_foldersPasted);
}

TEST_F(LeftViewFixture, ExpandedNodesShowTheOpenFolder)
{
    Fixture f = MakeTree();
    CLeftView* tree = TreeOf(f.doc);
    // Collapsing comes second because the nodes start with image 0: only after the open image does
    // a 0 prove anything.
    for (bool expanded : {true, false}) {
        NMTREEVIEWA info = {};
        info.hdr = {tree->m_hWnd, 0, static_cast<UINT>(TVN_ITEMEXPANDEDA)};
        info.itemNew.hItem = f.a;
        // The node is not really expanded, so the image has to follow the state given in the
        // notification.
        info.itemNew.state = expanded ? TVIS_EXPANDED : 0;
        tree->GetParent()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(Images(Tree(f.doc), f.a), expanded ? 11 : 0);
    }
}

} // namespace
