// The tick over the open items: idle and time tasks, the states, a walk that survives its own
// macros, the shutdown tasks and the task log.
#include "SchedulerFixture.h"

#include "engine/EngineGlobals.h"
#include "model/ItemChanges.h"
#include "model/ItemIndex.h"
#include "model/MacroLog.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "ui/ShutdownTasks.h"

#include <fstream>
#include <sstream>

namespace {

// Drives RunSchedulerTick by hand with a fake clock and compares the recorded runs with what
// should have been due. A test files items with tasks, moves the clock, the last input or the
// state, and counts the runs each tick adds. Several tests change items, tasks or documents
// between ticks or from inside a run, because the tick keeps a list of tasks that must follow such
// changes without touching deleted objects. Callbacks in g_onRun capture nothing, so what they
// need is held in static locals that the test sets anew. The last tests call the shutdown walk and
// the log directly.
class SchedulerTickTest : public SchedulerFixture {
protected:
    CScheduleItem* IdleTask(const char* itemName, int minutes)
    {
        CScheduleItem* task = AddTask(itemName, TaskIdle);
        task->m_idleMinutes = minutes;
        return task;
    }

    // A task that runs at every tick.
    CScheduleItem* EverySecond(const char* itemName, COrbKeysDoc* document = nullptr, const char* textShortcut = "")
    {
        CScheduleItem* task = AddTask(itemName, TaskTimeSchedule, document, textShortcut);
        task->m_repeatKind = RepeatSeconds;
        task->m_interval = 1;
        // Starting a minute in the past makes the task due at the first tick. It stays due while
        // the clock stands still, so tests can count ticks without moving time.
        task->m_startDate = task->m_startTime = CTime(g_fakeNow - 60);
        return task;
    }

    int TickAndCount()
    {
        // Counting the difference lets g_runs keep growing across ticks, so a test can still
        // compare the whole order at the end.
        const size_t before = g_runs.size();
        RunSchedulerTick();
        return static_cast<int>(g_runs.size() - before);
    }
};

TEST_F(SchedulerTickTest, AnIdleTaskFiresAtEveryTickOnceAMinuteHasPassedWithoutInput)
{
    IdleTask("Idle", 1);
    // SetUp made the last input equal to now, so this is also the moment of the last input.
    const LONGLONG input = g_fakeNow;
    g_fakeNow = input + 59;
    EXPECT_EQ(TickAndCount(), 0);
    // Seconds 60, 61 and 62 each give one run: the task is not limited to one run per idle period.
    for (int second = 60; second < 63; ++second) {
        g_fakeNow = input + second;
        EXPECT_EQ(TickAndCount(), 1) << second;
    }
    g_fakeLastInput = g_fakeNow;   // the user is back
    EXPECT_EQ(TickAndCount(), 0);
}

TEST_F(SchedulerTickTest, IdleMinutesBelowOneNeverFire)
{
    IdleTask("Zero", 0);
    IdleTask("Negative", -1);
    // An hour of idle time exceeds both 0 and -60 seconds, so a plain comparison would fire here;
    // values below one have to be ruled out on their own.
    g_fakeLastInput = g_fakeNow - 3600;
    EXPECT_EQ(TickAndCount(), 0);
    // The idle time is now -3600 seconds. Taken as an unsigned number it would look enormous and
    // fire.
    g_fakeLastInput = g_fakeNow + 3600;   // a clock set back: input "in the future"
    EXPECT_EQ(TickAndCount(), 0);
}

TEST_F(SchedulerTickTest, DisabledIdleTasksAndOtherKindsIgnoreIdleTime)
{
    IdleTask("Disabled", 1)->m_disabled = 1;
    // A shutdown task is not the tick's business even when it is enabled.
    AddTask("Shutdown", TaskShutdown);
    g_fakeLastInput = g_fakeNow - 3600;
    EXPECT_EQ(TickAndCount(), 0);
}

// The hook library's FILETIME is UTC; the tick compares it with now in UTC, whatever the zone.
TEST_F(SchedulerTickTest, TheLastInputIsReadAsUtcSeconds)
{
    g_fakeLastInput = 1773136800;   // 2026-03-10 10:00:00 UTC
    // A round trip: IdleTimeHalf turns the seconds into two halves and LastInputTime has to join
    // them to the same number.
    EXPECT_EQ(LastInputTime(), 1773136800);
    // Fixed halves check the joining without the help of IdleTimeHalf. The division to whole
    // seconds drops the fraction.
    g_hookApi.getIdleTime = [](int high) -> DWORD { return high ? 0x01DCB07E : 0x5A3E4C00; };
    EXPECT_EQ(LastInputTime(), (((LONGLONG(0x01DCB07E) << 32) | 0x5A3E4C00) / 10000000) - 11644473600LL);
}

// With the real clock and the system's own last-input FILETIME: an offset between the two would
// make idle tasks fire while the user types (or never). The folder's runner runs this again in a
// zone fourteen hours from UTC.
TEST_F(SchedulerTickTest, IdleTimeKeepsOneTimeBaseInAZoneFarFromUtc)
{
    // With no buffer the call returns the size needed, which is 0 only when the variable is not
    // set, so any value turns the check on.
    if (GetEnvironmentVariableA("ORB_FAR_ZONE", nullptr, 0) != 0) {
        TIME_ZONE_INFORMATION zone;
        GetTimeZoneInformation(&zone);
        // Bias is UTC minus local time in minutes: fourteen hours ahead of UTC is -840, and the
        // limit of -600 accepts zones at least ten hours ahead.
        ASSERT_LE(zone.Bias, -600) << "the runner's zone did not reach the process";
    }
    ResetSeams();   // the real clock
    static LONGLONG secondsAgo;
    g_hookApi.getIdleTime = [](int high) {
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
        ticks.QuadPart -= static_cast<ULONGLONG>(secondsAgo) * 10000000ULL;
        return high ? ticks.HighPart : ticks.LowPart;
    };
    IdleTask("One minute", 1);
    IdleTask("Two minutes", 2);
    secondsAgo = 0;
    EXPECT_EQ(TickAndCount(), 0);
    // Five seconds over the minute leave room for rounding to whole seconds, while 65 is still far
    // below the 120 of the second task.
    secondsAgo = 65;
    EXPECT_EQ(TickAndCount(), 1);
    EXPECT_EQ(g_runs, std::vector<std::string>{"One minute"});
}

TEST_F(SchedulerTickTest, NothingFiresOutsideStateOne)
{
    EverySecond("Timed");
    IdleTask("Idle", 1);
    g_fakeLastInput = g_fakeNow - 3600;
    // Both tasks are due throughout, so each zero comes from the state alone.
    for (int state : {StateBusy, StateDialog, StatePlaying, StateRecording, StateQuickList, StatePaused}) {
        g_appState = state;
        EXPECT_EQ(TickAndCount(), 0) << state;
    }
    g_appState = StateActive;
    // Both run in one tick, so the ticks refused before have not used up either task.
    EXPECT_EQ(TickAndCount(), 2);
}

TEST_F(SchedulerTickTest, EveryTaskOfEveryItemIsCheckedInOrder)
{
    EverySecond("First");
    EverySecond("Second");
    EverySecond("First");
    EXPECT_EQ(TickAndCount(), 3);
    // The second task of "First" was added last but runs before "Second", because the walk
    // finishes one item before it goes to the next.
    EXPECT_EQ(g_runs, (std::vector<std::string>{"First", "First", "Second"}));
}

TEST_F(SchedulerTickTest, ARunPlaysInStateFourWithoutMinimizingAndLeavesStateOne)
{
    EverySecond("Timed");
    // Starts at -1, so a callback that never ran cannot pass for the expected 0.
    static int minimizeDuringRun = -1;
    g_onRun = [](CItem*) { minimizeDuringRun = g_minimizeOnPlay; };
    EXPECT_EQ(TickAndCount(), 1);
    EXPECT_EQ(g_states, (std::vector<int>{StatePlaying, StateActive}));
    EXPECT_EQ(minimizeDuringRun, 0);
    // The switch is off only while the item plays and has to be back afterwards, or later plays by
    // the user would not minimize.
    EXPECT_EQ(g_minimizeOnPlay, 1);
}

TEST_F(SchedulerTickTest, ATaskWhoseMacroDeletesTheNextItemSkipsItsTasks)
{
    EverySecond("Deleter");
    EverySecond("Victim");
    EverySecond("Survivor");
    static SchedulerTickTest* self;
    self = this;
    g_onRun = [](CItem* item) {
        if (item->m_name == "Deleter")
            self->DeleteItem(self->FindOrAddItem("Victim"));
    };
    // "Victim" was due when the tick began, so its tasks may already be in the list being walked;
    // they must be checked for existence before they are used.
    EXPECT_EQ(TickAndCount(), 2);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"Deleter", "Survivor"}));
}

TEST_F(SchedulerTickTest, ATaskWhoseIdleRunRemovesItselfIsNotCheckedFurther)
{
    CScheduleItem* first = IdleTask("Self", 1);
    CScheduleItem* second = EverySecond("Self");
    // Both tasks are now idle tasks of one item, so the run of the first removes a task that the
    // same tick would check next.
    second->m_kind = TaskIdle;
    g_fakeLastInput = g_fakeNow - 120;
    static CScheduleItem* doomed;
    doomed = second;
    g_onRun = [](CItem* item) {
        if (doomed)
            item->RemoveTask(doomed);
    };
    // A count of 2 would mean that the removed task was still used.
    EXPECT_EQ(TickAndCount(), 1);
    EXPECT_EQ(first->m_item->m_tasks.size(), 1u);
}

TEST_F(SchedulerTickTest, EveryItemOfEveryOpenDocumentIsWalkedWithOrWithoutTextShortcut)
{
    COrbKeysDoc* second = m_documents->Open();
    EverySecond("Plain");
    EverySecond("Shortcut", nullptr, "zz");
    CScheduleItem* other = AddTask("Other document", TaskIdle, second, "aa");
    other->m_idleMinutes = 1;
    // Exactly 60 seconds, the smallest idle time that satisfies one minute.
    g_fakeLastInput = g_fakeNow - 60;
    EXPECT_EQ(TickAndCount(), 3);
    // Documents in order; in each, items by the text they are filed under.
    EXPECT_EQ(g_runs, (std::vector<std::string>{"Plain", "Shortcut", "Other document"}));
}

// The tick keeps what it found while nothing changes; every change shows at the next tick.
TEST_F(SchedulerTickTest, EveryChangeOfItemsTasksAndDocumentsShowsAtTheNextTick)
{
    CScheduleItem* first = EverySecond("First");
    EXPECT_EQ(TickAndCount(), 1);
    // Nothing changed since the last tick, so this one works from the list it kept.
    EXPECT_EQ(TickAndCount(), 1);
    EverySecond("First");
    EXPECT_EQ(TickAndCount(), 2);
    EverySecond("Second");
    EXPECT_EQ(TickAndCount(), 3);
    COrbKeysDoc* other = m_documents->Open();
    EverySecond("Elsewhere", other);
    EXPECT_EQ(TickAndCount(), 4);
    FindOrAddItem("First")->RemoveTask(first);
    EXPECT_EQ(TickAndCount(), 3);
    DeleteItem(FindOrAddItem("Second"));
    EXPECT_EQ(TickAndCount(), 2);
    CItem* refiled = FindOrAddItem("First");
    // The item is only unfiled, not deleted. Its one remaining task leaves the walk and comes back
    // when the item is filed in the other document.
    m_documents->First()->m_itemIndex->RemoveItem(refiled);
    EXPECT_EQ(TickAndCount(), 1);
    other->m_itemIndex->AddItem("", refiled);
    EXPECT_EQ(TickAndCount(), 2);
    m_documents->Close(other);
    // Closing deletes the items filed there, "Elsewhere" and the refiled "First", which were the
    // last two with tasks.
    EXPECT_EQ(TickAndCount(), 0);
}

// After a change the tick brings what it kept up to date with the items the change names; it then
// checks exactly what a fresh walk would, in the walk's order. Changes it cannot tell (an index
// deleted, more than the log keeps) make it walk again.
TEST_F(SchedulerTickTest, AfterAChangeTheTasksAreThoseOfAFreshWalkInItsOrder)
{
    COrbKeysDoc* second = m_documents->Open();
    EverySecond("A", nullptr, "a");
    EverySecond("C", nullptr, "c");
    EverySecond("D", second, "d");
    // The first tick builds the list that the changes below then have to be worked into.
    EXPECT_EQ(TickAndCount(), 3);

    EverySecond("B", nullptr, "b");                                    // filed between A and C
    CItem* c = FindOrAddItem("C");
    // Filing an item again moves it: C must show up once, under "0", and not also under "c".
    m_documents->First()->m_itemIndex->AddItem("0", c);                // refiled before A
    CItem* quiet = FindOrAddItem("Quiet", second, "a");                // no task yet
    EverySecond("Quiet");                                              // before D in its document
    CItem* d = FindOrAddItem("D");
    CScheduleItem* dTask = d->m_tasks[0];
    d->RemoveTask(dTask);
    EverySecond("D");
    EverySecond("D");                                                  // two tasks, one item
    g_runs.clear();
    // One task each for C, A, B and Quiet and two for D make six.
    EXPECT_EQ(TickAndCount(), 6);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"C", "A", "B", "Quiet", "D", "D"}));

    std::vector<std::string> walked;
    static std::vector<std::string>* seen;
    seen = &walked;
    // This walk does not use the tick's list, so equal results show that the updated list matches
    // a fresh one in content and order.
    ForEachScheduledTask([](CScheduleItem* task) { seen->push_back(task->m_item->m_name.GetString()); });
    EXPECT_EQ(walked, g_runs) << "the shutdown walk takes a fresh snapshot";

    // One round more than the log keeps, each adding and removing a task. Quiet ends as it began,
    // but the log can no longer tell the whole story.
    for (size_t n = 0; n <= kMaxLoggedItemChanges; ++n) {
        CScheduleItem* task = new CScheduleItem;
        quiet->AddTask(task);
        quiet->RemoveTask(task);
    }
    // Deleted after the overflow: a tick that trusted the shortened log could miss this or keep a
    // task that is gone.
    DeleteItem(FindOrAddItem("A"));
    g_runs.clear();
    EXPECT_EQ(TickAndCount(), 5);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"C", "B", "Quiet", "D", "D"}));

    COrbKeysDoc* first = m_documents->First();
    // The items outlive their index, so their pointers are copied out first to be filed again
    // below.
    std::vector<CItem*> filed = first->m_itemIndex->GetAllItems();
    delete first->m_itemIndex;
    first->m_itemIndex = new ItemIndex;
    // Only Quiet and the two tasks of D in the second document are left.
    EXPECT_EQ(TickAndCount(), 3) << "the items of a deleted index are gone from the walk";
    for (CItem* item : filed)
        first->m_itemIndex->AddItem(item->m_textShortcut, item);
    // C and B are back. Only the number is checked here, not the order.
    EXPECT_EQ(TickAndCount(), 5);
}

TEST_F(SchedulerTickTest, AnItemThatIsInNoIndexDoesNotFire)
{
    EverySecond("Filed");
    CItem* loose = FindOrAddItem("Loose");
    m_documents->First()->m_itemIndex->RemoveItem(loose);
    CScheduleItem* task = EverySecond("Filed");
    loose->AddTask(new CScheduleItem);
    // The copy makes the loose item's task as due as the filed ones, so only the missing filing
    // keeps it from running.
    loose->m_tasks[0]->CopyFrom(*task);
    EXPECT_EQ(TickAndCount(), 2);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"Filed", "Filed"}));
    // The fixture finds the items it deletes through the indexes, so an unfiled item has to be
    // deleted by hand.
    delete loose;
}

TEST_F(SchedulerTickTest, ATaskWhoseMacroClosesADocumentSkipsTheTasksOfThatDocument)
{
    COrbKeysDoc* second = m_documents->Open();
    EverySecond("Closer");
    AddTask("Gone", TaskIdle, second)->m_idleMinutes = 1;
    AddTask("Gone too", TaskIdle, second)->m_idleMinutes = 1;
    COrbKeysDoc* third = m_documents->Open();
    AddTask("Stays", TaskIdle, third)->m_idleMinutes = 1;
    g_fakeLastInput = g_fakeNow - 3600;
    static COrbKeysDoc* doomed;
    doomed = second;
    g_onRun = [](CItem* item) {
        if (item->m_name == "Closer")
            g_openDocuments->Close(doomed);
    };
    // Closing the second document frees two items that are still ahead in the walk. The tick has
    // to pass over both and go on to the third document.
    EXPECT_EQ(TickAndCount(), 2);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"Closer", "Stays"}));
}

// The last run is set before the item plays: its macro may delete the item, and the task with it.
TEST_F(SchedulerTickTest, ATimeTaskWhoseMacroDeletesItsOwnItemLeavesTheWalkSound)
{
    CScheduleItem* task = EverySecond("Self-deleting");
    EverySecond("Next");
    static LONGLONG lastRunDuringPlay;
    lastRunDuringPlay = 0;
    static SchedulerTickTest* self;
    self = this;
    static CScheduleItem* own;
    own = task;
    g_onRun = [](CItem* item) {
        if (item->m_name != "Self-deleting")
            return;
        // Has to be read before DeleteItem, which frees the task that own points to.
        lastRunDuringPlay = own->m_lastRun.GetTime();
        self->DeleteItem(item);
    };
    EXPECT_EQ(TickAndCount(), 2);
    // Had the last run been written after the play, this would hold an older time, and the write
    // would go to freed memory.
    EXPECT_EQ(lastRunDuringPlay, g_fakeNow);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"Self-deleting", "Next"}));
}

TEST_F(SchedulerTickTest, ShutdownTasksRunAtTheEndOfTheSessionWhenEnabled)
{
    AddTask("Shutdown", TaskShutdown);
    AddTask("Disabled", TaskShutdown)->m_disabled = 1;
    EverySecond("Timed");
    IdleTask("Idle", 1);
    g_fakeLastInput = g_fakeNow - 3600;
    RunShutdownTasks();
    // The timed and idle tasks are due as well, so the choice rests on the task kind and the
    // disabled flag.
    EXPECT_EQ(g_runs, std::vector<std::string>{"Shutdown"});
    EXPECT_EQ(g_states, (std::vector<int>{StatePlaying, StateActive}));
}

TEST_F(SchedulerTickTest, TheTaskLogLineNamesTaskItemDateAndTime)
{
    CScheduleItem* task = AddTask("Nightly", TaskTimeSchedule);
    task->m_name = "Backup";
    task->m_item->m_name = "Save all";
    // The moment is passed in, so the clock plays no part. Day, hour, minute and second are padded
    // to two digits: the 5th at 9:07:03 gives "05" and "09:07:03".
    EXPECT_EQ(std::string(TaskLogLine(*task, Local(2026, 3, 5, 9, 7, 3)).GetString()),
              "Backup \t Save all \t March 05 2026 \t 09:07:03");
}

TEST_F(SchedulerTickTest, ARunIsLoggedOnlyWhenTaskLoggingIsOn)
{
    CScheduleItem* task = AddTask("Mailer", TaskShutdown);
    task->m_name = "Mail";
    g_fakeNow = Local(2026, 12, 24, 18, 30, 0);
    const CString name = "Scheduler Test Log.txt";
    // A file left by an earlier run would add a second matching line and spoil the count below.
    DeleteFileA(GetProgramDirectory() + name);
    {
        // The inner block destroys the log before the file is read, and g_eventLog is put back
        // before that, so it never points to a dead log.
        MacroLog log(name);
        MacroLog* saved = g_eventLog;
        g_eventLog = &log;
        SetLogTaskExecution(0);
        task->Run();
        SetLogTaskExecution(1);
        task->Run();
        g_eventLog = saved;
    }
    // Binary mode keeps the carriage return that the expected line ends with.
    std::ifstream file((GetProgramDirectory() + name).GetString(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string line = "Mail \t Mailer \t December 24 2026 \t 18:30:00\r\n";
    const std::string all = text.str();
    EXPECT_NE(all.find(line), std::string::npos) << all;
    // The first and the last match are the same, so the line is there exactly once and the run
    // with logging off wrote none.
    EXPECT_EQ(all.find(line), all.rfind(line));
    DeleteFileA(GetProgramDirectory() + name);
}

}  // namespace
