#include "model/ItemRegistries.h"

#include "model/Item.h"

#include <algorithm>
#include <new>

std::map<CString, TextShortcutList> TextShortcutMap;
CItem* DefaultItem = nullptr;

int AddToTextShortcutMap(CItem* item, const CString& text)
{
    if (!item)
        return TextShortcutNullItem;
    RemoveFromTextShortcutMap(item);
    try {
        TextShortcutMap[text].push_back(item);
    } catch (const std::bad_alloc&) {
        return TextShortcutNoMemory;
    }
    item->MarkInTextShortcutMap(text);
    return TextShortcutAdded;
}

BOOL RemoveFromTextShortcutMap(CItem* item)
{
    if (!item || !item->IsInTextShortcutMap())
        return FALSE;
    const CString key = item->GetTextShortcutMapKey();
    item->MarkOutOfTextShortcutMap();
    auto entry = TextShortcutMap.find(key);
    if (entry == TextShortcutMap.end())
        return FALSE;
    TextShortcutList& list = entry->second;
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return FALSE;
    list.erase(found);
    if (list.empty())
        TextShortcutMap.erase(entry);
    return TRUE;
}
