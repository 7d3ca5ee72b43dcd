// Where the menu, toolbar and accelerator commands land, and the main frame's own commands:
// options, test shortcut, the task and activation dialogs, the logs, control panel, help, web
// pages and the Window menu's list.
#include "tests/frame/FrameFixture.h"

#include "engine/EngineGlobals.h"
#include "engine/MouseGesture.h"
#include "fw/CDocTemplate.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/MacroLog.h"
#include "model/OrbKeysDoc.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "platform/MainFrameLink.h"
#include "tests/support/Pump.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentTemplate.h"
#include "ui/FolderPrompts.h"
#include "ui/ItemListDialogs.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"
#include "ui/FrameDialogs.h"
#include "platform/HelpSeam.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// The replaced hooks are lambdas without captures, so what they see has to go into namespace-level
// state. Entries stand in call order, one string per call, and SetUp empties the list before each
// test.
std::vector<std::string> g_calls;
// The button the replaced message box reports as pressed. A test sets it before sending the
// command that will ask, and SetUp puts it back to IDOK.
int g_promptAnswer = IDOK;
// ShellExecute arguments may be null, and building a std::string from a null pointer is undefined.
// Null becomes an empty field, so an unset directory shows as nothing between two bars.
std::string Str(const char* text) { return text ? text : ""; }

class FrameCommandsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // These two live longer than the test object, so leftovers of an earlier test would
        // otherwise show up in this one's comparisons.
        g_calls.clear();
        g_promptAnswer = IDOK;
        // Answering at once keeps a modal box from halting the run. Text and type are kept so that
        // a test can check both the wording and the icon.
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            g_recordedPrompts.push_back({text, type});
            return g_promptAnswer;
        };
        g_system.shellExecute = [](HWND, const char* verb, const char* file, const char* parameters,
                                   const char* directory, int show) {
            // One line holds the whole call as verb, file, parameters, directory and show mode.
            // The mouse control panel, for example, gives "shell open|control.exe|mouse||1", with
            // the directory empty and 1 for SW_SHOWNORMAL.
            g_calls.push_back("shell " + Str(verb) + "|" + Str(file) + "|" + Str(parameters) + "|" + Str(directory)
                              + "|" + std::to_string(show));
            // ShellExecute reports success by a value above 32, so 42 reads as a program that
            // started.
            return reinterpret_cast<HINSTANCE>(42);
        };
        g_help.htmlHelp = [](HWND caller, const char* file, UINT command, DWORD_PTR data) -> HWND {
            // A window handle differs from run to run, so the caller is reduced to "owner" or
            // "none". The rest of the line can then be compared as fixed text.
            g_calls.push_back("help " + std::string(caller ? "owner" : "none") + "|" + Str(file) + "|"
                              + std::to_string(command) + "|" + std::to_string(data));
            return nullptr;
        };
        // Dialogs a test does not replace itself are noted and cancelled through Record, so no
        // real dialog opens. A test that needs more, such as a changed setting, puts its own
        // lambda here after SetUp.
        g_frameDialogs.options = [] { return Record("options"); };
        g_frameDialogs.scheduledTasks = [](CWnd*, CWnd*&) { return Record("scheduled tasks"); };
        g_frameDialogs.taskProperties = [] { return Record("task properties"); };
        // " preset" is added only when an item came along, so a call without a selected item reads
        // "mouse activations Items" and nothing more.
        g_frameDialogs.mouseActivations = [](CItem* preset, const CString& title) {
            return Record("mouse activations " + std::string(title) + (preset ? " preset" : ""));
        };
        g_frameDialogs.testShortcut = [] { return Record("test shortcut"); };
        // The application object outlives the tests, so the template is made and registered once,
        // by the first SetUp, and used again afterwards. Registering it for each test would pile
        // up templates in theApp.
        if (!s_template) {
            s_template = CreateOrbKeysDocTemplate();
            theApp.AddDocTemplate(s_template);
        }
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use
        // m_frame and m_frameHwnd without checking them.
        ASSERT_TRUE(CreateFrame());
    }

    void TearDown() override
    {
        // The modified flags are cleared before anything closes, so that the clean-up raises no
        // save questions. GetNextDoc moves pos on by itself.
        for (POSITION pos = s_template->GetFirstDocPosition(); pos;) {
            CDocument* doc = s_template->GetNextDoc(pos);
            doc->SetModifiedFlag(FALSE);
        }
        // Documents close while the main frame still exists, since their windows are children of
        // it; the base class's TearDown therefore comes last.
        s_template->CloseAllDocuments(TRUE);
        ResetFrameDialogs();
        ResetHelpSeam();
        // The lock belongs to the global application object. Left set, it would make the next
        // test's Options command show the lock message.
        theApp.m_locked = FALSE;
        FrameFixture::TearDown();
    }

    // Returning IDCANCEL sends the calling handler down its cancelled path, so a recorded dialog
    // by itself asks for no change.
    static INT_PTR Record(const std::string& call)
    {
        g_calls.push_back("dialog " + call);
        return IDCANCEL;
    }

    // A null file name asks the template for a new, empty document. The result is null when
    // nothing opened or the document is of another class. The new window comes to the front, which
    // DocumentWithItems relies on when it calls ActiveChild right afterwards.
    COrbKeysDoc* NewDocument(const char* title)
    {
        auto* doc = dynamic_cast<COrbKeysDoc*>(s_template->OpenDocumentFile(nullptr));
        if (doc)
            doc->SetTitle(title);
        return doc;
    }

    int DocumentCount() const
    {
        int count = 0;
        // GetNextDoc is called just to advance pos; the document it returns is not needed for
        // counting.
        for (POSITION pos = s_template->GetFirstDocPosition(); pos; s_template->GetNextDoc(pos))
            ++count;
        return count;
    }

    // Only the pointer value is compared and the document is not touched, so this may be asked
    // about one that has already been closed and freed. A new document can be given the same
    // address, though, so ask before another one is opened.
    bool IsOpen(CDocument* wanted) const
    {
        for (POSITION pos = s_template->GetFirstDocPosition(); pos;) {
            if (s_template->GetNextDoc(pos) == wanted)
                return true;
        }
        return false;
    }

    // SendMessage returns after the handler has run, so its effects can be checked on the next
    // line. The zero high word and zero lParam make the command look as if it came from a menu.
    void Command(UINT id) { SendMessageA(m_frameHwnd, WM_COMMAND, id, 0); }

    // A document file of the shared folder, saved from an empty document.
    std::string SharedFile()
    {
        // The file gets a fixed name in the temporary folder and is overwritten by the next test
        // that makes one. The caller deletes it when done.
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        std::string path = std::string(dir) + "Shared Items.ujd";
        COrbKeysDoc* doc = NewDocument("maker");
        EXPECT_TRUE(doc->OnSaveDocument(path.c_str()));
        // The helper document is closed again so that a test counting documents starts from none.
        doc->OnCloseDocument();
        return path;
    }

    // Null when no document window is open or the active one is of another class; callers check
    // this or open a document first.
    CChildFrame* ActiveChild() const { return dynamic_cast<CChildFrame*>(m_frame->MDIGetActive()); }

    // A new document window in front, with items of these names in its root folder, which its
    // list shows; no items when the window has no tree.
    std::vector<CItem*> DocumentWithItems(const char* title, std::initializer_list<const char*> names)
    {
        std::vector<CItem*> items;
        COrbKeysDoc* doc = NewDocument(title);
        CChildFrame* child = ActiveChild();
        // An empty result signals failure here. Callers assert the number of items before they
        // index the vector.
        if (!doc || !child || !child->GetFolderTreeView())
            return items;
        FolderTree& tree = child->GetFolderTreeView()->GetTree();
        CFolder* root = CLeftView::FolderOf(tree, tree.GetRootItem());
        for (const char* name : names) {
            // An item is linked by hand in three places: its own folder pointer, the folder's item
            // list and the document through EnterItem. Skipping one would leave these disagreeing
            // about where the item belongs.
            auto* item = new CItem;
            item->m_name = name;
            item->m_folder = root;
            root->m_items.push_back(item);
            doc->EnterItem(item);
            items.push_back(item);
        }
        // The list was filled before the items existed, so it has to be read again. The second
        // argument names the item to select, here the first one, or none when no names were given.
        child->GetItemListView()->RefreshList(-1, items.empty() ? nullptr : items[0]);
        return items;
    }

    static void ResetHelpSeam() { g_help = s_realHelp; }

    // Shared by the tests of this class. It starts as null, which is how the first SetUp knows it
    // has to create the template.
    static inline CDocTemplate* s_template = nullptr;
    // Copied during program start, before a SetUp replaces g_help, so that ResetHelpSeam can put
    // the previous functions back.
    static inline HelpSeam s_realHelp = g_help;
};

// Each frame command, with and without a document window, and what it did.
TEST_F(FrameCommandsTest, EachFrameCommandReachesItsHandler)
{
    // Paths and addresses are read from the running program, not spelled out, so the table holds
    // on any machine. The log paths are wrapped in quotes because they may contain spaces and
    // Notepad gets them as a command line.
    const std::string programFolder(GetProgramDirectory());
    const std::string macroLog = "\"" + std::string(g_macroLog->m_path) + "\"";
    const std::string eventLog = "\"" + std::string(g_eventLog->m_path) + "\"";
    const std::string help = "help none|" + std::string(g_helpFilePath) + "|0|0";
    // An empty withDocument means "the same as without", not "nothing happens". Entries that leave
    // it out are therefore still checked in both passes.
    struct Case {
        UINT id;
        std::string withoutDocument;
        std::string withDocument;
    };
    const Case cases[] = {
        {ID_TOOLS_OPTIONS, "dialog options", "dialog options"},
        {ID_TEST_SHORTCUT, "dialog test shortcut", "dialog test shortcut"},
        {ID_TOOLS_SCHEDULED_TASKS, "dialog scheduled tasks", "dialog scheduled tasks"},
        {ID_TOOLS_TASK_PROPERTIES, "dialog task properties", "dialog task properties"},
        {ID_TOOLS_MOUSE_ACTIVATIONS, "", "dialog mouse activations Items"},
        {ID_VIEW_MACRO_LOG, "shell open|notepad.exe|" + macroLog + "|" + programFolder + "|1"},
        {ID_VIEW_TASK_LOG, "shell open|notepad.exe|" + eventLog + "|" + programFolder + "|1"},
        {ID_CONTROL_KEYBOARD, "shell open|control.exe|keyboard||1"},
        {ID_CONTROL_MOUSE, "shell open|control.exe|mouse||1"},
        {ID_CONTROL_DATETIME, "shell open|control.exe|timedate.cpl||1"},
        {ID_HELP_ONLINE_SUPPORT, "shell open|" + std::string(LoadResourceString(IDS_SUPPORT_ADDRESS)) + "|||1"},
        {ID_HELP_HOME_PAGE, "shell open|" + std::string(LoadResourceString(IDS_HOME_PAGE_ADDRESS)) + "|||1"},
        {ID_HELP, help},
        {ID_CONTEXT_HELP, help},
        {ID_HELP_CONTENTS, help},
        {ID_FILE_SAVE_ALL, ""},   // no handler: nothing happens
        {ID_HELP_NET_UPDATE, ""},
        {ID_NO_HANDLER_CTRL_BACKSPACE, ""},
    };
    // The pass without a document has to come first, because the window opened for the second pass
    // stays open until TearDown.
    for (bool withDocument : {false, true}) {
        if (withDocument) {
            ASSERT_NE(NewDocument("Items"), nullptr);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (withDocument ? " with a document" : " without"));
            g_calls.clear();
            Command(c.id);
            // Mouse Activations expects no call in the first pass and "dialog mouse activations
            // Items" in the second. Help has a single text, which serves for both. Where both are
            // empty, g_calls must be empty too.
            const std::string& expected = withDocument && !c.withDocument.empty() ? c.withDocument : c.withoutDocument;
            EXPECT_EQ(g_calls, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        }
    }
    // The recorded prompts are not cleared inside the loops, so this covers every command of both
    // passes.
    EXPECT_TRUE(g_recordedPrompts.empty());
}

// Save with no document window stores the item list's column layout; the toolbar's Save button
// follows the document window in front and is left alone without one.
TEST_F(FrameCommandsTest, SaveWithoutADocumentStoresTheColumnLayoutAndTheButtonFollowsTheWindow)
{
    // Static, because the lambda has no captures to reach a local through. It is set to zero
    // separately so that a repeated run in the same process starts afresh.
    static int stored = 0;
    stored = 0;
    // The whole link is saved and put back, since g_mainFrame is shared by the process and the
    // counting function must not outlive this test.
    const MainFrameLink link = g_mainFrame;
    g_mainFrame.saveColumnLayout = [] { ++stored; };
    Command(ID_FILE_SAVE);
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(g_recordedPrompts.empty());
    g_mainFrame = link;

    CMyToolBar& bar = m_frame->m_wndToolBar;
    // UpdateButtons runs the toolbar's own update first; the state is then read from the control,
    // so the check sees what a user would.
    auto saveEnabled = [&] {
        bar.UpdateButtons(m_frame);
        return bar.SendMessage(TB_ISBUTTONENABLED, ID_FILE_SAVE) != 0;
    };
    // Both states are tried because one alone proves little: an update that always enabled the
    // button would pass with TRUE and fail with FALSE.
    for (BOOL state : {FALSE, TRUE}) {
        bar.SendMessage(TB_ENABLEBUTTON, ID_FILE_SAVE, state);
        EXPECT_EQ(saveEnabled(), state != FALSE) << "no document window: left as it is";
    }
    Command(ID_FILE_NEW);
    auto* child = dynamic_cast<CChildFrame*>(m_frame->MDIGetActive());
    ASSERT_NE(child, nullptr);
    CDocument* doc = child->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(saveEnabled()) << "a new document, unmodified";
    // The order of the checks separates two causes. With m_needsSave at 0 and nothing modified the
    // button goes off, then the modified flag alone brings it back while m_needsSave is still 0.
    child->m_needsSave = 0;
    EXPECT_FALSE(saveEnabled());
    doc->SetModifiedFlag(TRUE);
    EXPECT_TRUE(saveEnabled());
}

// Mouse Activations starts at the item selected in the document window's list.
TEST_F(FrameCommandsTest, MouseActivationsStartAtTheListsSelectedItem)
{
    static CItem* preset = nullptr;
    static std::string title;
    g_frameDialogs.mouseActivations = [](CItem* item, const CString& documentTitle) -> INT_PTR {
        preset = item;
        title = documentTitle;
        return IDCANCEL;
    };
    // The helper leaves "first" selected. The refresh below moves the selection to "second", so a
    // handler that merely took the first row would fail.
    std::vector<CItem*> items = DocumentWithItems("Items", {"first", "second"});
    ASSERT_EQ(items.size(), 2u);
    CChildFrame* child = ActiveChild();
    COrbKeysView* list = child->GetItemListView();
    list->RefreshList(-1, items[1]);
    Command(ID_TOOLS_MOUSE_ACTIVATIONS);
    EXPECT_EQ(preset, items[1]);
    EXPECT_EQ(title, "Items");

    // Index -1 addresses all rows at once. The mask limits the change to the selected bit, and the
    // zero state clears it.
    LVITEMA none = {};
    none.stateMask = LVIS_SELECTED;
    list->SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    Command(ID_TOOLS_MOUSE_ACTIVATIONS);
    // The earlier command left items[1] in preset, so a null here also proves that the dialog was
    // called again.
    EXPECT_EQ(preset, nullptr) << "no row selected";
    EXPECT_EQ(title, "Items");
}

// A document command sent to the frame reaches the view in front: Properties is the folder's
// with the tree active and the item's with the list active.
TEST_F(FrameCommandsTest, DocumentCommandsReachTheActiveView)
{
    // Both prompts write into the same list with different first words, so one comparison tells
    // which view handled the command.
    g_folderPrompts.folderProperties = [](HWND, CFolder& folder, BOOL&) {
        g_calls.push_back("folder " + std::string(folder.m_label));
        return IDCANCEL;
    };
    g_itemListDialogs.itemProperties = [](CItem* item, HWND) -> INT_PTR {
        g_calls.push_back("item " + std::string(item->m_name));
        return IDCANCEL;
    };
    ASSERT_EQ(DocumentWithItems("Items", {"first"}).size(), 1u);
    CChildFrame* child = ActiveChild();
    FolderTree& tree = child->GetFolderTreeView()->GetTree();
    tree.SelectItem(tree.GetRootItem());
    // The label is taken from the folder itself, so the expected text does not depend on how a new
    // document names its root.
    const std::string rootLabel(CLeftView::FolderOf(tree, tree.GetRootItem())->m_label);
    struct Case {
        CView* view;
        std::string expected;
    } cases[] = {
        {child->GetFolderTreeView(), "folder " + rootLabel},
        {child->GetItemListView(), "item first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Making the view active is what steers the command; the ID sent is the same in both
        // cases. Clearing the list afterwards drops anything recorded during the switch.
        child->SetActiveView(c.view, FALSE);
        g_calls.clear();
        Command(ID_EDIT_PROPERTIES);
        EXPECT_EQ(g_calls, std::vector<std::string>{c.expected});
    }
    // This class's TearDown restores the frame dialogs and the help functions but not these two
    // tables, so the test does it here.
    ResetFolderPrompts();
    ResetItemListDialogs();
}

// Net Update has no handler, yet its entry must not turn grey when the menu opens. Position 3 is
// Help in the menu bar shown without a document: File, View, Tools, Help. WM_INITMENUPOPUP is what
// Windows sends before a popup appears, so the frame updates the entries without a menu on screen.
TEST_F(FrameCommandsTest, CommandsWithoutAHandlerStayEnabled)
{
    HMENU help = GetSubMenu(GetMenu(m_frameHwnd), 3);
    ASSERT_NE(help, nullptr);
    SendMessageA(m_frameHwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 3);
    EXPECT_FALSE(GetMenuState(help, ID_HELP_NET_UPDATE, MF_BYCOMMAND) & MF_GRAYED);
}

// The dialog function gets a reference to a window pointer. Assigning through it must show at once
// in g_scheduledTasksDlg, which is read while the call is still running, and the pointer must be
// null again afterwards. The static CWnd has no window behind it; its address is all that counts.
TEST_F(FrameCommandsTest, TheScheduledTasksListIsKnownWhileItIsOpen)
{
    static CWnd list;
    static CWnd* seen = nullptr;
    g_frameDialogs.scheduledTasks = [](CWnd* parent, CWnd*& open) -> INT_PTR {
        EXPECT_NE(parent, nullptr);
        open = &list;
        seen = g_scheduledTasksDlg;
        return IDOK;
    };
    Command(ID_TOOLS_SCHEDULED_TASKS);
    EXPECT_EQ(seen, &list);
    EXPECT_EQ(g_scheduledTasksDlg, nullptr);
}

// The lock is tested before the dialog: one warning appears, no dialog call is recorded and the
// state stays StateActive. MB_ICONMASK cuts the button bits out of the type, so just the icon is
// compared.
TEST_F(FrameCommandsTest, OptionsWhileLockedShowOnlyTheLockMessage)
{
    theApp.m_locked = TRUE;
    Command(ID_TOOLS_OPTIONS);
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(g_recordedPrompts[0].text, std::string(LoadResourceString(IDP_PROGRAM_LOCKED)));
    EXPECT_EQ(g_recordedPrompts[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(g_appState, StateActive);
}

// The dead zone is first set to 50 and loaded, so that a final 7 can come only from the Options
// command. The sheet returns IDCANCEL, which shows that the setting is read again even after
// Cancel. The state is sampled inside the sheet because it is back to StateActive once the command
// returns.
TEST_F(FrameCommandsTest, OptionsRunInStateThreeAndBringTheDeadZoneIntoForce)
{
    static int stateDuringSheet = 0;
    SetMADeadZone(50);
    LoadGestureDeadZone();
    g_frameDialogs.options = [] {
        stateDuringSheet = g_appState;
        SetMADeadZone(7);
        return static_cast<INT_PTR>(IDCANCEL);
    };
    Command(ID_TOOLS_OPTIONS);
    EXPECT_EQ(stateDuringSheet, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(g_gestureDeadZone, 7);
}

// The options call here is the recording one from SetUp, which cancels. Opening the shared file
// must therefore not depend on OK.
TEST_F(FrameCommandsTest, CancelledOptionsStillBringTheSharedDocumentForwardMarkedOnce)
{
    std::string path = SharedFile();
    SetAllowSharedItems(1);
    SetSharedFilesPath(path.c_str());
    Command(ID_TOOLS_OPTIONS);
    // SharedFile closed its helper document, so the one counted here was opened by the command.
    ASSERT_EQ(DocumentCount(), 1);
    COrbKeysDoc* shared = nullptr;
    POSITION pos = s_template->GetFirstDocPosition();
    shared = dynamic_cast<COrbKeysDoc*>(s_template->GetNextDoc(pos));
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->m_networkShared);
    EXPECT_EQ(shared->GetTitle(), "Shared Items.ujd (Network shared)");

    // A second visit, cancelled too, while another document is in front.
    NewDocument("other");
    Command(ID_TOOLS_OPTIONS);
    // Two documents, the shared one and "other": the second visit found the open document again
    // instead of loading a copy, and it did not add the mark to the title a second time.
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(shared->GetTitle(), "Shared Items.ujd (Network shared)");
    CMDIChildWnd* active = m_frame->MDIGetActive();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetActiveDocument(), shared);
    DeleteFileA(path.c_str());
}

// Three documents cover the cases: shared and unchanged closes silently, shared and changed asks
// first, and one that is not shared stays. The dialog replacement switches sharing off in the
// middle of the command, as a user would in the sheet.
TEST_F(FrameCommandsTest, SwitchingSharingOffClosesSharedDocumentsAfterTheSaveQuestion)
{
    SetAllowSharedItems(1);
    SetSharedFilesPath("");
    COrbKeysDoc* clean = NewDocument("clean");
    COrbKeysDoc* changed = NewDocument("changed");
    COrbKeysDoc* own = NewDocument("own");
    clean->m_networkShared = 1;
    changed->m_networkShared = 1;
    changed->SetModifiedFlag(TRUE);
    g_frameDialogs.options = [] {
        SetAllowSharedItems(0);
        return static_cast<INT_PTR>(IDOK);
    };

    g_promptAnswer = IDCANCEL;   // the save question of the changed one
    Command(ID_TOOLS_OPTIONS);
    EXPECT_FALSE(IsOpen(clean));
    EXPECT_TRUE(IsOpen(changed)) << "Cancel keeps it open";
    EXPECT_TRUE(IsOpen(own));
    // One question in all, so the unchanged document closed without asking and the private one was
    // left out.
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(g_recordedPrompts[0].text, "Save changes to changed?");

    // Switched on again and off once more: this time the answer is No.
    SetAllowSharedItems(1);
    // The changed document is still open from the first round. No closes it without saving, which
    // leaves "own" as the only document.
    g_promptAnswer = IDNO;
    Command(ID_TOOLS_OPTIONS);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_TRUE(IsOpen(own));
}

// Windows treats both spellings as the same file, but the settings are compared letter by letter.
// Turning "Shared Items.ujd" into "SHARED ITEMS.UJD" therefore closes the document of the old
// share and opens the file under its new spelling, which the title shows.
TEST_F(FrameCommandsTest, APathChangedOnlyInLetterCaseCountsAsAChange)
{
    std::string path = SharedFile();
    SetAllowSharedItems(1);
    SetSharedFilesPath(path.c_str());
    COrbKeysDoc* old = NewDocument("old share");
    old->m_networkShared = 1;
    g_frameDialogs.options = [] {
        CString upper = GetSharedFilesPath();
        upper.MakeUpper();
        SetSharedFilesPath(upper);
        return static_cast<INT_PTR>(IDOK);
    };
    Command(ID_TOOLS_OPTIONS);
    // The old one went (its memory may now hold the shared file's document: look at the title).
    ASSERT_EQ(DocumentCount(), 1);
    POSITION pos = s_template->GetFirstDocPosition();
    EXPECT_EQ(s_template->GetNextDoc(pos)->GetTitle(), "SHARED ITEMS.UJD (Network shared)");
    // The first spelling still deletes the file, because Windows ignores case in file names.
    DeleteFileA(path.c_str());
}

// The setting picks the character added before the dialog opens: 0 is a space, 1 a tab, 2 a full
// stop and 4 a semicolon. It goes through the typed-text buffer, so the dialog sees the text as if
// the user had finished the shortcut with that key.
TEST_F(FrameCommandsTest, TestShortcutTypesTheExpandAfterCharacterFirst)
{
    static std::string bufferInDialog;
    static int testingInDialog = 0;
    g_frameDialogs.testShortcut = [] {
        // The buffer is copied by its length while the dialog is open. A length that was not
        // raised along with the text would show as a missing last character.
        auto* frame = static_cast<CMainFrame*>(theApp.m_pMainWnd);
        bufferInDialog.assign(frame->m_typedText, frame->m_typedLength);
        testingInDialog = g_testingShortcut;
        return static_cast<INT_PTR>(IDOK);
    };
    // Fills buffer and length directly, without key strokes. Both have to be set together, since
    // the frame keeps the length separately from the text.
    auto type = [&](const char* text) {
        lstrcpyA(m_frame->m_typedText, text);
        m_frame->m_typedLength = lstrlenA(text);
    };
    struct Case {
        int expandAfter;
        const char* typed;
        std::string expected;
    };
    const Case cases[] = {
        {2, "abc", "abc."},
        {0, "abc", "abc "},
        {1, "", "\t"},
        {4, "abc", "abc;"},
        {2, "abcdefghijklmnopqrst", "bcdefghijklmnopqrst."},   // full: the oldest goes, 20 stay
        {7, "abc", "abc"},                                       // outside 0 to 4: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expandAfter);
        SetExpandAfterPressing(c.expandAfter);
        type(c.typed);
        Command(ID_TEST_SHORTCUT);
        EXPECT_EQ(bufferInDialog, c.expected);
        // The terminating zero has to follow the last counted character, also after the full
        // buffer was shifted: 20 letters lose the "a", gain the full stop and are 20 again.
        EXPECT_EQ(m_frame->m_typedText[m_frame->m_typedLength], '\0');
        // The flag is up just while the dialog runs, so it is sampled inside and must be down
        // again after the command.
        EXPECT_EQ(testingInDialog, TRUE);
        EXPECT_EQ(g_testingShortcut, FALSE);
    }
}

// Visibility and check mark are tested together in three states: shown, hidden, shown again. The
// check mark is refreshed when the popup opens, so the helper sends WM_INITMENUPOPUP before
// reading it; View is at position 1 of the menu bar.
TEST_F(FrameCommandsTest, TheInsertSyntaxBarCommandShowsAndHidesItWithItsCheck)
{
    auto checked = [&] {
        HMENU view = GetSubMenu(GetMenu(m_frameHwnd), 1);
        SendMessageA(m_frameHwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 1);
        return (GetMenuState(view, ID_VIEW_INSERT_SYNTAX, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    ASSERT_TRUE(m_frame->m_wndInsertSyntax.HasVisibleStyle());
    EXPECT_TRUE(checked());
    Command(ID_VIEW_INSERT_SYNTAX);
    EXPECT_FALSE(m_frame->m_wndInsertSyntax.HasVisibleStyle());
    EXPECT_FALSE(checked());
    Command(ID_VIEW_INSERT_SYNTAX);
    EXPECT_TRUE(m_frame->m_wndInsertSyntax.HasVisibleStyle());
    EXPECT_TRUE(checked());
}

TEST_F(FrameCommandsTest, TheWindowListActivatesTheWindowItNames)
{
    NewDocument("a");
    NewDocument("ab");
    // Called directly so that both entries exist at this point, without waiting for the menu to be
    // opened.
    m_frame->BuildWindowList();
    // The list goes into the menu the document windows show.
    EXPECT_EQ(m_frame->m_normalMenu, s_template->m_hMenuShared);
    EXPECT_EQ(GetMenu(m_frameHwnd), s_template->m_hMenuShared);
    // Position 5 is Window in the document menu: File, Edit, View, Insert, Tools, Window.
    HMENU windowMenu = MenuBarPopup(m_frame->m_normalMenu, 5);
    // Each entry starts with three characters before the title, as in "&1 a", which are cut off.
    // The rest is compared whole, so "a" is not mistaken for "ab". Both IDs must exist, because
    // cutting three characters from an empty text would throw. Zero means not found.
    auto entryOf = [&](const char* title) -> UINT {
        for (UINT id = kWindowListBase + 1; id <= kWindowListBase + 2; ++id) {
            char text[64] = {};
            GetMenuStringA(windowMenu, id, text, sizeof text, MF_BYCOMMAND);
            if (std::string(text).substr(3) == title)
                return id;
        }
        return 0;
    };
    auto activeTitle = [&] {
        CMDIChildWnd* child = m_frame->MDIGetActive();
        return child ? std::string(child->GetActiveDocument()->GetTitle()) : std::string();
    };
    // The IDs are looked up by title each time and not assumed to follow the order of opening.
    ASSERT_NE(entryOf("a"), 0u);
    ASSERT_NE(entryOf("ab"), 0u);
    // "ab" was opened last and is in front, so this first command has to change the active window,
    // and so does each one after it.
    Command(entryOf("a"));
    EXPECT_EQ(activeTitle(), "a");
    Command(entryOf("ab"));
    EXPECT_EQ(activeTitle(), "ab");
    Command(entryOf("a"));
    EXPECT_EQ(activeTitle(), "a");
}

// Ctrl+F4 as the program's message loop sees it, over the folder tree of the window in front:
// that window closes, and with the last one the frame's own menu comes back.
TEST_F(FrameCommandsTest, CtrlF4ClosesTheDocumentWindowInFront)
{
    // Taken before a document opens, as the frame then swaps its menu for the one the document
    // windows share.
    const HMENU ownMenu = GetMenu(m_frameHwnd);
    COrbKeysDoc* first = NewDocument("first");
    COrbKeysDoc* second = NewDocument("second");
    // Hands the key message straight to PreTranslateMessage, as the message loop would before
    // dispatching it. The result tells whether the key was taken; it is false without a document
    // window.
    auto pressCtrlF4 = [&] {
        auto* child = dynamic_cast<CChildFrame*>(m_frame->MDIGetActive());
        if (!child)
            return false;
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        const BYTE control = keys[VK_CONTROL];
        // A shortcut check reads Ctrl from the thread's keyboard state, not from the message. The
        // high bit, 0x80, means the key is down.
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        MSG msg = {};
        msg.hwnd = child->GetFolderTreeView()->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_F4;
        // The layout of a key message's lParam: repeat count 1 in the low word and the scan code
        // from bit 16 on.
        msg.lParam = 1 | (MapVirtualKeyA(VK_F4, MAPVK_VK_TO_VSC) << 16);
        BOOL taken = theApp.PreTranslateMessage(&msg);
        // Only the Ctrl byte was changed, so putting it back restores the state and later tests do
        // not see Ctrl held down.
        keys[VK_CONTROL] = control;
        SetKeyboardState(keys);
        // Closing may go through posted messages, so the queue is emptied before the caller looks
        // at the documents.
        PumpMessages();
        return taken != FALSE;
    };
    EXPECT_TRUE(pressCtrlF4());
    EXPECT_FALSE(IsOpen(second));
    EXPECT_TRUE(IsOpen(first));
    // One window is left, so the document menu must still be there; the frame's own menu returns
    // after the second press.
    EXPECT_NE(GetMenu(m_frameHwnd), ownMenu);
    EXPECT_TRUE(pressCtrlF4());
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(GetMenu(m_frameHwnd), ownMenu);
}

// A null device context is what the print dialog gives after Cancel. Without a document the
// command finds no view and must not ask at all; with one it asks exactly once. The previous
// function is restored at the end because the pointer is global.
TEST_F(FrameCommandsTest, PrintAsksForAPrinterAndCancelPrintsNothing)
{
    static int dialogs = 0;
    FwPrintDialogFunction saved = g_fwPrintDialog;
    g_fwPrintDialog = [](HWND) -> HDC {
        ++dialogs;
        return nullptr;
    };
    Command(ID_FILE_PRINT);
    EXPECT_EQ(dialogs, 0) << "no view without a document";
    NewDocument("Items");
    Command(ID_FILE_PRINT);
    EXPECT_EQ(dialogs, 1);
    g_fwPrintDialog = saved;
}

// Every command of the menus (no document, documents, lock mode, the tray's two, the toolbar's
// context menu), of the accelerator table and of the toolbar reaches a handler, with the folder tree, the item list
// or the macro editor in front; only the commands that deliberately do nothing have none.
TEST_F(FrameCommandsTest, EveryMenuAndAcceleratorCommandReachesAHandler)
{
    std::set<UINT> commands;
    // A std::function and not plain auto, because the lambda calls itself for submenus. A set is
    // filled, so a command that sits in several menus is tested once.
    std::function<void(HMENU)> collect = [&](HMENU menu) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (HMENU sub = GetSubMenu(menu, i)) {
                collect(sub);
                continue;
            }
            UINT id = GetMenuItemID(menu, i);
            // GetMenuItemID gives 0 for a separator and -1 for a popup or an invalid position;
            // neither is a command.
            if (id != 0 && id != static_cast<UINT>(-1))
                commands.insert(id);
        }
    };
    for (UINT resource : {IDR_MAINWND, IDR_ORBKEYSTYPE, IDR_LOCKED_MENU, IDR_TRAY_MENU, IDR_LOCKED_TRAY_MENU,
                          IDR_TOOLBAR_MENU}) {
        SCOPED_TRACE(resource);
        HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(resource));
        ASSERT_NE(menu, nullptr);
        collect(menu);
        DestroyMenu(menu);
    }
    HACCEL table = LoadAcceleratorsA(ResourceInstance(), MAKEINTRESOURCEA(IDR_MAINWND));
    ASSERT_NE(table, nullptr);
    // With a null buffer the function returns the number of entries, which sizes the vector for
    // the second call.
    std::vector<ACCEL> keys(static_cast<size_t>(CopyAcceleratorTableA(table, nullptr, 0)));
    CopyAcceleratorTableA(table, keys.data(), static_cast<int>(keys.size()));
    for (const ACCEL& entry : keys)
        commands.insert(entry.cmd);
    for (const CToolBar::Button& button : CMainFrame::UnlockedToolbarButtons()) {
        if (button.id)
            commands.insert(button.id);
    }

    // Save All, Net Update and Ctrl+Backspace: entries without an action, left enabled.
    const std::set<UINT> deliberatelyNothing = {ID_FILE_SAVE_ALL, ID_HELP_NET_UPDATE, ID_NO_HANDLER_CTRL_BACKSPACE};
    ASSERT_EQ(DocumentWithItems("Items", {"first"}).size(), 1u);
    CChildFrame* child = ActiveChild();
    CView* fronts[] = {child->GetFolderTreeView(), child->GetItemListView(), child->GetProEPPane()->GetEditor()};
    for (UINT id : commands) {
        bool handled = false;
        for (CView* view : fronts) {
            child->SetActiveView(view, FALSE);
            // A probe asks whether a handler exists without running it. Sending the real commands
            // would open dialogs or close the program.
            CCmdUI probe(id);
            probe.m_probeOnly = true;
            // One of the three views being able to handle the command is enough. Once a handler is
            // found, the remaining views are not asked.
            handled = handled || m_frame->RouteCommand(id, &probe);
        }
        // The comparison works both ways: a menu command without a handler fails, and so does one
        // from the do-nothing list that has gained one.
        EXPECT_EQ(handled, deliberatelyNothing.count(id) == 0) << "command " << id;
    }
    // Guards the collection itself: this entry sits inside a popup of the document menu, so it is
    // missing if the walk through the menus stops short.
    EXPECT_TRUE(commands.count(ID_TOOLS_MACRO_TEMPLATE));
}

// Macro Template: a new template item through the item sheet, titled as a template; OK adds it to
// the templates (the program writes them to its templates file at exit), Cancel leaves none. The
// entry follows Add Macro: enabled while the item list shows a folder.
TEST_F(FrameCommandsTest, MacroTemplateAddsATemplateThroughTheItemSheet)
{
    static INT_PTR answer = IDOK;
    static int stateInSheet = -1;
    static bool templateInSheet = false;
    // Plays the user in the sheet: it looks at the item it was given, fills in a name and a
    // shortcut, and then answers as the test wants. The item is filled in before Cancel as well,
    // so a cancelled template has contents that must not be kept.
    g_itemListDialogs.itemProperties = [](CItem* item, HWND) -> INT_PTR {
        stateInSheet = g_appState;
        templateInSheet = item->m_isTemplate != 0 && item->m_folder == nullptr;
        item->m_name = "letter head";
        item->SetTextShortcut("lh");
        return answer;
    };
    InstallItemTemplateSheet();
    ASSERT_EQ(DocumentWithItems("Items", {"first"}).size(), 1u);
    CChildFrame* child = ActiveChild();
    // Here the command UI object is not a probe, so routing runs the update handler, which sets
    // m_enabled. The return value just says that a handler was found.
    auto enabled = [&] {
        CCmdUI ui(ID_TOOLS_MACRO_TEMPLATE);
        EXPECT_TRUE(m_frame->RouteCommand(ID_TOOLS_MACRO_TEMPLATE, &ui));
        return ui.m_enabled == 1;
    };
    for (CView* view : {static_cast<CView*>(child->GetFolderTreeView()), static_cast<CView*>(child->GetItemListView())}) {
        child->SetActiveView(view, FALSE);
        EXPECT_TRUE(enabled());
    }
    // Counted relative to the start, since the template list is global and need not be empty.
    const int before = ItemTemplateList.GetCount();
    answer = IDCANCEL;
    Command(ID_TOOLS_MACRO_TEMPLATE);
    EXPECT_EQ(ItemTemplateList.GetCount(), before);
    EXPECT_EQ(stateInSheet, StateDialog);
    EXPECT_TRUE(templateInSheet);
    EXPECT_EQ(g_appState, StateActive);

    answer = IDOK;
    Command(ID_TOOLS_MACRO_TEMPLATE);
    ASSERT_EQ(ItemTemplateList.GetCount(), before + 1);
    std::vector<CItem*> templates = ItemTemplateList.Snapshot();
    // The newest template is expected at the end of the list.
    CItem* made = templates.back();
    EXPECT_EQ(made->m_name, "letter head");
    EXPECT_TRUE(made->m_isTemplate);
    EXPECT_EQ(TextShortcutMap.Lookup("lh"), nullptr) << "a template is no shortcut";
    EXPECT_EQ(g_appState, StateActive);
    // The list is global, so the test takes its template out again. Removal comes before the
    // delete, or the list would hold a pointer to freed memory.
    ItemTemplateList.Remove(made);
    delete made;

    // This update leaves the item list without a folder, the one condition under which the entry
    // must be disabled. It comes last because the checks above need the folder shown.
    child->GetFolderTreeView()->GetOrbDocument()->UpdateAllViews(nullptr, 0, nullptr);
    EXPECT_FALSE(enabled()) << "no folder shown";
    g_itemTemplateSheet = nullptr;
    ResetItemListDialogs();
}

} // namespace
