#include "model/ItemRegistries.h"

#include "model/Item.h"

#include <algorithm>
#include <new>

ItemList GlobalItemList;
ItemList ItemTemplateList;
ItemList FoundItemList;
ItemList g_gestureCandidates;
CItem* DefaultItem = nullptr;
TextShortcutRegistry TextShortcutMap;

namespace {

std::string ToKey(const CString& text)
{
    return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

}  // namespace

int TextShortcutRegistry::Add(CItem* item, const CString& text)
{
    if (!item)
        return NullItem;
    Remove(item);
    try {
        std::string key = ToKey(text);
        auto [list, isNew] = m_lists.try_emplace(key);
        if (isNew)
            CountKeyLength(key.size(), +1);
        list->second.push_back(item);
        m_keyOf[item] = std::move(key);
        item->MarkInTextShortcutMap(text);
    } catch (const std::bad_alloc&) {
        DropHalfFiled(item, text);
        return NoMemory;
    }
    return Added;
}

// An allocation failed part-way through Add: whatever was filed goes again, so the item is in no
// list rather than in one the map cannot find it by.
void TextShortcutRegistry::DropHalfFiled(CItem* item, const CString& text)
{
    m_keyOf.erase(item);
    item->MarkOutOfTextShortcutMap();
    auto list = m_lists.find(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())));
    if (list == m_lists.end())
        return;
    TextShortcutList& items = list->second;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    if (items.empty()) {
        CountKeyLength(list->first.size(), -1);
        m_lists.erase(list);
    }
}

BOOL TextShortcutRegistry::Remove(CItem* item)
{
    auto filed = m_keyOf.find(item);
    if (filed == m_keyOf.end())
        return FALSE;
    item->MarkOutOfTextShortcutMap();
    auto list = m_lists.find(filed->second);
    m_keyOf.erase(filed);
    if (list == m_lists.end())
        return FALSE;
    TextShortcutList& items = list->second;
    auto place = std::find(items.begin(), items.end(), item);
    if (place == items.end())
        return FALSE;
    items.erase(place);
    if (items.empty()) {
        CountKeyLength(list->first.size(), -1);
        m_lists.erase(list);
    }
    return TRUE;
}

void TextShortcutRegistry::RemoveAll()
{
    for (auto& [item, key] : m_keyOf)
        const_cast<CItem*>(item)->MarkOutOfTextShortcutMap();
    m_lists.clear();
    m_keyOf.clear();
    m_keysOfLength.clear();
}

const TextShortcutList* TextShortcutRegistry::Lookup(std::string_view text) const
{
    auto list = m_lists.find(text);
    return list == m_lists.end() ? nullptr : &list->second;
}

BOOL TextShortcutRegistry::GetKey(const CItem* item, CString& text) const
{
    auto filed = m_keyOf.find(item);
    if (filed == m_keyOf.end())
        return FALSE;
    text = CString(filed->second.data(), static_cast<int>(filed->second.size()));
    return TRUE;
}

int TextShortcutRegistry::GetLongestKey() const
{
    for (size_t length = m_keysOfLength.size(); length > 0; --length) {
        if (m_keysOfLength[length - 1] > 0)
            return static_cast<int>(length - 1);
    }
    return 0;
}

void TextShortcutRegistry::CountKeyLength(size_t length, int delta)
{
    if (m_keysOfLength.size() <= length)
        m_keysOfLength.resize(length + 1, 0);
    m_keysOfLength[length] += delta;
}

int AddToTextShortcutMap(CItem* item, const CString& text)
{
    return TextShortcutMap.Add(item, text);
}

BOOL RemoveFromTextShortcutMap(CItem* item)
{
    return TextShortcutMap.Remove(item);
}

const TextShortcutList* LookupTextShortcut(const CString& text)
{
    return TextShortcutMap.Lookup(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())));
}

void SetItemKeyShortcut(CItem* item, DWORD code)
{
    if (!item)
        return;
    item->m_keyShortcut = code;
    GlobalItemList.RefileKeyShortcut(item);
}
