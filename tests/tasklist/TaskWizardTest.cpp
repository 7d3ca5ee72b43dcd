// The task schedule wizard driven through its real pages: started from the item list at naming the
// task, started at the item choice, the buttons of each kind, the refused and accepted start, the
// task moving with the item chosen again, and what a cancelled wizard leaves.
#include "TaskListFixture.h"
#include "dialogs/tasklist/WizTaskScheduleSheet.h"
#include "fw/FrameworkIds.h"
#include "tests/support/WizardDriving.h"
#include "platform/HelpSeam.h"

namespace {

// Drives the wizard's sheet through window messages, as a user would, and checks the tasks it
// leaves in the items. Each test hands RunDialogScenario a script that clicks, types and copies
// what it sees into locals; the checks follow once the sheet has closed, when its windows can no
// longer be asked. The helpers look up the current page at each call, so a script can go on using
// them after Next or Back. Time stands still at the fixture's 10:00:00, which makes the refused
// and accepted starts exact, and help requests are collected in a global list.
bool Usable(HWND sheet, int id)
{
    HWND button = GetDlgItem(sheet, id);
    // Next and Finish take each other's place in a wizard, so a button may exist and still be
    // hidden or greyed; all three conditions are needed.
    return button && IsWindowVisible(button) && IsWindowEnabled(button);
}

std::string Text(HWND sheet, int id)
{
    // Starts empty, so a control that is not on the current page reads as "".
    char text[256] = "";
    GetDlgItemTextA(Page(sheet), id, text, sizeof(text));
    return text;
}

void Type(HWND sheet, int id, const char* text)
{
    HWND edit = GetDlgItem(Page(sheet), id);
    // Selects the whole text first, so that the replacement overwrites the old value instead of
    // being inserted into it.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

// A picker set as a person sets it: the control tells its page.
void SetPicker(HWND sheet, int id, const CTime& value)
{
    SYSTEMTIME local = {};
    // The picker works in local time, the same as the CTime values built from year, month and day
    // in the tests.
    value.GetAsSystemTime(local);
    SendMessageA(GetDlgItem(Page(sheet), id), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&local));
}

std::vector<UINT> g_helpContexts;

class TaskWizardTest : public TaskListTest {
protected:
    void SetUp() override
    {
        TaskListTest::SetUp();
        g_helpContexts.clear();
        // Takes the place of the help viewer: the topic number arrives in the last argument, and a
        // null window is returned because none was opened.
        g_help.htmlHelp = [](HWND, const char*, UINT, DWORD_PTR data) -> HWND {
            g_helpContexts.push_back(static_cast<UINT>(data));
            return nullptr;
        };
    }
};

TEST_F(TaskWizardTest, FromTheItemListItStartsAtNamingAndAnIdleTaskFinishesThere)
{
    COrbKeysDoc* document = Open("One");
    CItem* item = Add(document, "Backup", "bk");

    CWizTaskScheduleSheet sheet;
    // With the item given beforehand the wizard opens at page index 1, past the item choice, and
    // takes the item's name as the task's first name.
    sheet.PresetItem(item);
    int startedOn = -1;
    std::string name, macroName;
    bool timeGoesOn = false, idleFinishes = false;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        startedOn = sheet.GetActiveIndex();
        name = Text(hwnd, IDC_TASK_NAME);
        macroName = Text(hwnd, IDC_TASK_WIZ_MACRO_NAME);
        // Read before any kind is clicked, so it also shows that a new task begins as a time
        // schedule: that kind offers Next and no Finish.
        timeGoesOn = Usable(hwnd, kBackButton) && Usable(hwnd, kNextButton) && !Usable(hwnd, kFinishButton);
        Click(Page(hwnd), IDC_TASK_KIND_IDLE);
        idleFinishes = Usable(hwnd, kBackButton) && Usable(hwnd, kFinishButton) && !Usable(hwnd, kNextButton);
        Type(hwnd, IDC_TASK_NAME, "Away");
        Click(hwnd, kFinishButton);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_EQ(startedOn, 1);
    EXPECT_EQ(name, "Backup");
    EXPECT_EQ(macroName, "Backup");
    EXPECT_TRUE(timeGoesOn);
    EXPECT_TRUE(idleFinishes);
    // The wizard runs in its opener's state.
    EXPECT_EQ(CurrentAppState(), StateActive);
    // Stops the test here if the count is wrong, because the next line indexes the vector.
    ASSERT_EQ(item->m_tasks.size(), 1u);
    CScheduleItem* task = item->m_tasks[0];
    EXPECT_EQ(sheet.m_state.newTask, task);
    EXPECT_STREQ(task->m_name, "Away");
    EXPECT_EQ(task->m_kind, TaskIdle);
    EXPECT_EQ(task->m_disabled, 0);
    EXPECT_EQ(task->m_item, item);
}

TEST_F(TaskWizardTest, AnItemChosenOnTheFirstPageGetsATimeScheduleThatStartsNoEarlierThanNow)
{
    COrbKeysDoc* one = Open("One");
    COrbKeysDoc* two = Open("Two");
    Add(one, "Zulu", "zz");
    CItem* bare = Add(one, "Bare", "");
    // The added argument keeps this item out of the expected rows, which hold only "Bare" and
    // "Zulu" for this document.
    Add(one, "Pattern", "pp", 1);
    Add(two, "Mail", "ml");

    CWizTaskScheduleSheet sheet;
    std::vector<std::string> rows, secondTab;
    std::string nameAfterNext;
    int stayedOn = -1, refusedOn = -1;
    bool firstNextOnly = false, lastBackFinish = false;
    int disabledAfterRefusal = -1;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        HWND list = GetDlgItem(Page(hwnd), IDC_TASK_WIZ_LIST);
        rows = Column(list, 0);
        firstNextOnly = Usable(hwnd, kNextButton) && !Usable(hwnd, kBackButton);
        // Both tabs fill the same list window, so `list` stays valid; the first tab is chosen
        // again so that the later selection falls on an item of "One".
        ClickTab(GetDlgItem(Page(hwnd), IDC_TASK_WIZ_TABS), 1);
        secondTab = Column(list, 0);
        ClickTab(GetDlgItem(Page(hwnd), IDC_TASK_WIZ_TABS), 0);
        Click(hwnd, kNextButton);   // nothing selected: it stays
        stayedOn = sheet.GetActiveIndex();
        SelectOnly(list, 0);        // "Bare", sorted first
        Click(hwnd, kNextButton);
        nameAfterNext = Text(hwnd, IDC_TASK_NAME);
        Click(hwnd, kNextButton);   // a time schedule
        lastBackFinish = Usable(hwnd, kBackButton) && Usable(hwnd, kFinishButton);
        // Built by hand as F1 would send it for the interval field. It goes to the page, and the
        // answer must be that page's own topic, 79, the one for page index 2.
        HELPINFO f1 = {};
        f1.cbSize = sizeof(f1);
        f1.iContextType = HELPINFO_WINDOW;
        f1.hItemHandle = GetDlgItem(Page(hwnd), IDC_TASK_INTERVAL);
        SendMessageA(Page(hwnd), WM_HELP, 0, reinterpret_cast<LPARAM>(&f1));
        const CTime today(2026, 3, 10, 0, 0, 0);
        SetPicker(hwnd, IDC_TASK_START_DATE, today);
        // One second before the fixed now, the closest start that is still refused; setting it to
        // 10:00:00 further down is enough to be accepted.
        SetPicker(hwnd, IDC_TASK_START_TIME, CTime(2026, 3, 10, 9, 59, 59));
        Type(hwnd, IDC_TASK_INTERVAL, "2");
        // This message sends the page no change notification, so the expected RepeatYears shows
        // that the page reads the box itself by the time of Finish.
        SendMessageA(GetDlgItem(Page(hwnd), IDC_TASK_PERIOD), CB_SETCURSEL, RepeatYears, 0);
        Click(hwnd, kFinishButton);
        refusedOn = sheet.GetActiveIndex();
        // A missing task gives -1, which cannot be mistaken for either enabled (0) or disabled
        // (1).
        disabledAfterRefusal = sheet.m_state.newTask ? sheet.m_state.newTask->m_disabled : -1;
        SetPicker(hwnd, IDC_TASK_START_TIME, CTime(2026, 3, 10, 10, 0, 0));
        Click(hwnd, kFinishButton);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_EQ(rows, (std::vector<std::string>{"Bare", "Zulu"}));
    EXPECT_EQ(secondTab, (std::vector<std::string>{"Mail"}));
    EXPECT_TRUE(firstNextOnly);
    EXPECT_EQ(stayedOn, 0);
    EXPECT_EQ(nameAfterNext, "Bare");
    EXPECT_TRUE(lastBackFinish);
    EXPECT_EQ(g_helpContexts, std::vector<UINT>{79});
    EXPECT_EQ(refusedOn, 2);
    // Exactly one message: the refusal. Neither Next without a selection nor the accepted Finish
    // may show another.
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].text, "The task you have scheduled must be set to a future time.");
    // A refused start leaves the task as Next made it.
    EXPECT_EQ(disabledAfterRefusal, 1);

    ASSERT_EQ(bare->m_tasks.size(), 1u);
    const CScheduleItem* task = bare->m_tasks[0];
    EXPECT_STREQ(task->m_name, "Bare");
    EXPECT_EQ(task->m_kind, TaskTimeSchedule);
    EXPECT_EQ(task->m_disabled, 0);
    EXPECT_EQ(task->m_repeatKind, RepeatYears);
    EXPECT_EQ(task->m_interval, 2);
    EXPECT_EQ(task->m_startTime.GetTime(), CTime(2026, 3, 10, 10, 0, 0).GetTime());
    // Two years are counted as 730 days, which puts the last run on 2024-03-10.
    EXPECT_EQ(task->m_lastRun.GetTime(), CTime(2026, 3, 10, 10, 0, 0).GetTime() - 2 * 365 * 86400LL);
    // A day ahead, running indefinitely, as the page starts.
    EXPECT_EQ(task->m_runIndefinitely, 1);
    EXPECT_EQ(task->m_endDate.GetTime(), g_testNow + 86400);
}

TEST_F(TaskWizardTest, TheTaskGoesWithTheItemChosenLastAndCancelLeavesItDisabled)
{
    COrbKeysDoc* one = Open("One");
    CItem* alpha = Add(one, "Alpha", "aa");
    CItem* beta = Add(one, "Beta", "bb");

    CWizTaskScheduleSheet sheet;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        SelectOnly(GetDlgItem(Page(hwnd), IDC_TASK_WIZ_LIST), 0);
        Click(hwnd, kNextButton);
        Type(hwnd, IDC_TASK_NAME, "Later");
        Click(hwnd, kNextButton);   // the task is made, in Alpha
        // Twice Back leads from the schedule page over the naming page to the item choice, with
        // the task already sitting in Alpha.
        Click(hwnd, kBackButton);
        Click(hwnd, kBackButton);
        SelectOnly(GetDlgItem(Page(hwnd), IDC_TASK_WIZ_LIST), 1);
        // Leaving the item choice again is what moves the task: Alpha's list must be empty
        // afterwards although the wizard is then cancelled at the naming page.
        Click(hwnd, kNextButton);
        Click(hwnd, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(alpha->m_tasks.empty());
    ASSERT_EQ(beta->m_tasks.size(), 1u);
    EXPECT_EQ(beta->m_tasks[0]->m_item, beta);
    // The name typed while Alpha was chosen survives the move, so the task was carried over and
    // not replaced.
    EXPECT_STREQ(beta->m_tasks[0]->m_name, "Later");
    EXPECT_EQ(beta->m_tasks[0]->m_disabled, 1);
}

} // namespace
