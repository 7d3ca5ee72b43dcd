// The item list's commands: delete, properties with re-filing, run, tray flag, tasks, mouse
// activations and the context menu. The windows of other parts are test doubles that change the
// item as the real ones do.

#include "ItemListFixture.h"

#include "engine/HookLibrary.h"
#include "model/HotkeyText.h"
#include "model/MouseActiveItem.h"
#include "model/ScheduleItem.h"
#include "res/resource.h"

namespace {

// What the doubles do when they run.
struct Doubles {
    // Counts the calls of the sheet and wizard doubles, so a test can prove that a refused command
    // opened nothing.
    static inline int runs = 0;
    // An empty text, like a zero key below, tells the sheet double to leave that shortcut as it
    // is.
    static inline CString newText;
    static inline DWORD newKey = 0;
    static inline int newPasswordEnabled = -1;   // -1: the Password button is not used
    // What the double returns as the dialog's ending: IDOK or IDCANCEL for the sheet, ID_WIZFINISH
    // or IDCANCEL for the wizards. It is independent of the changes made, so a double can change
    // the item and still report Cancel.
    static inline INT_PTR result = IDCANCEL;
    static inline bool addTask = false;
    static inline bool addActivation = false;
};

// Input events a macro would have sent. Above zero means that something was played.
UINT g_sentEvents = 0;

class ItemListCommands : public ItemListTest {
protected:
    // The order matters: the base SetUp resets the seams, so the input doubles go in after it, and
    // the list must be open before Fill, which ends by showing the folder in it.
    void SetUp() override
    {
        ItemListTest::SetUp();
        Doubles::runs = 0;
        Doubles::newText = "";
        Doubles::newKey = 0;
        Doubles::result = IDCANCEL;
        Doubles::addTask = false;
        Doubles::addActivation = false;
        g_sentEvents = 0;
        // Returns the full count, as SendInput does when every event was inserted, while nothing
        // reaches the desktop.
        g_input.sendInput = [](UINT count, INPUT*, int) {
            g_sentEvents += count;
            return count;
        };
        g_input.keybdEvent = [](BYTE, BYTE, DWORD, ULONG_PTR) { ++g_sentEvents; };
        OpenList();
        m_folder = &AddFolder("F");
        Fill();
    }

    // Four items a to d, b with a key shortcut, shown in the list with row 0 selected.
    void Fill()
    {
        // Fill also runs again within a test, so the items of the round before go first. Each
        // leaves the document's registries before it is deleted, as these would otherwise keep
        // pointers to freed items.
        for (CItem* item : m_folder->m_items) {
            m_document->LeaveItem(item);
            delete item;
        }
        m_folder->m_items.clear();
        m_a = AddItem(*m_folder, "a", "aa", "alpha");
        m_b = AddItem(*m_folder, "b", "bb", "beta");
        m_c = AddItem(*m_folder, "c", "cc", "gamma");
        m_d = AddItem(*m_folder, "d", "dd", "delta");
        // AddItem has entered b already, at a time when it had no key. The key set afterwards
        // therefore has to be put into the document's map and the global list by hand.
        m_b->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'B');
        m_document->m_keyShortcutMap[m_b->m_keyShortcut] = m_b;
        GlobalItemList.RefileKeyShortcut(m_b);
        Show(*m_folder);
    }

    // True only when the lookup gives back this very item. Another item filed under the same text
    // does not count.
    bool Filed(const char* text, CItem* item) const
    {
        CItem* found = nullptr;
        return m_document->m_itemIndex->Lookup(text, found, item->m_id) && found == item;
    }

    CFolder* m_folder = nullptr;
    // The items of the latest Fill, not owned here. After a test deletes one through the view, its
    // pointer must not be used again.
    CItem* m_a = nullptr;
    CItem* m_b = nullptr;
    CItem* m_c = nullptr;
    CItem* m_d = nullptr;
};

TEST_F(ItemListCommands, DeleteRemovesTheRowsAndSelectsTheNextOne)
{
    // Deleting rows 1 and 2 of a,b,c,d moves d up to row 1, where it is selected. With rows 2 and
    // 3 gone nothing follows them, and the expected selection is the first row, a, not the
    // neighbour b.
    const struct {
        const char* name;
        std::vector<int> rows;
        const char* left;
        const char* selected;
    } cases[] = {
        {"middle rows", {1, 2}, "a,d", "d"},
        {"last rows", {2, 3}, "a,b", "a"},
        {"first row", {0}, "b,c,d", "b"},
    };
    for (const auto& c : cases) {
        Fill();
        // Cleared after Fill, so the check at the end of the round can only see a mark set by this
        // delete.
        m_document->SetModifiedFlag(FALSE);
        SelectRows(c.rows);
        ListPrompts::answers = {IDYES};
        m_view->OnDelete();
        EXPECT_EQ(RowNames(), c.left) << c.name;
        ASSERT_NE(m_view->GetSelectedItem(), nullptr) << c.name;
        EXPECT_EQ(m_view->GetSelectedItem()->m_name, c.selected) << c.name;
        EXPECT_EQ(ListPrompts::shown.back(), "Are you sure you want to delete this macro?");
        EXPECT_TRUE(m_document->IsModified());
    }
}

TEST_F(ItemListCommands, DeleteCleansEveryRegistry)
{
    // Copied now, because b no longer exists once the delete has run.
    DWORD key = m_b->m_keyShortcut;
    SelectRows({1});
    ListPrompts::answers = {IDYES};
    m_view->OnDelete();
    EXPECT_EQ(Names(m_folder->m_items), "a,c,d");
    CItem* found = nullptr;
    EXPECT_FALSE(m_document->m_itemIndex->Lookup("bb", found));
    EXPECT_EQ(m_document->m_keyShortcutMap.count(key), 0u);
    EXPECT_TRUE(GlobalItemList.FindKeyShortcut(key).empty());
    EXPECT_EQ(GlobalItemList.GetCount(), 3);
    EXPECT_EQ(LookupTextShortcut("bb"), nullptr);
    // The pane let go of the items before they went.
    EXPECT_NE(std::find(m_frame->paneItems.begin(), m_frame->paneItems.end(), nullptr), m_frame->paneItems.end());
}

TEST_F(ItemListCommands, DeleteIsRefusedWhileLockedPlayingOrNotConfirmed)
{
    // The prompt counts tell the refusals apart: the lock shows its notice, playing and paused
    // refuse without a word, and No and Cancel come after the one question. The Yes given in the
    // first three cases shows that they do not depend on the answer.
    const struct {
        const char* name;
        BOOL locked;
        int state;
        int answer;
        size_t prompts;
    } cases[] = {
        {"locked", TRUE, StateActive, IDYES, 1},
        {"playing", FALSE, StatePlaying, IDYES, 0},
        {"paused", FALSE, StatePaused, IDYES, 0},
        {"No", FALSE, StateActive, IDNO, 1},
        {"Cancel", FALSE, StateActive, IDCANCEL, 1},
    };
    for (const auto& c : cases) {
        ListPrompts::shown.clear();
        ListPrompts::answers = {c.answer};
        theApp.m_locked = c.locked;
        g_appState = c.state;
        SelectRows({0});
        m_view->OnDelete();
        // All four rows survive every case, which is why the loop needs no new Fill.
        EXPECT_EQ(RowCount(), 4) << c.name;
        EXPECT_EQ(ListPrompts::shown.size(), c.prompts) << c.name;
        EXPECT_FALSE(m_document->IsModified()) << c.name;
        if (c.locked) {
            EXPECT_EQ(ListPrompts::shown[0], "ORB Keys is currently locked. To unlock ORB Keys goto File - Lock Mode...");
        }
    }
}

// The sheet double changes the shortcuts, as a person does on its first page.
INT_PTR ChangingSheet(CItem* item, HWND)
{
    // The item is changed before the result is returned, so the changes are there even when the
    // sheet ends with Cancel.
    ++Doubles::runs;
    if (!Doubles::newText.IsEmpty())
        item->SetTextShortcut(Doubles::newText);
    if (Doubles::newKey)
        item->m_keyShortcut = Doubles::newKey;
    if (Doubles::newPasswordEnabled >= 0) {
        item->m_password = "secret";
        item->m_passwordEnabled = Doubles::newPasswordEnabled;
    }
    return Doubles::result;
}

TEST_F(ItemListCommands, PropertiesRefileTheItemWhateverTheEnding)
{
    // The cases build on each other, as b is never filled anew: its text goes from "bb" to "b2" to
    // "b3", and the password set in the fifth case is what makes the sixth one unchanged. OK marks
    // the document even without a change, Cancel only when something differs from before.
    const struct {
        const char* name;
        const char* newText;
        DWORD newKey;
        INT_PTR result;
        bool modified;
        int passwordEnabled = -1;
    } cases[] = {
        {"OK with a new text shortcut", "b2", 0, IDOK, true},
        {"written, then Cancel", "b3", MakeHotkey(HotkeyAlt, 'Q'), IDCANCEL, true},
        {"nothing changed, Cancel", "", 0, IDCANCEL, false},
        {"nothing changed, OK", "", 0, IDOK, true},
        {"password set, then Cancel", "", 0, IDCANCEL, true, 1},
        {"same password again, Cancel", "", 0, IDCANCEL, false, 1},
    };
    g_itemListDialogs.itemProperties = &ChangingSheet;
    for (const auto& c : cases) {
        m_document->SetModifiedFlag(FALSE);
        // The sheet overwrites both shortcuts in place, so the old ones are kept here to check
        // that they are no longer filed.
        CString oldText = m_b->GetTextShortcut();
        DWORD oldKey = m_b->m_keyShortcut;
        Doubles::newText = c.newText;
        Doubles::newKey = c.newKey;
        Doubles::result = c.result;
        Doubles::newPasswordEnabled = c.passwordEnabled;
        m_view->SelectItem(m_b);
        m_view->OnProperties();
        EXPECT_EQ(g_appState, StateActive) << c.name;
        EXPECT_EQ(m_document->IsModified() != FALSE, c.modified) << c.name;
        CString text = m_b->GetTextShortcut();
        EXPECT_TRUE(Filed(text, m_b)) << c.name;
        if (text != oldText) {
            CItem* found = nullptr;
            EXPECT_FALSE(m_document->m_itemIndex->Lookup(oldText, found)) << c.name;
        }
        if (m_b->m_keyShortcut != oldKey) {
            EXPECT_EQ(m_document->m_keyShortcutMap.count(oldKey), 0u) << c.name;
            EXPECT_EQ(m_document->m_keyShortcutMap[m_b->m_keyShortcut], m_b) << c.name;
            EXPECT_EQ(GlobalItemList.FindKeyShortcut(m_b->m_keyShortcut), std::vector<CItem*>{m_b}) << c.name;
        }
        EXPECT_EQ(m_view->GetSelectedItem(), m_b) << c.name;
    }
    // SetUp does not touch this field, so it is put back here to keep passwords out of later
    // tests.
    Doubles::newPasswordEnabled = -1;
    EXPECT_EQ(Doubles::runs, 6);
    // The document's run by shortcut finds the item under its new text ...
    EXPECT_TRUE(m_document->RunItemByShortcut("b3"));
    // The run went through the input doubles of SetUp, so the events counted here are those of b's
    // macro.
    EXPECT_GT(g_sentEvents, 0u);
    // ... and after a delete nothing of it is left in the index.
    m_view->SelectItem(m_b);
    ListPrompts::answers = {IDYES};
    m_view->OnDelete();
    EXPECT_FALSE(m_document->RunItemByShortcut("b3"));
    EXPECT_EQ(m_document->m_itemIndex->GetItemCount(), 3);
}

TEST_F(ItemListCommands, PropertiesAreRefusedWhileLocked)
{
    g_itemListDialogs.itemProperties = &ChangingSheet;
    theApp.m_locked = TRUE;
    m_view->SelectItem(m_a);
    m_view->OnProperties();
    EXPECT_EQ(Doubles::runs, 0);
    ASSERT_EQ(ListPrompts::shown.size(), 1u);
    // A double click and Enter open the same command.
    theApp.m_locked = FALSE;
    // The item a is still selected from above, so Enter has something to open. The count goes from
    // 0 to 1 only now that the lock is off.
    m_view->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Doubles::runs, 1);
}

TEST_F(ItemListCommands, RunIsEnabledOnlyWhenItCanPlay)
{
    // Never given a window: it only carries m_activated, which is reached through
    // theApp.m_pMainWnd.
    CMainFrame main;
    // Every case after the first differs from "ready" in one thing, so a failure names the
    // condition that was missed.
    const struct {
        const char* name;
        bool select;
        int state;
        int activated;
        const char* macro;
        int enabled;
    } cases[] = {
        {"ready", true, StateActive, 1, "x", 1},
        {"no item", false, StateActive, 1, "x", 0},
        {"playing", true, StatePlaying, 1, "x", 0},
        {"dialog open", true, StateDialog, 1, "x", 0},
        {"deactivated", true, StateActive, 0, "x", 0},
        {"empty macro", true, StateActive, 1, "", 0},
    };
    theApp.m_pMainWnd = &main;
    for (const auto& c : cases) {
        m_a->m_macro = c.macro;
        main.m_activated = c.activated;
        g_appState = c.state;
        if (c.select)
            m_view->SelectItem(m_a);
        else
            SelectRows({});
        CCmdUI ui(ID_RUN_MACRO);
        ASSERT_TRUE(m_view->OnCmdMsg(ID_RUN_MACRO, &ui));
        EXPECT_EQ(ui.m_enabled, c.enabled) << c.name;
        // Run itself checks the same: a Run arriving while a macro plays starts nothing.
        g_sentEvents = 0;
        m_view->OnRun();
        EXPECT_EQ(g_sentEvents > 0, c.enabled == 1) << c.name;
        // After a real run the state is back at active, and a refused run must leave the playing
        // or dialog state as it found it.
        EXPECT_EQ(g_appState, c.state) << c.name;
    }
    // The frame is a local object, so the application must not keep its address past this test.
    theApp.m_pMainWnd = nullptr;
}

TEST_F(ItemListCommands, TrayFlagTogglesAndMarksTheDocument)
{
    m_view->SelectItem(m_c);
    m_view->OnAddToTrayMenu();
    EXPECT_EQ(m_c->m_showInTray, 1);
    EXPECT_TRUE(m_document->IsModified());
    m_view->OnAddToTrayMenu();
    EXPECT_EQ(m_c->m_showInTray, 0);
}

INT_PTR TaskWizard(CItem* item)
{
    ++Doubles::runs;
    if (Doubles::addTask)
        item->AddTask(new CScheduleItem);
    return Doubles::result;
}

TEST_F(ItemListCommands, ScheduledTaskMarksTheDocument)
{
    // The first round ends with Cancel and adds nothing, so the document stays unmarked. The
    // second adds a task and finishes, which marks it.
    g_itemListDialogs.scheduleTask = &TaskWizard;
    m_view->SelectItem(m_a);
    m_view->OnScheduleTask();
    EXPECT_FALSE(m_document->IsModified());
    Doubles::addTask = true;
    Doubles::result = ID_WIZFINISH;
    m_view->OnScheduleTask();
    EXPECT_EQ(m_a->m_taskCount, 1);
    EXPECT_TRUE(m_document->IsModified());
    // Without a selected item the task sheet opens instead.
    static int sheets = 0;
    // The count is a static because a lambda without captures can still reach it. The wizard's own
    // count stays at 2, which shows that it was not opened without an item.
    g_itemListDialogs.taskProperties = []() -> INT_PTR {
        ++sheets;
        return IDCANCEL;
    };
    SelectRows({});
    m_view->OnScheduleTask();
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(Doubles::runs, 2);
}

INT_PTR ActivationWizard(CItem* item, COrbKeysDoc*)
{
    ++Doubles::runs;
    // An activation that exists is left in place, so the test can compare pointers to see that the
    // view kept the same object.
    if (Doubles::addActivation && !item->m_mouseActivation)
        item->m_mouseActivation = new CMouseActiveItem;
    return Doubles::result;
}

std::vector<std::string> g_hookCalls;

TEST_F(ItemListCommands, MouseActivationWizardKeepsOnlyFinishedOrEarlierActivations)
{
    g_itemListDialogs.mouseActivationWizard = &ActivationWizard;
    // Only the enableMA switch is recorded, as "MA1" or "MA0". The two other switches are stubs
    // that do nothing.
    g_hookApi.isEnableMA = [] { return 1; };
    g_hookApi.enableMA = [](int on) { g_hookCalls.push_back("MA" + std::to_string(on)); };
    g_hookApi.enableRMouseMA = [](int) {};
    g_hookApi.enableMMouseMA = [](int) {};
    const struct {
        const char* name;
        bool hadOne;
        INT_PTR result;
        bool keeps;
        bool modified;
    } cases[] = {
        {"Cancel on an item that had one", true, IDCANCEL, true, false},
        {"Cancel of a new one", false, IDCANCEL, false, false},
        {"Finish of a new one", false, ID_WIZFINISH, true, true},
    };
    for (const auto& c : cases) {
        // Each case sets up its own start, so what the case before left on the item is freed
        // first.
        delete m_a->m_mouseActivation;
        m_a->m_mouseActivation = c.hadOne ? new CMouseActiveItem : nullptr;
        CMouseActiveItem* before = m_a->m_mouseActivation;
        m_document->SetModifiedFlag(FALSE);
        g_hookCalls.clear();
        Doubles::addActivation = true;
        Doubles::result = c.result;
        m_view->SelectItem(m_a);
        m_view->OnMouseActivations();
        // In the second case the wizard has put an activation on the item and then reports Cancel,
        // so the view has to take it off again. In the first case Cancel must not cost the item
        // the one it had before.
        EXPECT_EQ(m_a->m_mouseActivation != nullptr, c.keeps) << c.name;
        if (c.hadOne) {
            EXPECT_EQ(m_a->m_mouseActivation, before) << c.name;
        }
        EXPECT_EQ(m_document->IsModified() != FALSE, c.modified) << c.name;
        // The hook's switches were computed again from what the items hold now.
        EXPECT_FALSE(g_hookCalls.empty()) << c.name;
        // The last call is the one that holds. Only a ever has an activation here, so the switch
        // ends on exactly when a keeps its own: MA1, MA0, MA1 for the three cases.
        EXPECT_EQ(g_hookCalls.back(), c.keeps ? "MA1" : "MA0") << c.name;
    }
    delete m_a->m_mouseActivation;
    // The item lives on until TearDown and must not be left with a pointer to the freed
    // activation.
    m_a->m_mouseActivation = nullptr;
    UnloadHookLibrary();
}

// The menu as the list prepared it: "id:g" greyed, "id:c" checked, for the ids of interest.
struct MenuState {
    static inline std::string seen;
    static inline UINT firstId = 0;
    // Stands in for showing the popup. It notes the states and returns 0, so no command is chosen
    // and none is carried out.
    static UINT Track(HMENU popup, POINT, HWND)
    {
        seen.clear();
        firstId = GetMenuItemID(popup, 0);
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            UINT id = GetMenuItemID(popup, i);
            // Separators have id 0, and GetMenuItemID gives -1 for an entry that opens a submenu.
            // Neither can be looked up by command.
            if (id == 0 || id == static_cast<UINT>(-1))
                continue;
            UINT state = GetMenuState(popup, id, MF_BYCOMMAND);
            // Entries that are neither greyed nor checked leave no trace, so an enabled Paste
            // shows up as a missing "57637g".
            if (state & (MF_GRAYED | MF_CHECKED))
                seen += std::to_string(id) + ((state & MF_GRAYED) ? "g" : "") + ((state & MF_CHECKED) ? "c" : "") + " ";
        }
        return 0;
    }
};

TEST_F(ItemListCommands, ContextMenuGreysAndChecksByWhatIsThere)
{
    CListView::SetTrackMenuFunction(&MenuState::Track);
    // Right-clicks the middle of a row's label and returns the states noted. Row -1, or a row
    // without a rectangle, gives the point below the rows instead, which stands for a click on no
    // item.
    auto rightClick = [this](int row) {
        RECT r = {};
        r.left = LVIR_LABEL;
        POINT at = {5, 200};   // below the rows
        if (row >= 0 && m_view->SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)))
            at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(m_view->m_hWnd, &at);
        m_view->OnRightClick(at);
        return MenuState::seen;
    };
    // 435 Run, 582 pane, 59411 details, 59409 icons, 420/422 add, 569/584 QuickLists, 465 task,
    // 566 activations, 57634 copy, 57637 paste, 57632 delete, 417 properties.
    EXPECT_EQ(rightClick(0), "59411c 582c 57637g ");
    // Without an item, Run, Copy, Delete and Properties turn grey as well, while adding and the
    // task command stay enabled.
    EXPECT_EQ(rightClick(-1), "435g 59411c 582c 57634g 57637g 57632g 417g ");
    m_a->m_macro = "";
    EXPECT_EQ(rightClick(0), "435g 59411c 582c 57637g ");
    m_a->m_macro = "alpha";
    m_a->m_deactivated = 1;
    EXPECT_EQ(rightClick(0), "435g 59411c 582c 57637g ");
    m_a->m_deactivated = 0;

    // Our clipboard data enables Paste; the icon style moves the check.
    theApp.m_cfItem = RegisterClipboardFormatA("ORB_CItem");
    ASSERT_TRUE(OpenClipboard(m_view->m_hWnd));
    EmptyClipboard();
    // Four bytes are enough, since only the presence of the format counts here. After
    // SetClipboardData the block belongs to the clipboard, so it is not freed.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    SetClipboardData(theApp.m_cfItem, block);
    CloseClipboard();
    m_view->OnViewLargeIcon();
    m_view->OnPreviewEditPane();   // hidden
    EXPECT_EQ(rightClick(0), "59409c ");
    m_view->OnViewDetails();
    // Paste has to be grey again in the steps below, so the data goes from the clipboard. The pane
    // stays hidden, which is why 582 is no longer checked from here on.
    OpenClipboard(m_view->m_hWnd);
    EmptyClipboard();
    CloseClipboard();
    theApp.m_cfItem = 0;

    // No folder shown: the folder's commands too.
    m_view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(rightClick(-1), "435g 59411c 420g 422g 569g 566g 57634g 57637g 57632g 417g ");

    // Locked: the short menu.
    theApp.m_locked = TRUE;
    // The step before left the list without a folder, so row 0 has to be brought back before it
    // can be clicked.
    Show(*m_folder);
    rightClick(0);
    EXPECT_EQ(MenuState::firstId, static_cast<UINT>(ID_RUN_MACRO));
    EXPECT_EQ(MenuState::seen, "59411c ");
}

TEST_F(ItemListCommands, ContextMenuChecksTheTrayFlag)
{
    static std::string seen;
    // The returned id counts as the entry chosen, so unlike MenuState::Track this one makes the
    // list carry out a command. The tray flag going from 0 to 1 below is the proof.
    CListView::SetTrackMenuFunction([](HMENU popup, POINT, HWND) -> UINT {
        seen = GetMenuState(popup, ID_ADD_TO_TRAY_MENU, MF_BYCOMMAND) == static_cast<UINT>(-1) ? "absent" : "present";
        return ID_ADD_TO_TRAY_MENU;   // chosen: carried out as a command of the list
    });
    m_view->SelectItem(m_a);
    RECT r = {};
    r.left = LVIR_BOUNDS;
    m_view->SendMessage(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    // A point just inside the left edge of row 0 at half its height, so the click lands on a, the
    // selected item.
    POINT at = {r.left + 5, (r.top + r.bottom) / 2};
    ClientToScreen(m_view->m_hWnd, &at);
    m_view->OnRightClick(at);
    EXPECT_EQ(m_a->m_showInTray, 1);
}

} // namespace

namespace {

// Selecting an item while the focus is elsewhere: focusing an unselected list selects its first
// row, which must not stay selected beside the item asked for (a Delete would take both).
TEST_F(ItemListCommands, SelectingAnItemFromOutsideLeavesItAloneSelected)
{
    // Neither c nor b is in row 0, so a first row selected by the focus change would show as a
    // count of 2.
    for (CItem* item : {m_c, m_b}) {
        m_frame->SetFocus();
        // Row -1 addresses all rows, so each round starts with nothing selected. The LVITEMA is
        // static because the lambda returns its address, which has to stay valid until the message
        // has been handled.
        m_view->SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), [] {
            static LVITEMA clear = {};
            clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            return reinterpret_cast<LPARAM>(&clear);
        }());
        m_view->SelectItem(item);
        EXPECT_EQ(m_view->SendMessage(LVM_GETSELECTEDCOUNT), 1) << item->m_name;
        EXPECT_EQ(m_view->GetSelectedItem(), item) << item->m_name;
    }
}

} // namespace
