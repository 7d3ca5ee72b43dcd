/*
 * Keeps three containers in step: the items in list order, each item's place in that list, and the
 * members grouped by key shortcut. The place remembers the code an item was filed under and its
 * arrival number, so removal needs nothing from the item itself.
 */
#include "model/ItemList.h"

#include "model/Item.h"

void (*g_keyShortcutFiled)(DWORD code) = nullptr;

BOOL ItemList::AddTail(CItem* item)
{
    if (!item)
        return FALSE;
    // Claiming the place first doubles as the duplicate test; it is given back if the list cannot
    // grow.
    auto [filed, isNew] = m_places.try_emplace(item);
    if (!isNew)
        return FALSE;
    try {
        m_items.push_back(item);
    } catch (...) {
        m_places.erase(filed);
        throw;
    }
    filed->second = {std::prev(m_items.end()), m_arrivals++, 0};
    FileKeyShortcut(item, filed->second);
    return TRUE;
}

BOOL ItemList::Remove(const CItem* item)
{
    auto place = m_places.find(item);
    if (place == m_places.end())
        return FALSE;
    UnfileKeyShortcut(place->second);
    m_items.erase(place->second.at);
    m_places.erase(place);
    if (m_items.empty())
        ReleaseNodes();
    return TRUE;
}

void ItemList::RemoveAll()
{
    ReleaseNodes();
}

// Fresh empty containers hold nothing of the pool, so it can give all its memory back; the old
// ones return their nodes to it as they go.
void ItemList::ReleaseNodes()
{
    // Each temporary uses the same pool, as swapping pmr containers requires, and dies at the end
    // of its line, before release frees the memory under its nodes.
    decltype(m_items)(&m_pool).swap(m_items);
    decltype(m_places)(&m_pool).swap(m_places);
    decltype(m_byKeyShortcut)(&m_pool).swap(m_byKeyShortcut);
    m_pool.release();
}

std::vector<CItem*> ItemList::FindKeyShortcut(DWORD code) const
{
    std::vector<CItem*> found;
    auto filed = m_byKeyShortcut.find(code);
    if (code == 0 || filed == m_byKeyShortcut.end())
        return found;
    for (const auto& [arrival, item] : filed->second) {
        if (item->m_keyShortcut == code)   // a key shortcut changed without re-filing is not trusted
            found.push_back(item);
    }
    return found;
}

void ItemList::RefileKeyShortcut(CItem* item)
{
    auto place = m_places.find(item);
    if (place == m_places.end())
        return;
    UnfileKeyShortcut(place->second);
    // The arrival number is kept: if items with arrivals 0, 1 and 2 are listed and the second
    // takes the third's code, it is still found before it.
    FileKeyShortcut(item, place->second);
}

void ItemList::FileKeyShortcut(CItem* item, Place& place)
{
    // Zero is recorded but never filed, so unfiling it later finds nothing.
    place.keyShortcut = item->m_keyShortcut;
    if (place.keyShortcut == 0)
        return;
    m_byKeyShortcut[place.keyShortcut].emplace(place.arrival, item);
    if (g_keyShortcutFiled)
        g_keyShortcutFiled(place.keyShortcut);
}

std::vector<DWORD> ItemList::KeyShortcutCodes() const
{
    std::vector<DWORD> codes;
    codes.reserve(m_byKeyShortcut.size());
    for (const auto& [code, items] : m_byKeyShortcut)
        codes.push_back(code);
    return codes;
}

void ItemList::UnfileKeyShortcut(const Place& place)
{
    auto filed = m_byKeyShortcut.find(place.keyShortcut);
    if (filed == m_byKeyShortcut.end())
        return;
    filed->second.erase(place.arrival);
    // Dropping emptied groups keeps KeyShortcutCodes to codes that still have members.
    if (filed->second.empty())
        m_byKeyShortcut.erase(filed);
}
