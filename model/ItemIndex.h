#pragma once
// ItemIndex: one document's index from text shortcut to the items filed under it, and the way
// every walk over a document's items goes (items without a text shortcut sit under "").
//
// Each text has a bucket that maps item ids to items; several items may share a text shortcut.
// The index owns its buckets, never the items. An item keeps its id and its bucket
// (CItem::m_id, CItem::m_indexBucket), so it can always be taken out of the bucket it is really
// in, even after its text shortcut changed without being re-filed.
//
// A document of 100,000 items files each one here as it is read: the buckets sit in the index's
// map itself, and every node of the index comes from a pool of the index's own, so filing an item
// costs no heap call of its own.

#include "fw/CString.h"

#include <windows.h>

#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CItem;

// The next item id; AddItem takes it and counts on. Never reset while the program runs.
extern int g_nextItemId;

// ItemIndex::FindClash kinds.
enum ClashKind {
    ClashNone = 0,
    ClashTextShortcut = 1,   // the text shortcut is DefaultItem's
    ClashKeyShortcut = 2,    // the key shortcut is DefaultItem's
};

// The questions ResolveClash asks; tests put scripted answers here.
struct ClashPrompts {
    // Message 452 (Yes/No): returns IDYES or another answer.
    int (*askRename)();
    // Asks for a new text shortcut, preset with text; FALSE on Cancel.
    BOOL (*askTextShortcut)(CString& text);
    // Asks for a new key shortcut (HotkeyCode), preset with code; FALSE on Cancel.
    BOOL (*askKeyShortcut)(DWORD& code);
};
extern ClashPrompts g_clashPrompts;
void ResetClashPrompts();

class ItemBucket {
public:
    using Items = std::pmr::map<DWORD, CItem*>;
    using const_iterator = Items::const_iterator;

    ItemBucket(const CString& textShortcut, std::pmr::memory_resource* pool)
        : m_textShortcut(textShortcut), m_items(pool)
    {
    }
    ItemBucket(const ItemBucket&) = delete;
    ItemBucket& operator=(const ItemBucket&) = delete;

    const CString& GetTextShortcut() const { return m_textShortcut; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    CItem* Lookup(DWORD id) const;        // null when the id is not here
    CItem* GetFirst() const;              // null when empty

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    friend class ItemIndex;
    CString m_textShortcut;
    Items m_items;   // full 32-bit ids: items never share a key
};

class ItemIndex {
public:
    // A step of the walk over the buckets; null once the walk is done.
    using Position = const ItemBucket*;

    ItemIndex() = default;
    virtual ~ItemIndex();
    ItemIndex(const ItemIndex&) = delete;
    ItemIndex& operator=(const ItemIndex&) = delete;

    // Files the item under textShortcut with a new id, after ResolveClash; FALSE when the user
    // declined to resolve a clash (the item is not filed) or for a null item. An item already
    // filed in a bucket leaves it first.
    BOOL AddItem(const CString& textShortcut, CItem* item);
    // Takes the item out of the bucket it is in (by its own bucket and id); FALSE when it is in none
    // of this index's buckets. An emptied bucket goes with its text.
    BOOL RemoveItem(CItem* item);
    // Takes the item out of the bucket of textShortcut, only when that bucket holds it.
    BOOL RemoveItem(const CString& textShortcut, CItem* item);
    // The item with that id under textShortcut, else the bucket's first item; FALSE (item null)
    // when the text is not filed.
    BOOL Lookup(const CString& textShortcut, CItem*& item, int id = 0) const;

    // The walk: Position pos = index.GetStartPosition(); while (pos) index.GetNextAssoc(pos, text, bucket);
    Position GetStartPosition() const;
    void GetNextAssoc(Position& position, CString& textShortcut, const ItemBucket*& bucket) const;
    // Every item, bucket by bucket: a copy, so the walker may change the index meanwhile.
    std::vector<CItem*> GetAllItems() const;
    int GetItemCount() const;
    int GetBucketCount() const { return static_cast<int>(m_buckets.size()); }
    // TRUE when bucket is one of this index's buckets (the pointer is not followed otherwise).
    BOOL HoldsBucket(const void* bucket) const { return OwnsBucket(static_cast<const ItemBucket*>(bucket)); }

    // TRUE when the item clashes with nothing; otherwise clashKind says with what.
    static BOOL FindClash(const CItem* item, int& clashKind);
    // Asks the user to rename until no clash is left; FALSE when declined or cancelled.
    static BOOL ResolveClash(CItem* item);

private:
    ItemBucket* FindBucket(const CString& textShortcut) const;
    ItemBucket* FindOrAddBucket(const CString& textShortcut);
    bool OwnsBucket(const ItemBucket* bucket) const;
    void DropIfEmpty(ItemBucket* bucket);

    std::pmr::unsynchronized_pool_resource m_pool;   // before the containers that draw on it
    // Map nodes never move, so a bucket's address holds for as long as it is filed.
    std::pmr::map<std::pmr::string, ItemBucket, std::less<>> m_buckets{&m_pool};
    // An item may point at a bucket of another document's index (or one long gone): only these
    // addresses are ever followed.
    std::pmr::unordered_set<const ItemBucket*> m_owned{&m_pool};

public:
    // ---- The scheduler's walk ----
    // Calls visit(text, id, item) for every item, bucket by bucket, without copying anything: the
    // scheduler looks at every item of every open document each second. The visitor must not
    // change the index.
    template <class Visit>
    void ForEachItem(Visit visit) const
    {
        for (const auto& [key, bucket] : m_buckets) {
            for (const auto& [id, item] : bucket)
                visit(bucket.GetTextShortcut(), id, item);
        }
    }
};
