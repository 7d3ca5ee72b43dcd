#include "engine/Scheduler.h"

#include "platform/AppState.h"
#include "engine/HookLibrary.h"
#include "engine/TaskTriggers.h"
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "model/Item.h"
#include "model/ItemChanges.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"

#include <algorithm>
#include <memory>

namespace {

// Seconds between 1601-01-01 (the FILETIME epoch) and 1970-01-01.
constexpr LONGLONG kEpochTo1970 = 11644473600LL;
constexpr ULONGLONG kTicksPerSecond = 10000000ULL;

template <class Visit>
void ForEachDocumentOfTheApplication(Visit visit)
{
    CWinApp* app = CWinApp::GetApp();
    if (!app)
        return;
    for (POSITION tpos = app->GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(tpos);
        for (POSITION pos = docTemplate->GetFirstDocPosition(); pos;) {
            if (auto* document = dynamic_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(pos)))
                visit(document);
        }
    }
}

std::vector<COrbKeysDoc*> DocumentsOfTheApplication()
{
    std::vector<COrbKeysDoc*> documents;
    ForEachDocumentOfTheApplication([&](COrbKeysDoc* document) { documents.push_back(document); });
    return documents;
}

bool IsDocumentOfTheApplication(const COrbKeysDoc* document)
{
    bool open = false;
    ForEachDocumentOfTheApplication([&](COrbKeysDoc* candidate) { open = open || candidate == document; });
    return open;
}

// An item as the walk found it: the text and id it is filed under in its document's index find it
// again without following a pointer that may be stale by then.
struct ScheduledItem {
    COrbKeysDoc* document;
    CItem* item;
    DWORD id;
    CString filedUnder;
};

struct ScheduledTask {
    size_t owner;   // into Snapshot::items
    CScheduleItem* task;
};

struct Snapshot {
    std::vector<ScheduledItem> items;
    std::vector<ScheduledTask> tasks;
};

Snapshot TakeSnapshot(const std::vector<COrbKeysDoc*>& documents)
{
    Snapshot snapshot;
    for (COrbKeysDoc* document : documents) {
        document->m_itemIndex->ForEachItem([&](const CString& text, DWORD id, CItem* item) {
            if (item->m_tasks.empty())
                return;
            snapshot.items.push_back({document, item, id, text});
            for (CScheduleItem* task : item->m_tasks)
                snapshot.tasks.push_back({snapshot.items.size() - 1, task});
        });
    }
    return snapshot;
}

// The walk over 100,000 items costs tens of milliseconds, mostly in cache misses, and the tick
// comes every second: the last snapshot is kept while the same documents are open and no item was
// filed, taken out or given or relieved of a task. It is then the snapshot a new walk would take.
// Shared, so that a walk under way keeps its own while a nested one takes a new one.
std::shared_ptr<const Snapshot> CurrentSnapshot()
{
    static std::shared_ptr<const Snapshot> kept;
    static std::vector<COrbKeysDoc*> keptDocuments;
    static unsigned long keptChanges = 0;
    std::vector<COrbKeysDoc*> documents = g_scheduledDocuments.documents();
    if (kept && keptChanges == g_itemChangeCount && keptDocuments == documents)
        return kept;
    kept = std::make_shared<const Snapshot>(TakeSnapshot(documents));
    keptDocuments = std::move(documents);
    keptChanges = g_itemChangeCount;
    return kept;
}

// The document is asked first: only then are its index and, once found there, the item followed.
bool IsStillScheduled(const Snapshot& snapshot, const ScheduledTask& entry)
{
    const ScheduledItem& owner = snapshot.items[entry.owner];
    if (!g_scheduledDocuments.isOpen(owner.document))
        return false;
    CItem* found = nullptr;
    // Lookup falls back to the bucket's first item; ids are never reused, so the id tells them apart.
    if (!owner.document->m_itemIndex->Lookup(owner.filedUnder, found, static_cast<int>(owner.id))
        || found != owner.item || static_cast<DWORD>(found->m_id) != owner.id)
        return false;
    const std::vector<CScheduleItem*>& tasks = found->m_tasks;
    return std::find(tasks.begin(), tasks.end(), entry.task) != tasks.end();
}

// Until a task has run, nothing can have changed the documents since the snapshot: the check is
// needed only once one has.
bool IsStillScheduledSince(const Snapshot& snapshot, const ScheduledTask& entry, unsigned long runsAtSnapshot)
{
    return TaskRunsBegun() == runsAtSnapshot || IsStillScheduled(snapshot, entry);
}

void CheckTriggers(const Snapshot& snapshot, const ScheduledTask& entry, LONGLONG lastInput)
{
    // A task's macro may leave the program in another state (a dialog it opened, a recording).
    if (g_appState != StateActive)
        return;
    const unsigned long runsBefore = TaskRunsBegun();
    entry.task->CheckIdleTrigger(lastInput);
    // The idle run's macro may have taken this very task away.
    if (g_appState == StateActive && IsStillScheduledSince(snapshot, entry, runsBefore))
        entry.task->CheckTimeTrigger();
}

}  // namespace

ScheduledDocumentSource g_scheduledDocuments = {DocumentsOfTheApplication, IsDocumentOfTheApplication};

void ResetScheduledDocumentSource()
{
    g_scheduledDocuments = {DocumentsOfTheApplication, IsDocumentOfTheApplication};
}

LONGLONG LastInputTime()
{
    const FILETIME last = GetLastInputFileTime();
    ULARGE_INTEGER ticks;
    ticks.LowPart = last.dwLowDateTime;
    ticks.HighPart = last.dwHighDateTime;
    return static_cast<LONGLONG>(ticks.QuadPart / kTicksPerSecond) - kEpochTo1970;
}

void ForEachScheduledTask(void (*visit)(CScheduleItem* task))
{
    const Snapshot snapshot = TakeSnapshot(g_scheduledDocuments.documents());
    for (const ScheduledTask& entry : snapshot.tasks) {
        if (IsStillScheduled(snapshot, entry))
            visit(entry.task);
    }
}

void RunSchedulerTick()
{
    if (g_appState != StateActive)
        return;
    const LONGLONG lastInput = LastInputTime();
    const std::shared_ptr<const Snapshot> kept = CurrentSnapshot();
    const Snapshot& snapshot = *kept;
    const unsigned long runsAtSnapshot = TaskRunsBegun();
    for (const ScheduledTask& entry : snapshot.tasks) {
        if (IsStillScheduledSince(snapshot, entry, runsAtSnapshot))
            CheckTriggers(snapshot, entry, lastInput);
    }
}
