#pragma once
// A count of the changes that can alter which items a document's ItemIndex holds or which tasks an
// item has. The scheduler walks every item of every open document each second; while this count
// and the open documents stand still it keeps the tasks it found last time instead of walking
// again.

inline unsigned long g_itemChangeCount = 0;

inline void NoteItemChange()
{
    ++g_itemChangeCount;
}
