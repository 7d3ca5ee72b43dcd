// The scheduled tasks list driven through its real window: its tabs and rows, sorting by a
// header, Delete and Properties with the application state they run in, and the layout that
// follows the dialog's size.
#include "TaskListFixture.h"
#include "dialogs/tasklist/ScheduledTasksDlg.h"
#include "dialogs/tasks/TaskRows.h"

#include <algorithm>

namespace {

class TaskListApp : public CWinApp {
public:
    TaskListApp() : CWinApp("Task list tests") {}
} g_app;

HWND List(CWnd& dialog)
{
    return dialog.GetDlgItemHandle(IDC_SCHEDULED_TASKS_LIST);
}

// The header's image on each column: -1 where none is shown.
std::vector<int> HeaderImages(HWND list)
{
    std::vector<int> images;
    HWND header = ListView_GetHeader(list);
    for (int index = 0; index < Header_GetItemCount(header); ++index) {
        HDITEMA item = {};
        // The format is asked for along with the image because iImage counts only when HDF_IMAGE
        // is set. Without that test a column with no image would read as 0, which is the index of
        // a real image.
        item.mask = HDI_FORMAT | HDI_IMAGE;
        Header_GetItem(header, index, &item);
        images.push_back(item.fmt & HDF_IMAGE ? item.iImage : -1);
    }
    return images;
}

// Sends the dialog the notification that the list sends for a click, so no mouse position is
// needed. SendMessageA returns after the dialog has handled it, and the rows can be read at once.
void ClickHeader(HWND dialog, HWND list, int column)
{
    NMLISTVIEW click = {};
    click.hdr = {list, IDC_SCHEDULED_TASKS_LIST, static_cast<UINT>(LVN_COLUMNCLICK)};
    // A column click belongs to no row; the column travels in iSubItem.
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageA(dialog, WM_NOTIFY, IDC_SCHEDULED_TASKS_LIST, reinterpret_cast<LPARAM>(&click));
}

// Passes a bare NMHDR, so it suits only codes whose handler reads nothing beyond that header.
void Notify(HWND dialog, HWND list, UINT code)
{
    NMHDR header = {list, IDC_SCHEDULED_TASKS_LIST, code};
    SendMessageA(dialog, WM_NOTIFY, IDC_SCHEDULED_TASKS_LIST, reinterpret_cast<LPARAM>(&header));
}

// The key notification names no row, so what gets deleted depends on the list's selection, which a
// test has to set first.
void PressDelete(HWND dialog, HWND list)
{
    NMLVKEYDOWN key = {};
    key.hdr = {list, IDC_SCHEDULED_TASKS_LIST, static_cast<UINT>(LVN_KEYDOWN)};
    key.wVKey = VK_DELETE;
    SendMessageA(dialog, WM_NOTIFY, IDC_SCHEDULED_TASKS_LIST, reinterpret_cast<LPARAM>(&key));
}

RECT ChildRect(HWND dialog, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    // Turns screen coordinates into the dialog's own, so that rectangles taken before and after a
    // resize can be compared. The 2 counts points: the RECT is converted as its two corners.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The task properties sheet as the list opens it: it records the task and the state, and does what
// the test tells it.
struct SheetDouble {
    // Static, because Open is handed to the dialog as a function without an object. They outlive a
    // test, so the fixture clears them.
    static inline std::vector<CScheduleItem*> opened;
    static inline std::vector<int> states;
    static inline std::function<INT_PTR(CScheduleItem*)> act;
    static INT_PTR Open(CScheduleItem* task)
    {
        opened.push_back(task);
        // Read while the sheet counts as open; after the return the dialog may have put the old
        // state back.
        states.push_back(CurrentAppState());
        return act ? act(task) : IDCANCEL;
    }
};

class ScheduledTasksDlgTest : public TaskListTest {
protected:
    void SetUp() override
    {
        TaskListTest::SetUp();
        SheetDouble::opened.clear();
        SheetDouble::states.clear();
        // An earlier test's function may hold a pointer to an item that no longer exists.
        SheetDouble::act = nullptr;
    }
};

TEST_F(ScheduledTasksDlgTest, EachDocumentHasATabAndItsTasksTheirRows)
{
    COrbKeysDoc* one = Open("One");
    COrbKeysDoc* two = Open("Two");
    CItem* backup = Add(one, "Backup", "bk");
    CItem* bare = Add(one, "Bare", "");
    AddTask(backup, "Nightly", RepeatDays);
    AddTask(backup, "Hourly", RepeatHours);
    AddTask(bare, "Quiet", RepeatMinutes);
    AddTask(Add(two, "Mail", "ml"), "Morning", RepeatDays);
    // A document without tasks, whose title is longer than a tab can show.
    Open(std::string(300, 'x').c_str());

    CScheduledTasksDlg dialog(nullptr, SheetDouble::Open);
    std::vector<std::string> tabs, headers, firstTab, secondTab, lastTab;
    std::vector<std::vector<std::string>> firstRows;
    std::vector<int> images;
    int state = -1;
    // The function works on the open dialog and only collects values; the checks follow once it
    // has closed. A failing ASSERT in here would skip the Click that ends the dialog.
    INT_PTR result = RunDialog<CScheduledTasksDlg>(dialog, [&](CScheduledTasksDlg& d) {
        HWND list = List(d);
        state = CurrentAppState();
        tabs = TabLabels(d.GetDlgItemHandle(IDC_SCHEDULED_TASKS_TABS));
        headers = ColumnHeaders(list, kTaskColumns);
        // The first tab's rows have to be read before another tab is clicked, because one list
        // serves all the documents.
        for (int row = 0; row < ListView_GetItemCount(list); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < kTaskColumns; ++column)
                cells.push_back(Cell(list, row, column));
            firstRows.push_back(cells);
        }
        images = HeaderImages(list);
        ClickTab(d.GetDlgItemHandle(IDC_SCHEDULED_TASKS_TABS), 1);
        secondTab = Column(list, 1);
        ClickTab(d.GetDlgItemHandle(IDC_SCHEDULED_TASKS_TABS), 2);
        lastTab = Column(list, 1);
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The list keeps the state: shortcuts and tasks go on firing while it is open.
    EXPECT_EQ(state, StateActive);
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0], "One");
    EXPECT_EQ(tabs[1], "Two");
    // The 300 characters of the title are cut to 259.
    EXPECT_EQ(tabs[2], std::string(259, 'x'));
    EXPECT_EQ(headers, (std::vector<std::string>{"Macro Name", "Task Name", "Schedule", "Next Run Time",
                                                 "Last Run Time", "Status", "Last Result"}));
    // The rows of the task page's computation, in its order (the item without a text shortcut too).
    std::vector<std::vector<std::string>> expected;
    // The expected cells come from the same computation at the same test time, so this checks that
    // the list shows them unchanged and in order, not what the texts say.
    for (const TaskRow& row : ComputeTaskRows(*one, g_testNow))
        expected.push_back(std::vector<std::string>(row.cells.begin(), row.cells.end()));
    EXPECT_EQ(firstRows, expected);
    // Guards against two empty lists passing as equal.
    EXPECT_EQ(firstRows.size(), 3u);
    // Before any click the first column already carries image 1; a click on another header takes
    // it away, as the sorting test shows.
    EXPECT_EQ(images, (std::vector<int>{1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(secondTab, (std::vector<std::string>{"Morning"}));
    EXPECT_TRUE(lastTab.empty());
    EXPECT_TRUE(SheetDouble::opened.empty());
}

TEST_F(ScheduledTasksDlgTest, AHeaderClickSortsByItsTextsAndASecondReversesThem)
{
    COrbKeysDoc* one = Open("One");
    CItem* item = Add(one, "Backup", "bk");
    // The tasks are added in an order that matches neither their times nor their names, so each
    // sort has to move rows. The last argument sets the next run: the smallest, one hour, belongs
    // to c-task, which runs first at 11:00.
    AddTask(item, "b-task", RepeatHours, 2 * 3600);
    AddTask(item, "a-task", RepeatHours, 3 * 3600);
    AddTask(item, "c-task", RepeatHours, 1 * 3600);
    AddTask(item, "B-task", RepeatHours, 4 * 3600);

    CScheduledTasksDlg dialog(nullptr, SheetDouble::Open);
    std::vector<std::string> byNext, byNextDown, byName, refilled;
    std::vector<int> nextImages, nextDownImages, nameImages;
    RunDialog<CScheduledTasksDlg>(dialog, [&](CScheduledTasksDlg& d) {
        HWND list = List(d);
        ClickHeader(d.m_hWnd, list, 3);
        byNext = Column(list, 1);
        nextImages = HeaderImages(list);
        // A second click on the same header reverses the order, and its image goes from 1 to 0.
        ClickHeader(d.m_hWnd, list, 3);
        byNextDown = Column(list, 1);
        nextDownImages = HeaderImages(list);
        // Another header starts in ascending order again, although the last sort was descending.
        ClickHeader(d.m_hWnd, list, 1);
        byName = Column(list, 1);
        nameImages = HeaderImages(list);
        // A new filling brings the computation's order back.
        d.FillList(one);
        refilled = Column(list, 1);
        Click(d, IDCANCEL);
    });
    // The next runs are 11:00, 12:00, 13:00 and 14:00 today: their texts sort in time order.
    EXPECT_EQ(byNext, (std::vector<std::string>{"c-task", "b-task", "a-task", "B-task"}));
    EXPECT_EQ(nextImages, (std::vector<int>{-1, -1, -1, 1, -1, -1, -1}));
    EXPECT_EQ(byNextDown, (std::vector<std::string>{"B-task", "a-task", "b-task", "c-task"}));
    EXPECT_EQ(nextDownImages, (std::vector<int>{-1, -1, -1, 0, -1, -1, -1}));
    // Byte for byte, with letter case: capitals first.
    EXPECT_EQ(byName, (std::vector<std::string>{"B-task", "a-task", "b-task", "c-task"}));
    EXPECT_EQ(nameImages, (std::vector<int>{-1, 1, -1, -1, -1, -1, -1}));
    // This is the order in which the tasks were added.
    EXPECT_EQ(refilled, (std::vector<std::string>{"b-task", "a-task", "c-task", "B-task"}));
}

TEST_F(ScheduledTasksDlgTest, DeleteAsksInStateThreeAndYesRemovesTheTaskFromItsItem)
{
    // Opened first so that the task's document is not the one on the first tab; a deletion that
    // marked the wrong document as changed would then be noticed.
    Open("Active");
    COrbKeysDoc* shown = Open("Shown");
    CItem* item = Add(shown, "Backup", "bk");
    AddTask(item, "first");
    CScheduleItem* second = AddTask(item, "second");
    AddTask(item, "third");
    // The tab of the second document shows the task's document.
    CScheduledTasksDlg dialog(nullptr, SheetDouble::Open);
    std::vector<std::string> afterNo, afterYes, afterNoSelection;
    RunDialog<CScheduledTasksDlg>(dialog, [&](CScheduledTasksDlg& d) {
        HWND list = List(d);
        ClickTab(d.GetDlgItemHandle(IDC_SCHEDULED_TASKS_TABS), 1);
        // The middle row, so that a deletion one row off would show on either side.
        SelectOnly(list, 1);
        // The answer must be set before the key is sent, because the question is asked and
        // answered inside PressDelete.
        g_messageAnswer = IDNO;
        PressDelete(d.m_hWnd, list);
        afterNo = Column(list, 1);
        g_messageAnswer = IDYES;
        PressDelete(d.m_hWnd, list);
        afterYes = Column(list, 1);
        // With nothing selected, Delete must not even ask.
        SelectOnly(list, -1);
        PressDelete(d.m_hWnd, list);
        afterNoSelection = Column(list, 1);
        Click(d, IDOK);
    });
    EXPECT_EQ(afterNo, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(afterYes, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(afterNoSelection, afterYes);
    // Three presses but two questions. Asserted because the entries are read by index below.
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_EQ(g_messages[0].text, "Are you sure you want to DELETE this item scheduling ?");
    EXPECT_EQ(g_messages[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // The state changes for the time of the question and is back to StateActive afterwards.
    EXPECT_EQ(g_messages[0].state, StateDialog);
    EXPECT_EQ(g_messages[1].state, StateDialog);
    EXPECT_EQ(CurrentAppState(), StateActive);
    ASSERT_EQ(item->m_tasks.size(), 2u);
    // The separate count has to follow the list of tasks.
    EXPECT_EQ(item->m_taskCount, 2);
    // The pointer is only compared and never followed, since the task may be gone.
    EXPECT_EQ(std::find(item->m_tasks.begin(), item->m_tasks.end(), second), item->m_tasks.end());
    // The task's own document is marked changed, so that the deletion is saved with it.
    EXPECT_TRUE(shown->IsModified());
}

TEST_F(ScheduledTasksDlgTest, PropertiesOpensTheChosenRowsTaskInStateThreeAndRefillsTheRows)
{
    COrbKeysDoc* one = Open("One");
    CItem* item = Add(one, "Backup", "bk");
    AddTask(item, "first");
    CScheduleItem* second = AddTask(item, "second");

    CScheduledTasksDlg dialog(nullptr, SheetDouble::Open);
    std::vector<std::string> afterOk, afterSheetDelete;
    RunDialog<CScheduledTasksDlg>(dialog, [&](CScheduledTasksDlg& d) {
        HWND list = List(d);
        // A double click without a selected row opens nothing.
        SelectOnly(list, -1);
        Notify(d.m_hWnd, list, NM_DBLCLK);
        SelectOnly(list, 1);
        // Stands for a user who renames the task and confirms; the row must show the new name once
        // the sheet has closed.
        SheetDouble::act = [](CScheduleItem* task) {
            task->m_name = "renamed";
            return static_cast<INT_PTR>(IDOK);
        };
        Notify(d.m_hWnd, list, NM_DBLCLK);
        afterOk = Column(list, 1);
        // Selected again, since the rows have been filled anew in the meantime.
        SelectOnly(list, 1);
        // The sheet's own Delete takes a task away at once, whatever the sheet's end.
        SheetDouble::act = [item](CScheduleItem* task) {
            // The task goes while its sheet is still open, so the list must not use the pointer
            // after the sheet returns, and must refill its rows even on IDCANCEL.
            item->RemoveTask(task);
            return static_cast<INT_PTR>(IDCANCEL);
        };
        Notify(d.m_hWnd, list, NM_DBLCLK);
        afterSheetDelete = Column(list, 1);
        Click(d, IDOK);
    });
    // Three double clicks but two sheets: the one without a selection opened none.
    ASSERT_EQ(SheetDouble::opened.size(), 2u);
    // Compared as an address only, because this task has been removed by now.
    EXPECT_EQ(SheetDouble::opened[0], second);
    EXPECT_EQ(SheetDouble::states, (std::vector<int>{StateDialog, StateDialog}));
    EXPECT_EQ(CurrentAppState(), StateActive);
    EXPECT_EQ(afterOk, (std::vector<std::string>{"first", "renamed"}));
    EXPECT_EQ(afterSheetDelete, (std::vector<std::string>{"first"}));
}

TEST_F(ScheduledTasksDlgTest, TheControlsFollowTheSizeDownToTheSmallest)
{
    Open("One");
    CScheduledTasksDlg dialog(nullptr, SheetDouble::Open);
    RECT listBefore = {}, okBefore = {}, tabsBefore = {}, listGrown = {}, okGrown = {}, tabsGrown = {};
    RECT okAtSmallest = {}, okBelowSmallest = {};
    RunDialog<CScheduledTasksDlg>(dialog, [&](CScheduledTasksDlg& d) {
        HWND list = List(d), ok = d.GetDlgItemHandle(IDOK), tabs = d.GetDlgItemHandle(IDC_SCHEDULED_TASKS_TABS);
        listBefore = ChildRect(d.m_hWnd, list);
        okBefore = ChildRect(d.m_hWnd, ok);
        tabsBefore = ChildRect(d.m_hWnd, tabs);
        RECT window;
        GetWindowRect(d.m_hWnd, &window);
        // The outer size is measured because SetWindowPos takes the outer size. The frame stays
        // the same, so the inside grows by the same 100 and 40.
        const int width = window.right - window.left, height = window.bottom - window.top;
        // SWP_NOMOVE makes the two zeros ignored. The dialog gets its WM_SIZE before the call
        // returns, so the controls can be measured directly afterwards.
        SetWindowPos(d.m_hWnd, nullptr, 0, 0, width + 100, height + 40, SWP_NOMOVE | SWP_NOZORDER);
        listGrown = ChildRect(d.m_hWnd, list);
        okGrown = ChildRect(d.m_hWnd, ok);
        tabsGrown = ChildRect(d.m_hWnd, tabs);
        // Sent by hand, so that the layout code gets exactly this inner size while the window
        // itself keeps its own.
        SendMessageA(d.m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(150, 150));
        okAtSmallest = ChildRect(d.m_hWnd, ok);
        // Smaller than the limit both ways, so it must count as 150 by 150 and leave the button
        // where it was.
        SendMessageA(d.m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(90, 60));
        okBelowSmallest = ChildRect(d.m_hWnd, ok);
        Click(d, IDOK);
    });
    // The list and the tabs keep their upper left corner and stretch, whereas the OK button moves
    // with the lower right corner.
    EXPECT_EQ(listGrown.left, listBefore.left);
    EXPECT_EQ(listGrown.top, listBefore.top);
    EXPECT_EQ(listGrown.right - listBefore.right, 100);
    EXPECT_EQ(listGrown.bottom - listBefore.bottom, 40);
    EXPECT_EQ(tabsGrown.right - tabsBefore.right, 100);
    EXPECT_EQ(tabsGrown.bottom - tabsBefore.bottom, 40);
    EXPECT_EQ(okGrown.left - okBefore.left, 100);
    EXPECT_EQ(okGrown.top - okBefore.top, 40);
    EXPECT_EQ(okBelowSmallest.left, okAtSmallest.left);
    EXPECT_EQ(okBelowSmallest.top, okAtSmallest.top);
}

} // namespace
