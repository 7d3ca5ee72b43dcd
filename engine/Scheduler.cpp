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
#include <string_view>
#include <vector>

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
// again without following a pointer that may be stale by then. Its tasks as they were then.
struct ScheduledItem {
    COrbKeysDoc* document;
    size_t documentOrder;   // of the document among the open ones
    CItem* item;
    DWORD id;
    CString filedUnder;
    std::vector<CScheduleItem*> tasks;
};

// The walk's order: documents in order, then the index's own order, by text (byte for byte) and id.
bool ComesBefore(const ScheduledItem& a, const ScheduledItem& b)
{
    if (a.documentOrder != b.documentOrder)
        return a.documentOrder < b.documentOrder;
    std::string_view textA(a.filedUnder.GetString(), static_cast<size_t>(a.filedUnder.GetLength()));
    std::string_view textB(b.filedUnder.GetString(), static_cast<size_t>(b.filedUnder.GetLength()));
    if (int order = textA.compare(textB))
        return order < 0;
    return a.id < b.id;
}

struct Snapshot {
    std::vector<COrbKeysDoc*> documents;
    std::vector<ScheduledItem> items;   // with tasks only, in the walk's order
};

Snapshot TakeSnapshot(const std::vector<COrbKeysDoc*>& documents)
{
    Snapshot snapshot;
    snapshot.documents = documents;
    for (size_t order = 0; order < documents.size(); ++order) {
        COrbKeysDoc* document = documents[order];
        document->m_itemIndex->ForEachItem([&](const CString& text, DWORD id, CItem* item) {
            if (!item->m_tasks.empty())
                snapshot.items.push_back({document, order, item, id, text, item->m_tasks});
        });
    }
    return snapshot;
}

// One logged change: the item's entry goes, and comes back as the item now stands when an open
// document's index holds it under the logged bucket and id (only then is the item followed).
void ApplyChange(Snapshot& snapshot, const ItemChange& change)
{
    std::erase_if(snapshot.items, [&](const ScheduledItem& entry) { return entry.item == change.item; });
    if (!change.bucket)
        return;
    for (size_t order = 0; order < snapshot.documents.size(); ++order) {
        COrbKeysDoc* document = snapshot.documents[order];
        if (!document->m_itemIndex->HoldsBucket(change.bucket))
            continue;
        const auto* bucket = static_cast<const ItemBucket*>(change.bucket);
        CItem* item = bucket->Lookup(change.id);
        if (item != change.item || item->m_tasks.empty())
            return;
        ScheduledItem entry{document, order, item, change.id, bucket->GetTextShortcut(), item->m_tasks};
        auto place = std::lower_bound(snapshot.items.begin(), snapshot.items.end(), entry, ComesBefore);
        snapshot.items.insert(place, std::move(entry));
        return;
    }
}

// The walk over 100,000 items costs tens of milliseconds, mostly in cache misses, and the tick
// comes every second: the last snapshot is kept while the same documents are open, and brought up
// to date with the items the change log names when items were filed, taken out or given or
// relieved of a task. It is then the snapshot a new walk would take. Shared, so that a walk under
// way keeps its own while a nested one brings a copy up to date.
std::shared_ptr<const Snapshot> CurrentSnapshot()
{
    static std::shared_ptr<Snapshot> kept;
    static unsigned long keptChanges = 0;
    std::vector<COrbKeysDoc*> documents = g_scheduledDocuments.documents();
    if (kept && keptChanges == g_itemChangeCount && kept->documents == documents)
        return kept;
    std::vector<ItemChange> changes;
    const bool known = TakeItemChanges(changes);
    keptChanges = g_itemChangeCount;
    if (kept && known && kept->documents == documents) {
        if (kept.use_count() > 1)
            kept = std::make_shared<Snapshot>(*kept);
        for (const ItemChange& change : changes)
            ApplyChange(*kept, change);
        return kept;
    }
    kept = std::make_shared<Snapshot>(TakeSnapshot(documents));
    return kept;
}

// The document is asked first: only then are its index and, once found there, the item followed.
bool IsStillScheduled(const ScheduledItem& owner, CScheduleItem* task)
{
    if (!g_scheduledDocuments.isOpen(owner.document))
        return false;
    CItem* found = nullptr;
    // Lookup falls back to the bucket's first item; ids are never reused, so the id tells them apart.
    if (!owner.document->m_itemIndex->Lookup(owner.filedUnder, found, static_cast<int>(owner.id))
        || found != owner.item || static_cast<DWORD>(found->m_id) != owner.id)
        return false;
    const std::vector<CScheduleItem*>& tasks = found->m_tasks;
    return std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

// Until a task has run, nothing can have changed the documents since the snapshot: the check is
// needed only once one has.
bool IsStillScheduledSince(const ScheduledItem& owner, CScheduleItem* task, unsigned long runsAtSnapshot)
{
    return TaskRunsBegun() == runsAtSnapshot || IsStillScheduled(owner, task);
}

void CheckTriggers(const ScheduledItem& owner, CScheduleItem* task, LONGLONG lastInput)
{
    // A task's macro may leave the program in another state (a dialog it opened, a recording).
    if (g_appState != StateActive)
        return;
    const unsigned long runsBefore = TaskRunsBegun();
    task->CheckIdleTrigger(lastInput);
    // The idle run's macro may have taken this very task away.
    if (g_appState == StateActive && IsStillScheduledSince(owner, task, runsBefore))
        task->CheckTimeTrigger();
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
    for (const ScheduledItem& owner : snapshot.items) {
        for (CScheduleItem* task : owner.tasks) {
            if (IsStillScheduled(owner, task))
                visit(task);
        }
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
    for (const ScheduledItem& owner : snapshot.items) {
        for (CScheduleItem* task : owner.tasks) {
            if (IsStillScheduledSince(owner, task, runsAtSnapshot))
                CheckTriggers(owner, task, lastInput);
        }
    }
}
