#pragma once
// The changes that can alter which items a document's ItemIndex holds or which tasks an item has.
// The scheduler walks every item of every open document each second; while the count and the open
// documents stand still it keeps the tasks it found last time, and after a change it updates what it
// kept with the items the log names instead of walking everything again.

#include <windows.h>

#include <vector>

class CItem;

// An item filed, taken out, or given or relieved of a task, as it stood right after: the bucket of
// its index that holds it (null once taken out) and its id there. The pointers are only compared,
// never followed, until an open document's index is found to own the bucket and to hold the item
// under that id.
struct ItemChange {
    const CItem* item;
    const void* bucket;
    DWORD id;
};

inline unsigned long g_itemChangeCount = 0;

// The changes since the log was last taken. Past kMaxLoggedItemChanges, or after a change of no
// known item, the log cannot tell what changed and its reader looks at everything again.
inline std::vector<ItemChange> g_itemChangeLog;
inline bool g_itemChangeLogComplete = true;
constexpr size_t kMaxLoggedItemChanges = 1024;

// Something changed, item unknown (an index deleted, say).
inline void NoteItemChange()
{
    ++g_itemChangeCount;
    g_itemChangeLog.clear();
    g_itemChangeLogComplete = false;
}

inline void NoteItemChange(const CItem* item, const void* bucket, DWORD id)
{
    if (g_itemChangeLogComplete && g_itemChangeLog.size() < kMaxLoggedItemChanges) {
        ++g_itemChangeCount;
        g_itemChangeLog.push_back({item, bucket, id});
        return;
    }
    NoteItemChange();
}

// Hands the logged changes over and starts a new log; false when the log cannot tell what changed.
inline bool TakeItemChanges(std::vector<ItemChange>& changes)
{
    const bool complete = g_itemChangeLogComplete;
    changes.swap(g_itemChangeLog);
    g_itemChangeLog.clear();
    g_itemChangeLogComplete = true;
    return complete;
}
