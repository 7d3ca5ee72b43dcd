#pragma once
// ItemList: an ordered list of item pointers that knows where each member sits.
//
// The registries hold every item of every open document (tens of thousands in large setups), and
// their users add, test and remove single items all the time: a plain list would make closing a
// document quadratic and the matcher's "not yet found" test linear. The list never owns its items.

#include <windows.h>

#include <list>
#include <unordered_map>
#include <vector>

class CItem;

class ItemList {
public:
    using const_iterator = std::list<CItem*>::const_iterator;

    ItemList() = default;
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    // FALSE for a null item and for one already listed (it keeps its place).
    BOOL AddTail(CItem* item);
    // FALSE when the item is not listed.
    BOOL Remove(const CItem* item);
    void RemoveAll();

    bool Contains(const CItem* item) const { return m_places.count(item) != 0; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    CItem* GetHead() const { return m_items.empty() ? nullptr : m_items.front(); }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // A copy to walk while the list may change underneath (playing an item can open documents).
    std::vector<CItem*> Snapshot() const { return {m_items.begin(), m_items.end()}; }

private:
    std::list<CItem*> m_items;
    std::unordered_map<const CItem*, std::list<CItem*>::iterator> m_places;
};
