// Cost of one scheduler tick (the main frame's timer 8, every second on the user-interface thread)
// with 10,000, 50,000 and 100,000 items in the open documents, one task per ten items, beside a
// tick over an empty document measured in the same run.
//
// Run: bench/run.sh SchedulerBench
//
// The items sit in four documents of the application's document template, as opened documents do,
// with text shortcuts of three to eight letters (some shared). Their tasks mix every kind and every
// repeat kind, all enabled, with the real clock; none is due, so the figures are the walk and the
// trigger rules, not playback. The tick keeps the tasks it found while nothing changes; the last
// column is the tick that walks every item again after a change.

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

private:
    CDocTemplate& m_template;
    std::vector<std::unique_ptr<COrbKeysDoc>> m_documents;
};

// Microseconds per tick, over kTicks ticks after one to warm up. After a change the tick walks
// every item again, as it does once after any item is filed or taken out or any task added or
// removed.
double MeasureTick(bool afterChange)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    RunSchedulerTick();
    QueryPerformanceCounter(&start);
    for (int n = 0; n < kTicks; ++n) {
        if (afterChange)
            NoteItemChange();
        RunSchedulerTick();
    }
    QueryPerformanceCounter(&end);
    return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) / kTicks;
}

struct Figures {
    double tick;
    double afterChange;
};

Figures TickWith(CDocTemplate& documents, int items)
{
    std::mt19937 random(static_cast<unsigned>(items) + 7);
    OpenDocuments open(documents);
    open.Fill(items, random);
    const double afterChange = MeasureTick(true);
    return {MeasureTick(false), afterChange};
}

}  // namespace

int main()
{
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
    std::printf("%-8s %7s %12s %8s %14s %16s\n", "items", "tasks", "us per tick", "ratio", "us per 10k it.",
                "after a change");
    std::printf("%-8d %7d %12.1f %8s %14s %16.1f\n", 0, 0, empty.tick, "1.0", "-", empty.afterChange);
    for (int items : {10000, 50000, 100000}) {
        const Figures tick = TickWith(*documents, items);
        std::printf("%-8d %7d %12.1f %8.1f %14.1f %16.1f\n", items, items / kItemsPerTask, tick.tick,
                    tick.tick / empty.tick, tick.tick * 10000.0 / items, tick.afterChange);
    }
    std::printf("runs: %ld (none expected)\n", g_runs);
    return 0;
}
