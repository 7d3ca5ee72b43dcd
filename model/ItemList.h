#pragma once
// ItemList: an ordered list of item pointers that knows where each member sits.
//
// The registries hold every item of every open document (tens of thousands in large setups), and
// their users add, test and remove single items all the time: a plain list would make closing a
// document quadratic and the matcher's "not yet found" test linear. The matcher also asks for the
// items of one key shortcut on every key, so the list files its members by key shortcut as well.
// The list never owns its items, and never follows a pointer it is asked about (Contains, Remove)
// unless that item is a member: callers ask about items that may be gone.
//
// Opening a large document files every item here one by one; the list's nodes come from a pool of
// its own rather than a heap call each (the pool goes back to the heap whenever the list empties).

#include <windows.h>

#include <list>
#include <map>
#include <memory_resource>
#include <unordered_map>
#include <vector>

class CItem;

// Told of each key shortcut any list files, as it is filed (null: nobody listens). The program
// keeps the hook library's set of keys to hold for an answer up to date with it.
extern void (*g_keyShortcutFiled)(DWORD code);

class ItemList {
public:
    using const_iterator = std::pmr::list<CItem*>::const_iterator;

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

    // The members whose key shortcut is code (never 0), in list order. A member's key shortcut is
    // filed when it joins; one changed later must be re-filed (SetItemKeyShortcut does both).
    std::vector<CItem*> FindKeyShortcut(DWORD code) const;
    void RefileKeyShortcut(CItem* item);
    // Every key shortcut filed now, each once.
    std::vector<DWORD> KeyShortcutCodes() const;

    // ---- For caches of the members: changes whenever an item joins (never on removal) ----
    unsigned long long GetArrivals() const { return m_arrivals; }

private:
    struct Place {
        std::pmr::list<CItem*>::iterator at;
        unsigned long long arrival;   // orders the members of one key shortcut as in the list
        DWORD keyShortcut;            // as filed
    };
    void FileKeyShortcut(CItem* item, Place& place);
    void UnfileKeyShortcut(const Place& place);
    void ReleaseNodes();

    std::pmr::unsynchronized_pool_resource m_pool;   // before the containers that draw on it
    std::pmr::list<CItem*> m_items{&m_pool};
    std::pmr::unordered_map<const CItem*, Place> m_places{&m_pool};
    std::pmr::unordered_map<DWORD, std::pmr::map<unsigned long long, CItem*>> m_byKeyShortcut{&m_pool};
    unsigned long long m_arrivals = 0;
};
