// The task properties sheet for real under Wine: its tabs and rows, a task loaded by a click on
// its row, edits written by OK and Apply, refused values, Delete, "Current time" with Ctrl, the
// wizard button and help, driven through the windows once the sheet is up.
#include "dialogs/tasks/MyPropertySheet.h"
#include "dialogs/tasks/TaskRows.h"
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "fw/DialogTestHook.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "tests/support/ListDriving.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the task properties sheet for real against two documents with three tasks, built afresh for
// each test. The fixture replaces message boxes, clock, keyboard state and help with recorders;
// Run then opens the sheet modally and, once it is up, gives the test's script a TaskSheet through
// which to click, type and read. Scripts copy what they see into locals, and the checks on tasks
// and documents follow when Run has returned. The recorders write to globals, which SetUp must
// reset before each test.
class TasksApp : public CWinApp {
public:
    TasksApp() : CWinApp("Task page tests") {}
} g_app;

constexpr LONGLONG kDay = 86400;
constexpr UINT kApplyButton = 0x3021;   // the system sheet's Apply
const LONGLONG kNow = CTime(2026, 5, 14, 9, 30, 0).GetTime();

// These are globals because the recorders below are plain functions that have no other place to
// leave what they saw; SetUp puts each back to its start value.
std::vector<std::string> g_messages;
int g_answer = IDYES;
int g_stateAtMessage = -1;
bool g_ctrlHeld = false;
std::vector<DWORD_PTR> g_helpContexts;

// Installed both as the program's prompt and as the framework's message box, so questions and
// refused field values land in one list in the order they were shown. The application state is
// taken at that moment because it may change as soon as the box is answered.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    g_stateAtMessage = CurrentAppState();
    return g_answer;
}

LONGLONG FixedNow()
{
    return kNow;
}

SHORT ScriptedKeyState(int vk)
{
    // GetKeyState reports a key that is down in the high bit, hence 0x8000; every key but Ctrl
    // reads as up.
    return vk == VK_CONTROL && g_ctrlHeld ? static_cast<SHORT>(0x8000) : 0;
}

HWND RecordHelp(HWND, const char*, UINT, DWORD_PTR data)
{
    g_helpContexts.push_back(data);
    return nullptr;
}

// The sheet's windows, as a person reaches them: the page's controls and those of the task
// dialogs beside them.
struct TaskSheet {
    HWND sheet;

    // Asked anew each time and never kept: the system returns null here once the sheet has been
    // told to close, which Open relies on.
    HWND Page() const { return PropSheet_GetCurrentPageHwnd(sheet); }
    HWND Control(int id) const
    {
        // The page's own controls are searched first, then those of the task dialogs, which are
        // separate child windows of the page.
        if (HWND control = GetDlgItem(Page(), id))
            return control;
        for (HWND child = GetWindow(Page(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[16] = "";
            GetClassNameA(child, name, sizeof(name));
            // "#32770" is the window class of standard dialogs, so buttons, lists and other
            // children are passed over. Hidden dialogs are searched as well, which lets Shown
            // report on a control of a kind that is not displayed.
            if (std::strcmp(name, "#32770") == 0)
                if (HWND control = GetDlgItem(child, id))
                    return control;
        }
        return nullptr;
    }
    HWND List() const { return Control(IDC_TASK_LIST); }
    std::string Text(int id) const
    {
        char buffer[512] = {};
        SendMessageA(Control(id), WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    void Type(int id, const char* text) const
    {
        SendMessageA(Control(id), EM_SETSEL, 0, -1);
        SendMessageA(Control(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
    bool Checked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // A control that cannot be found also gives false, here and in Shown, so a false alone does
    // not prove that the control exists.
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    bool Shown(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
    void Click(int id) const { SendMessageA(Control(id), BM_CLICK, 0, 0); }
    void ClickSheet(int id) const { SendMessageA(GetDlgItem(sheet, id), BM_CLICK, 0, 0); }
    int Selection(int id) const { return static_cast<int>(SendMessageA(Control(id), CB_GETCURSEL, 0, 0)); }
    void Choose(int id, int index) const
    {
        SendMessageA(Control(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // A combo box does not notify anyone when its selection is set by message, so the
        // notification is sent by hand. It goes to the box's own parent, which may be a task
        // dialog and not the page.
        SendMessageA(GetParent(Control(id)), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Control(id)));
    }
    LONGLONG Picker(int id) const
    {
        // The picker returns day and time together even if it shows only one of them, so tests can
        // compare whole moments such as kNow + 3600.
        SYSTEMTIME local = {};
        SendMessageA(Control(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&local));
        return CTime(local).GetTime();
    }
    void SetPicker(int id, LONGLONG moment) const
    {
        SYSTEMTIME local = {};
        CTime(moment).GetAsSystemTime(local);
        SendMessageA(Control(id), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&local));
    }
    // A click on a row: it becomes the one selected, as the list does it.
    void ClickRow(int row) const
    {
        // Index -1 addresses all rows: the old selection is cleared first, so that exactly one row
        // ends up selected. This changes the selection only and produces no click notification.
        ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
        ListView_SetItemState(List(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetSelectionMark(List(), row);
    }
    void KeyInList(WORD key) const
    {
        SendMessageA(List(), WM_KEYDOWN, key, 0);
        // The value sent with the key release sets the two top bits, as the system does for a key
        // that was down and is now going up.
        SendMessageA(List(), WM_KEYUP, key, 0xC0000000);
    }
    std::string Cell(int row, int column) const
    {
        char text[256] = "";
        ListView_GetItemText(List(), row, column, text, sizeof(text));
        return text;
    }
    int Rows() const { return ListView_GetItemCount(List()); }
    std::vector<std::string> Tabs() const { return TabLabels(Control(IDC_TASK_TABS)); }
    void ShowTab(int tab) const
    {
        HWND tabs = Control(IDC_TASK_TABS);
        TabCtrl_SetCurSel(tabs, tab);
        // Setting the current tab by message does not announce the change, so the page is told by
        // hand; without this it would keep showing the rows of the old tab.
        NMHDR header = {tabs, IDC_TASK_TABS, static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageA(Page(), WM_NOTIFY, IDC_TASK_TABS, reinterpret_cast<LPARAM>(&header));
    }
    // After an accepted OK the sheet's window can still exist while the script runs, so the window
    // test is not enough; a null current page is the sign that the sheet is done.
    bool Open() const { return IsWindow(sheet) && PropSheet_GetCurrentPageHwnd(sheet) != nullptr; }
};

class TaskPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seams are put back to their defaults before the recorders go in; the other way
        // round, the reset would wipe the recorders out.
        ResetSeams();
        ResetMainFrameLink();
        g_prompts.messageBox = &RecordMessage;
        // The framework's message box and the help seam are remembered here and put back by hand
        // in TearDown.
        m_savedFwMessageBox = g_fwMessageBox;
        g_fwMessageBox = &RecordMessage;
        g_clock.now = &FixedNow;
        g_keyboard.getKeyState = &ScriptedKeyState;
        m_savedHelp = g_help;
        g_help.htmlHelp = &RecordHelp;
        g_messages.clear();
        g_answer = IDYES;
        g_stateAtMessage = -1;
        g_ctrlHeld = false;
        g_helpContexts.clear();
        g_appState = StateActive;
        // The application object outlives the single tests, so the template is added by the first
        // one and found again by the rest.
        if (!g_app.GetFirstDocTemplatePosition())
            g_app.AddDocTemplate(new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
        POSITION pos = g_app.GetFirstDocTemplatePosition();
        m_template = g_app.GetNextDocTemplate(pos);

        // The order of opening decides the order of the tabs: "Letters" is tab 0 and "Work" is tab
        // 1, which the scripts count on.
        m_letters = Open("Letters");
        m_work = Open("Work");
        m_reply = Add(m_letters, "Reply", "rr");
        m_bare = Add(m_letters, "Bare", "");
        m_report = Add(m_work, "Report", "wr");
        m_hourly = AddTask(m_reply, "Hourly", RepeatHours, 2);
        m_idle = AddTask(m_bare, "Away", RepeatOnce, 1);
        // The helper leaves the kind as a new task has it, so the idle kind and its minutes are
        // set afterwards.
        m_idle->m_kind = TaskIdle;
        m_idle->m_idleMinutes = 5;
        m_weekly = AddTask(m_report, "Weekly", RepeatWeeks, 1);
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        // The items must go first: each document's index holds plain pointers to them, and the
        // index is reached through the document, which therefore has to be alive still.
        for (auto& item : m_items)
            item.document->m_itemIndex->RemoveItem(item.item.get());
        m_items.clear();
        for (COrbKeysDoc* document : m_documents) {
            // The template lists the document too, so it is taken out before it is deleted and no
            // dangling pointer stays behind for the next test.
            document->GetDocTemplate()->RemoveDocument(document);
            delete document;
        }
        m_documents.clear();
        g_help = m_savedHelp;
        g_fwMessageBox = m_savedFwMessageBox;
        ResetSeams();
    }

    COrbKeysDoc* Open(const char* title)
    {
        auto* document = new COrbKeysDoc;
        document->SetTitle(title);
        m_template->AddDocument(document);
        m_documents.push_back(document);
        return document;
    }

    CItem* Add(COrbKeysDoc* document, const char* name, const char* text)
    {
        auto item = std::make_unique<CItem>();
        item->m_name = name;
        item->SetTextShortcut(text);
        document->m_itemIndex->AddItem(text, item.get());
        m_items.push_back({document, std::move(item)});
        // The pointer handed out stays valid when the vector grows, because only the owning
        // pointers are moved and not the items themselves.
        return m_items.back().item.get();
    }

    static CScheduleItem* AddTask(CItem* item, const char* name, int repeatKind, int interval)
    {
        auto* task = new CScheduleItem;
        task->m_name = name;
        task->m_disabled = 0;
        task->m_repeatKind = repeatKind;
        task->m_interval = interval;
        task->m_startDate = task->m_startTime = CTime(kNow + kDay);
        task->m_endDate = task->m_endTime = CTime(kNow + 30 * kDay);
        // Deliberately not what a save would compute. For "Hourly" a save gives the start less two
        // hours, kNow + 79200, so finding kNow - kDay afterwards proves that nothing was written.
        task->m_lastRun = CTime(kNow - kDay);
        task->m_item = item;
        item->AddTask(task);
        return task;
    }

    // The sheet with `current` as its current task, `script` run once it is up.
    INT_PTR Run(const std::function<void(const TaskSheet&)>& script, CScheduleItem* current = nullptr,
                TaskWizardRunner wizard = nullptr)
    {
        // The hook refers to this call's locals, the script among them, and so must be removed
        // again before Run returns.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            // The hook is told of other events as well; the script may run only on this one, when
            // the controls exist.
            if (event != DialogTestEvent::Initialised)
                return;
            m_stateWhileShown = CurrentAppState();
            TaskSheet s{dialog.m_hWnd};
            script(s);
            // Without this a script that closes nothing would leave DoModal waiting forever. It
            // also means that IDCANCEL is the result when an OK in the script was refused.
            if (s.Open())
                s.ClickSheet(IDCANCEL);   // a script that left the sheet open
        });
        CMyPropertySheet sheet(nullptr, wizard);
        // The task has to be handed over before DoModal, since the page loads it while opening.
        sheet.GetTaskPage().SetCurrentTask(current);
        INT_PTR result = sheet.DoModal();
        SetDialogTestHook(nullptr);
        return result;
    }

    CDocTemplate* m_template = nullptr;
    COrbKeysDoc* m_letters = nullptr;
    COrbKeysDoc* m_work = nullptr;
    CItem* m_reply = nullptr;
    CItem* m_bare = nullptr;
    CItem* m_report = nullptr;
    CScheduleItem* m_hourly = nullptr;
    CScheduleItem* m_idle = nullptr;
    CScheduleItem* m_weekly = nullptr;
    int m_stateWhileShown = -1;
    HelpSeam m_savedHelp{};
    FwMessageBoxFunction m_savedFwMessageBox = nullptr;

private:
    // Keeps the document beside the item, so that TearDown knows which index the item must be
    // taken out of.
    struct OwnedItem {
        COrbKeysDoc* document;
        std::unique_ptr<CItem> item;
    };
    std::vector<OwnedItem> m_items;
    std::vector<COrbKeysDoc*> m_documents;
};

int RowOf(const TaskSheet& s, const char* taskName)
{
    // Column 1 holds the task's name, and only the rows of the tab on display are searched. A name
    // that is not there gives -1, which ClickRow would take to mean all rows, so scripts ask for
    // names that are shown.
    for (int row = 0; row < s.Rows(); ++row)
        if (s.Cell(row, 1) == taskName)
            return row;
    return -1;
}

TEST_F(TaskPageTest, OpensWithATabPerDocumentAndTheFirstDocumentsRowsAndNothingToEdit)
{
    std::vector<std::string> tabs, macros, secondTab;
    // Each flag starts as the opposite of what is expected, so the test fails if the script never
    // runs.
    bool disabledBox = true, nameEdit = true, anyDialog = true, wizardButton = true;
    std::vector<int> tabOrder;
    INT_PTR result = Run([&](const TaskSheet& s) {
        tabs = s.Tabs();
        // Tab from the wizard button, as a person moves down the page: the document tabs above
        // the list come first.
        HWND at = s.Control(IDC_TASK_SCHEDULE);
        for (int step = 0; step < 2; ++step) {
            at = GetNextDlgTabItem(s.Page(), at, FALSE);
            tabOrder.push_back(GetDlgCtrlID(at));
        }
        for (int row = 0; row < s.Rows(); ++row)
            macros.push_back(s.Cell(row, 0) + "/" + s.Cell(row, 1) + "/" + s.Cell(row, 2));
        disabledBox = s.Enabled(IDC_TASK_DISABLED);
        nameEdit = s.Enabled(IDC_TASK_NAME);
        anyDialog = s.Shown(IDC_TASK_INTERVAL) || s.Shown(IDC_TASK_IDLE_MINUTES);
        wizardButton = s.Enabled(IDC_TASK_SCHEDULE);
        s.ShowTab(1);
        for (int row = 0; row < s.Rows(); ++row)
            secondTab.push_back(s.Cell(row, 0) + "/" + s.Cell(row, 1));
        s.ClickSheet(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Letters", "Work"}));
    EXPECT_EQ(tabOrder, (std::vector<int>{IDC_TASK_TABS, IDC_TASK_LIST}));
    // Sorted before comparing, so the test does not depend on the order of the rows.
    std::sort(macros.begin(), macros.end());
    EXPECT_EQ(macros, (std::vector<std::string>{"Bare/Away/Once", "Reply/Hourly/Every 2 hour(s)"}));
    EXPECT_EQ(secondTab, (std::vector<std::string>{"Report/Weekly"}));
    EXPECT_FALSE(disabledBox);
    EXPECT_FALSE(nameEdit);
    EXPECT_FALSE(anyDialog);
    EXPECT_FALSE(wizardButton);   // no wizard given
    EXPECT_EQ(m_stateWhileShown, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    // Nothing was saved: no document holds a change.
    EXPECT_FALSE(m_letters->IsModified());
    EXPECT_FALSE(m_work->IsModified());
    // OK with no task loaded must not recompute a last run: the value is still the one AddTask
    // gave.
    EXPECT_EQ(m_hourly->m_lastRun.GetTime(), kNow - kDay);
}

TEST_F(TaskPageTest, AClickedRowIsLoadedAndOkWritesItWithItsFirstLastRun)
{
    std::string name, interval;
    int period = -1;
    bool timeShown = false, idleShown = true, kindTime = false;
    LONGLONG startTime = 0;
    INT_PTR result = Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Hourly"));
        name = s.Text(IDC_TASK_NAME);
        interval = s.Text(IDC_TASK_INTERVAL);
        period = s.Selection(IDC_TASK_PERIOD);
        timeShown = s.Shown(IDC_TASK_INTERVAL);
        idleShown = s.Shown(IDC_TASK_IDLE_MINUTES);
        kindTime = s.Checked(IDC_TASK_KIND_TIME);
        startTime = s.Picker(IDC_TASK_START_TIME);
        s.Type(IDC_TASK_NAME, "Every five");
        s.Type(IDC_TASK_INTERVAL, "5");
        s.Choose(IDC_TASK_PERIOD, RepeatMinutes);
        // The box is on for this task, so one click turns it off, and 0 is expected in the task.
        s.Click(IDC_TASK_RUN_INDEFINITELY);
        s.SetPicker(IDC_TASK_START_TIME, kNow + 3600);
        s.ClickSheet(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, "Hourly");
    EXPECT_EQ(interval, "2");
    EXPECT_EQ(period, RepeatHours);
    EXPECT_TRUE(timeShown);
    EXPECT_FALSE(idleShown);
    EXPECT_TRUE(kindTime);
    EXPECT_EQ(startTime, kNow + kDay);
    EXPECT_STREQ(m_hourly->m_name, "Every five");
    EXPECT_EQ(m_hourly->m_repeatKind, RepeatMinutes);
    EXPECT_EQ(m_hourly->m_interval, 5);
    EXPECT_EQ(m_hourly->m_runIndefinitely, 0);
    EXPECT_EQ(m_hourly->m_startTime.GetTime(), kNow + 3600);
    // The new last run is one interval before the new start: 10:30 less five minutes is 10:25.
    EXPECT_EQ(m_hourly->m_lastRun.GetTime(), kNow + 3600 - 300);
    EXPECT_TRUE(m_letters->IsModified());
    EXPECT_FALSE(m_work->IsModified());
}

TEST_F(TaskPageTest, AnIdleTaskShowsItsMinutesAndAKindChangeShowsTheOtherDialog)
{
    std::string minutes;
    bool idleShown = false, timeHidden = false, shutdownHidesBoth = false;
    Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Away"));
        minutes = s.Text(IDC_TASK_IDLE_MINUTES);
        idleShown = s.Shown(IDC_TASK_IDLE_MINUTES);
        timeHidden = !s.Shown(IDC_TASK_INTERVAL);
        // Shutdown has no settings in either dialog, so both the interval and the idle minutes
        // must disappear.
        s.Click(IDC_TASK_KIND_SHUTDOWN);
        shutdownHidesBoth = !s.Shown(IDC_TASK_INTERVAL) && !s.Shown(IDC_TASK_IDLE_MINUTES);
        // The idle dialog has to come back after the detour for its minutes to be edited and
        // stored.
        s.Click(IDC_TASK_KIND_IDLE);
        s.Type(IDC_TASK_IDLE_MINUTES, "12");
        s.ClickSheet(IDOK);
    });
    EXPECT_EQ(minutes, "5");
    EXPECT_TRUE(idleShown);
    EXPECT_TRUE(timeHidden);
    EXPECT_TRUE(shutdownHidesBoth);
    EXPECT_EQ(m_idle->m_kind, TaskIdle);
    EXPECT_EQ(m_idle->m_idleMinutes, 12);
}

TEST_F(TaskPageTest, DisabledMakesTheTaskControlsUnusableAndIsStored)
{
    bool nameBefore = false, nameAfter = true, intervalAfter = true, radioAfter = true, boxAfter = false;
    Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Hourly"));
        nameBefore = s.Enabled(IDC_TASK_NAME);
        s.Click(IDC_TASK_DISABLED);
        nameAfter = s.Enabled(IDC_TASK_NAME);
        intervalAfter = s.Enabled(IDC_TASK_INTERVAL);
        radioAfter = s.Enabled(IDC_TASK_KIND_IDLE);
        // The box itself has to stay usable, or a disabled task could not be enabled again.
        boxAfter = s.Enabled(IDC_TASK_DISABLED);
        s.ClickSheet(IDOK);
    });
    EXPECT_TRUE(nameBefore);
    EXPECT_FALSE(nameAfter);
    EXPECT_FALSE(intervalAfter);
    EXPECT_FALSE(radioAfter);
    EXPECT_TRUE(boxAfter);
    EXPECT_EQ(m_hourly->m_disabled, 1);
}

TEST_F(TaskPageTest, ARefusedValueKeepsTheSheetOpenAndTheTaskAsItWas)
{
    struct Case {
        const char* taskName;
        int id;
        const char* typed;
        const char* message;
    };
    // The two interval cases fail at different checks: "0" is a number but too small, while an
    // empty field is no number at all, and each has its own message.
    const Case cases[] = {
        {"Hourly", IDC_TASK_INTERVAL, "0", "Please enter an interval of at least 1."},
        {"Hourly", IDC_TASK_INTERVAL, "", "Please enter an integer."},
        {"Away", IDC_TASK_IDLE_MINUTES, "0", "Please enter an idle time of at least 1 minute."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The sheet is run once for each case within this one test, so the messages of the case
        // before must be dropped.
        g_messages.clear();
        bool stillOpen = false;
        INT_PTR result = Run([&](const TaskSheet& s) {
            s.ClickRow(RowOf(s, c.taskName));
            // A valid edit is typed next to the refused one. The checks after the loop then show
            // that a refusal stores nothing at all, not even the good name.
            s.Type(IDC_TASK_NAME, "Renamed");
            s.Type(c.id, c.typed);
            s.ClickSheet(IDOK);
            // Read within the script, before Run closes the sheet by Cancel; that closing is also
            // why IDCANCEL is the expected result.
            stillOpen = s.Open();
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
    }
    EXPECT_STREQ(m_hourly->m_name, "Hourly");
    EXPECT_EQ(m_hourly->m_interval, 2);
    EXPECT_STREQ(m_idle->m_name, "Away");
    EXPECT_EQ(m_idle->m_idleMinutes, 5);
    EXPECT_FALSE(m_letters->IsModified());
}

TEST_F(TaskPageTest, DeleteAsksAndRemovesTheTaskFromItsItemAndOkThenChangesNothing)
{
    int rowsAfterNo = -1, rowsAfterYes = -1;
    INT_PTR result = Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Hourly"));
        // The answer is switched between two presses of the same key, so the first press must
        // leave both rows in place and the second must remove one.
        g_answer = IDNO;
        s.KeyInList(VK_DELETE);
        rowsAfterNo = s.Rows();
        g_answer = IDYES;
        s.KeyInList(VK_DELETE);
        rowsAfterYes = s.Rows();
        // No task is current after the delete, so this name has nowhere to go: OK must succeed
        // without writing it into the remaining task, "Away".
        s.Type(IDC_TASK_NAME, "Ghost");
        s.ClickSheet(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_messages, (std::vector<std::string>(2, "Are you sure you want to DELETE this item scheduling ?")));
    EXPECT_EQ(rowsAfterNo, 2);
    EXPECT_EQ(rowsAfterYes, 1);
    EXPECT_EQ(m_reply->m_taskCount, 0);
    EXPECT_EQ(m_bare->m_taskCount, 1);
    EXPECT_STREQ(m_idle->m_name, "Away");
    EXPECT_TRUE(m_letters->IsModified());
    // The sheet was still open: nothing may fire behind it.
    EXPECT_EQ(g_stateAtMessage, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
}

TEST_F(TaskPageTest, AnEditInTheDialogOfTheOtherKindIsKeptAndARefusedHiddenValueAsksNothing)
{
    Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Away"));
        // Typed while the idle dialog is showing, then left behind as the kind changes. Both
        // dialogs' values are expected in the task, though only the time dialog is visible at OK.
        s.Type(IDC_TASK_IDLE_MINUTES, "12");
        s.Click(IDC_TASK_KIND_TIME);
        s.Type(IDC_TASK_INTERVAL, "3");
        s.Choose(IDC_TASK_PERIOD, RepeatDays);
        s.ClickSheet(IDOK);
    });
    EXPECT_EQ(m_idle->m_kind, TaskTimeSchedule);
    EXPECT_EQ(m_idle->m_idleMinutes, 12) << "the minutes typed before the kind changed";
    EXPECT_EQ(m_idle->m_interval, 3);
    EXPECT_EQ(m_idle->m_repeatKind, RepeatDays);

    // An interval the time dialog would refuse, left behind when the kind became Idle: out of
    // sight, it is not asked about, and the task keeps its own.
    Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Hourly"));
        s.Type(IDC_TASK_INTERVAL, "0");
        s.Click(IDC_TASK_KIND_IDLE);
        s.Type(IDC_TASK_IDLE_MINUTES, "7");
        s.ClickSheet(IDOK);
    });
    // Nothing clears the list between the two runs, so this covers both of them.
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(m_hourly->m_kind, TaskIdle);
    EXPECT_EQ(m_hourly->m_idleMinutes, 7);
    // The refused "0" was not taken over either: the task still has the interval it was set up
    // with.
    EXPECT_EQ(m_hourly->m_interval, 2);
}

TEST_F(TaskPageTest, ALoadedTaskOffersApplyUntilASelectionAndADeleteLeavesStateOne)
{
    bool applyWithOpenersTask = false, applyAfterSelection = true, applyAfterClick = false;
    int stateAfterDelete = -1;
    bool openAfterDelete = false;
    Run([&](const TaskSheet& s) {
        // The Apply button belongs to the sheet and not to the page, so it is looked up there
        // directly.
        HWND apply = GetDlgItem(s.sheet, kApplyButton);
        applyWithOpenersTask = IsWindowEnabled(apply) != FALSE;
        s.ClickRow(RowOf(s, "Away"));
        applyAfterSelection = IsWindowEnabled(apply) != FALSE;
        // ClickRow changes only the selection, so the click notification a mouse would cause is
        // built here. The two differ for Apply: the selection leaves it greyed, the click enables
        // it.
        NMITEMACTIVATE click = {};
        click.hdr = {s.List(), IDC_TASK_LIST, static_cast<UINT>(NM_CLICK)};
        click.iItem = RowOf(s, "Away");
        SendMessageA(s.Page(), WM_NOTIFY, IDC_TASK_LIST, reinterpret_cast<LPARAM>(&click));
        applyAfterClick = IsWindowEnabled(apply) != FALSE;
        s.KeyInList(VK_DELETE);
        // Read while the sheet is still up, because closing the sheet sets the state as well and
        // would hide what the delete left.
        stateAfterDelete = CurrentAppState();
        openAfterDelete = s.Open();
        s.ClickSheet(IDCANCEL);
    }, m_hourly);
    EXPECT_TRUE(applyWithOpenersTask);
    EXPECT_FALSE(applyAfterSelection);
    EXPECT_TRUE(applyAfterClick) << "a click loads the task again, which the sheet may save";
    EXPECT_TRUE(openAfterDelete);
    EXPECT_EQ(stateAfterDelete, StateActive) << "the state is not stacked";
    EXPECT_EQ(g_stateAtMessage, StateDialog);
    // Cancel does not bring the task back: a confirmed delete takes effect at once.
    EXPECT_EQ(m_bare->m_taskCount, 0);
}

TEST_F(TaskPageTest, ApplyWritesAndKeepsTheRowSelectedAndAKeyInTheListLosesNoEdit)
{
    std::string nameAfterApply, rowName;
    bool selectedAfterApply = false;
    Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Hourly"));
        s.Type(IDC_TASK_NAME, "First");
        s.ClickSheet(kApplyButton);
        // Found by the new name, so the row itself must have been rewritten by Apply; the row
        // number from before is not relied on.
        const int row = RowOf(s, "First");
        selectedAfterApply = row >= 0 && (ListView_GetItemState(s.List(), row, LVIS_SELECTED) & LVIS_SELECTED);
        nameAfterApply = s.Text(IDC_TASK_NAME);
        // Any key but Delete must leave the loaded task in place: the name typed after it still
        // has to reach that task at OK.
        s.KeyInList('X');
        s.Type(IDC_TASK_NAME, "Second");
        s.ClickSheet(IDOK);
    });
    EXPECT_TRUE(selectedAfterApply);
    EXPECT_EQ(nameAfterApply, "First");
    EXPECT_STREQ(m_hourly->m_name, "Second");
}

TEST_F(TaskPageTest, ATaskOfAnotherDocumentMarksItsOwnDocumentModified)
{
    Run([&](const TaskSheet& s) {
        // The task lives in the second document, so its tab must be shown first; it is the only
        // task there and therefore row 0.
        s.ShowTab(1);
        s.ClickRow(0);
        s.Type(IDC_TASK_NAME, "Monday");
        s.ClickSheet(IDOK);
    });
    EXPECT_STREQ(m_weekly->m_name, "Monday");
    EXPECT_TRUE(m_work->IsModified());
    EXPECT_FALSE(m_letters->IsModified());
}

TEST_F(TaskPageTest, ATaskGivenBeforeOpeningIsLoadedAtOnce)
{
    std::string name;
    bool boxEnabled = false;
    Run([&](const TaskSheet& s) {
        name = s.Text(IDC_TASK_NAME);
        boxEnabled = s.Enabled(IDC_TASK_DISABLED);
        s.ClickSheet(IDOK);
    }, m_weekly);
    EXPECT_EQ(name, "Weekly");
    EXPECT_TRUE(boxEnabled);
    // OK saves the loaded task even though nothing was edited: one week before its start a day
    // ahead is six days before now, May 8 at 9:30.
    EXPECT_EQ(m_weekly->m_lastRun.GetTime(), kNow + kDay - 7 * kDay);
}

TEST_F(TaskPageTest, CurrentTimeWithCtrlPutsTheStartOneMoreMinuteAheadAtEachPress)
{
    std::vector<LONGLONG> starts;
    LONGLONG startDate = 0;
    Run([&](const TaskSheet& s) {
        s.ClickRow(RowOf(s, "Hourly"));
        // The clock never moves in these tests, so the growing distance of one, two and three
        // minutes must come from the page counting the presses.
        g_ctrlHeld = true;
        for (int press = 0; press < 3; ++press) {
            s.Click(IDC_TASK_CURRENT_TIME);
            starts.push_back(s.Picker(IDC_TASK_START_TIME));
        }
        g_ctrlHeld = false;
        // Without Ctrl the start is exactly now again, with none of the minutes added before.
        s.Click(IDC_TASK_CURRENT_TIME);
        starts.push_back(s.Picker(IDC_TASK_START_TIME));
        startDate = s.Picker(IDC_TASK_START_DATE);
        s.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(starts, (std::vector<LONGLONG>{kNow + 60, kNow + 120, kNow + 180, kNow}));
    // The date picker follows too: the task started on the 15th, and the button brings it to the
    // 14th.
    EXPECT_EQ(CTime(startDate).GetDay(), CTime(kNow).GetDay());
    EXPECT_EQ(m_hourly->m_startTime.GetTime(), kNow + kDay);   // cancelled
}

// The runner takes no arguments, so the test leaves here the task it is to hand back.
CScheduleItem* g_wizardTask = nullptr;
CScheduleItem* WizardAddingToReport()
{
    return g_wizardTask;
}

TEST_F(TaskPageTest, ScheduleATaskLoadsTheWizardsNewTaskAndMarksItsDocument)
{
    // Already in its item when the runner returns it, so the page only has to load the task and
    // not add it.
    g_wizardTask = AddTask(m_report, "From wizard", RepeatDays, 1);
    std::string name;
    int rows = -1;
    INT_PTR result = Run([&](const TaskSheet& s) {
        s.Click(IDC_TASK_SCHEDULE);
        name = s.Text(IDC_TASK_NAME);
        // The new task belongs to the second document, yet the first tab stays in front with its
        // two rows, "Hourly" and "Away".
        rows = s.Rows();   // the first tab's rows
        s.ClickSheet(IDCANCEL);
    }, nullptr, &WizardAddingToReport);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(name, "From wizard");
    EXPECT_EQ(rows, 2);
    // The document counts as changed although the sheet was cancelled, since the wizard's task is
    // in it either way.
    EXPECT_TRUE(m_work->IsModified());
}

TEST_F(TaskPageTest, HelpOpensTheSheetsTopic)
{
    Run([&](const TaskSheet& s) {
        // Only the size is filled in and no control is named, so the request is for the sheet as a
        // whole, and it is sent to the sheet's window and not to the page.
        HELPINFO info = {sizeof(info)};
        SendMessageA(s.sheet, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        s.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(g_helpContexts, std::vector<DWORD_PTR>{IDH_TASK_PROPERTIES});
}

} // namespace
