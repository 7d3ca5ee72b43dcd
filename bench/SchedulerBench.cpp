// Cost of one scheduler tick (the main frame's timer 8, every second on the user-interface thread)
// with 10,000, 50,000 and 100,000 items in the open documents, one task per ten items, beside a
// tick over an empty document measured in the same run.
//
// Run: bench/run.sh SchedulerBench
//
// The items sit in four documents of the application's document template, as opened documents do,
// with text shortcuts of three to eight letters (some shared). Their tasks mix every kind and every
// repeat kind, all enabled, with the real clock; none is due, so the figures are the walk and the
// trigger rules, not playback. The tick keeps the tasks it found while nothing changes, and brings
// them up to date with the items a change names: "after item change" files an item with a task in
// one document, or takes it out again, before each tick. "after full walk" is the tick after a
// change of no known item, which walks every item again: the reference.

#include "bench/BuildLine.h"
#include "platform/AppState.h"
#include "engine/HookLibrary.h"
#include "engine/Scheduler.h"
#include "engine/TaskTriggers.h"
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "model/Item.h"
#include "model/ItemChanges.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kDocuments = 4;
constexpr int kItemsPerTask = 10;
constexpr int kTicks = 50;

long g_runs = 0;

std::string RandomWord(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(3, 8), letter('a', 'z');
    std::string word(static_cast<size_t>(length(random)), 'a');
    for (char& ch : word)
        ch = static_cast<char>(letter(random));
    return word;
}

// Enabled, of every kind and repeat kind, and never due: started a year ago, ending in a year, with a
// last run in the future (every rule but the seconds' wants time to have passed since it).
CScheduleItem* QuietTask(int n)
{
    const LONGLONG now = CTime::GetCurrentTime().GetTime();
    auto* task = new CScheduleItem;
    task->m_disabled = 0;
    task->m_kind = n % 10 == 0 ? TaskIdle : n % 10 == 1 ? TaskShutdown : TaskTimeSchedule;
    task->m_idleMinutes = 600;
    task->m_repeatKind = n % 8;
    task->m_interval = task->m_repeatKind == RepeatSeconds ? 86400 * 400 : 1 + n % 3;
    task->m_startDate = task->m_startTime = CTime(now - 365LL * 86400 + n);
    task->m_endDate = task->m_endTime = CTime(now + 365LL * 86400);
    task->m_runIndefinitely = n % 2;
    task->m_lastRun = CTime(now + 365LL * 86400);
    return task;
}

class OpenDocuments {
public:
    explicit OpenDocuments(CDocTemplate& documents) : m_template(documents)
    {
        for (int n = 0; n < kDocuments; ++n) {
            m_documents.push_back(std::make_unique<COrbKeysDoc>());
            m_template.AddDocument(m_documents.back().get());
        }
    }

    ~OpenDocuments()
    {
        for (auto& document : m_documents) {
            for (CItem* item : document->m_itemIndex->GetAllItems()) {
                document->m_itemIndex->RemoveItem(item);
                delete item;
            }
            m_template.RemoveDocument(document.get());
        }
    }

    void Fill(int items, std::mt19937& random)
    {
        for (int n = 0; n < items; ++n) {
            auto* item = new CItem;
            item->m_name = ("Item " + std::to_string(n)).c_str();
            item->m_textShortcut = RandomWord(random).c_str();
            if (n % kItemsPerTask == 0)
                item->AddTask(QuietTask(n / kItemsPerTask));
            m_documents[static_cast<size_t>(n % kDocuments)]->m_itemIndex->AddItem(item->m_textShortcut, item);
        }
    }

    // In the second document, as an edit files or deletes an item.
    void FileOrTakeOut(CItem* item, bool file)
    {
        if (file)
            m_documents[1]->m_itemIndex->AddItem(item->m_textShortcut, item);
        else
            m_documents[1]->m_itemIndex->RemoveItem(item);
    }

private:
    CDocTemplate& m_template;
    std::vector<std::unique_ptr<COrbKeysDoc>> m_documents;
};

enum class Change {
    None,
    Item,      // an item with a task filed in one document, or taken out again
    Unknown,   // what changed is not known: the tick walks every item again
};

// Microseconds per tick, over kTicks ticks after one to warm up, each after the change.
double MeasureTick(OpenDocuments& open, Change change)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    RunSchedulerTick();
    CItem changed;
    changed.m_name = "Changed";
    changed.m_textShortcut = "mchanged";
    changed.AddTask(QuietTask(7));
    QueryPerformanceCounter(&start);
    for (int n = 0; n < kTicks; ++n) {
        if (change == Change::Item)
            open.FileOrTakeOut(&changed, n % 2 == 0);
        else if (change == Change::Unknown)
            NoteItemChange();
        RunSchedulerTick();
    }
    QueryPerformanceCounter(&end);
    open.FileOrTakeOut(&changed, false);
    return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) / kTicks;
}

struct Figures {
    double tick;
    double afterItemChange;
    double afterUnknownChange;
};

Figures TickWith(CDocTemplate& documents, int items)
{
    std::mt19937 random(static_cast<unsigned>(items) + 7);
    OpenDocuments open(documents);
    open.Fill(items, random);
    const double afterUnknownChange = MeasureTick(open, Change::Unknown);
    const double afterItemChange = MeasureTick(open, Change::Item);
    return {MeasureTick(open, Change::None), afterItemChange, afterUnknownChange};
}

}  // namespace

int main()
{
    bench::PrintBuildLine();
    CWinApp app("SchedulerBench");
    auto* documents = new CMultiDocTemplate(0, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr);
    app.AddDocTemplate(documents);   // the application deletes it
    g_appState = StateActive;
    g_hookApi.getIdleTime = [](int high) {
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        return high ? now.dwHighDateTime : now.dwLowDateTime;
    };
    g_taskRunHost.runItem = [](CItem*) { ++g_runs; };

    const Figures empty = TickWith(*documents, 0);
    std::printf("%-8s %7s %12s %8s %14s %18s %18s\n", "items", "tasks", "us per tick", "ratio", "us per 10k it.",
                "after item change", "after full walk");
    std::printf("%-8d %7d %12.1f %8s %14s %18.1f %18.1f\n", 0, 0, empty.tick, "1.0", "-", empty.afterItemChange,
                empty.afterUnknownChange);
    for (int items : {10000, 50000, 100000}) {
        const Figures tick = TickWith(*documents, items);
        std::printf("%-8d %7d %12.1f %8.1f %14.1f %18.1f %18.1f\n", items, items / kItemsPerTask, tick.tick,
                    tick.tick / empty.tick, tick.tick * 10000.0 / items, tick.afterItemChange,
                    tick.afterUnknownChange);
    }
    std::printf("goal: a tick after an item change under 10000 us at 100,000 items\n");
    std::printf("runs: %ld (none expected)\n", g_runs);
    return 0;
}
