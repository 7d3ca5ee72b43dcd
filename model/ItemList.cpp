#include "model/ItemList.h"

BOOL ItemList::AddTail(CItem* item)
{
    if (!item || Contains(item))
        return FALSE;
    m_items.push_back(item);
    m_places.emplace(item, std::prev(m_items.end()));
    return TRUE;
}

BOOL ItemList::Remove(const CItem* item)
{
    auto place = m_places.find(item);
    if (place == m_places.end())
        return FALSE;
    m_items.erase(place->second);
    m_places.erase(place);
    return TRUE;
}

void ItemList::RemoveAll()
{
    m_items.clear();
    m_places.clear();
}
