/*
 * Keeps a document's items in buckets keyed by text shortcut and numbers each item as it is filed.
 * Adding first settles clashes with DefaultItem, then leaves the old bucket, then files; removing
 * starts from the bucket and id the item carries, not from its text. Both log the change for the
 * scheduler. A bucket lives only while it holds items, so the walks and lookups rely on meeting no
 * empty one.
 */
#include "model/ItemIndex.h"

#include "model/Item.h"
#include "model/ItemChanges.h"
#include "model/ItemRegistries.h"

#include <new>
#include <tuple>

int g_nextItemId = 0;

namespace {

// The view borrows the text's buffer: use it only while that CString lives unchanged.
std::string_view ToKey(const CString& text)
{
    return std::string_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

ItemBucket* BucketOf(const CItem* item)
{
    return static_cast<ItemBucket*>(item->m_indexBucket);
}

}  // namespace

CItem* ItemBucket::Lookup(DWORD id) const
{
    auto entry = m_items.find(id);
    return entry == m_items.end() ? nullptr : entry->second;
}

CItem* ItemBucket::GetFirst() const
{
    return m_items.empty() ? nullptr : m_items.begin()->second;
}

// Whoever kept what the index held looks again.
ItemIndex::~ItemIndex()
{
    // The log may still name buckets that go with this index, so the form without an item is used:
    // it empties the log and marks it incomplete.
    NoteItemChange();
}

BOOL ItemIndex::AddItem(const CString& textShortcut, CItem* item)
{
    if (!item || !ResolveClash(item))
        return FALSE;
    // Comes after ResolveClash, so an item whose clash is declined stays filed where it was.
    RemoveItem(item);
    ItemBucket* bucket = nullptr;
    try {
        bucket = FindOrAddBucket(textShortcut);
        const DWORD id = static_cast<DWORD>(g_nextItemId);
        bucket->m_items[id] = item;
        item->m_id = g_nextItemId++;
        item->m_indexBucket = bucket;
        NoteItemChange(item, bucket, id);
    } catch (const std::bad_alloc&) {
        // A bucket made just for this item is still empty when filing it fails, and must not stay
        // behind.
        if (bucket)
            DropIfEmpty(bucket);
        return FALSE;
    }
    return TRUE;
}

BOOL ItemIndex::RemoveItem(CItem* item)
{
    if (!item)
        return FALSE;
    ItemBucket* bucket = BucketOf(item);
    const DWORD id = static_cast<DWORD>(item->m_id);
    // The order matters: the bucket may be long gone, so its address is checked before Lookup
    // follows it. Lookup then proves that this very item sits there under its id.
    if (!bucket || !OwnsBucket(bucket) || bucket->Lookup(id) != item)
        return FALSE;
    bucket->m_items.erase(id);
    item->m_indexBucket = nullptr;
    NoteItemChange(item, nullptr, id);
    // Last, because it may destroy the bucket.
    DropIfEmpty(bucket);
    return TRUE;
}

BOOL ItemIndex::RemoveItem(const CString& textShortcut, CItem* item)
{
    if (!item || FindBucket(textShortcut) != BucketOf(item))
        return FALSE;
    return RemoveItem(item);
}

BOOL ItemIndex::Lookup(const CString& textShortcut, CItem*& item, int id) const
{
    item = nullptr;
    const ItemBucket* bucket = FindBucket(textShortcut);
    if (!bucket)
        return FALSE;
    item = bucket->Lookup(static_cast<DWORD>(id));
    // Ids ascend, so the first item is the one filed earliest: with ids 5 and 9 under the text,
    // asking for 7 gives item 5.
    if (!item)
        item = bucket->GetFirst();
    return item != nullptr;
}

ItemIndex::Position ItemIndex::GetStartPosition() const
{
    return m_buckets.empty() ? nullptr : &m_buckets.begin()->second;
}

void ItemIndex::GetNextAssoc(Position& position, CString& textShortcut, const ItemBucket*& bucket) const
{
    bucket = position;
    if (!bucket) {
        textShortcut.Empty();
        return;
    }
    textShortcut = bucket->GetTextShortcut();
    // The next bucket is found by text: after "a" comes the first key greater than "a". The bucket
    // at position must therefore still be filed when this is called.
    auto next = m_buckets.upper_bound(ToKey(textShortcut));
    position = next == m_buckets.end() ? nullptr : &next->second;
}

std::vector<CItem*> ItemIndex::GetAllItems() const
{
    std::vector<CItem*> items;
    items.reserve(static_cast<size_t>(GetItemCount()));
    for (const auto& [text, bucket] : m_buckets) {
        for (const auto& [id, item] : bucket)
            items.push_back(item);
    }
    return items;
}

int ItemIndex::GetItemCount() const
{
    int count = 0;
    for (const auto& [text, bucket] : m_buckets)
        count += bucket.GetCount();
    return count;
}

BOOL ItemIndex::FindClash(const CItem* item, int& clashKind)
{
    clashKind = ClashNone;
    if (!item || item->m_isTemplate || !DefaultItem || item == DefaultItem)
        return TRUE;
    // Text is tested first, so an item sharing both shortcuts with DefaultItem reports the text;
    // once that is changed, ResolveClash's next round reports the key.
    if (!item->m_textShortcut.IsEmpty() && item->m_textShortcut == DefaultItem->m_textShortcut)
        clashKind = ClashTextShortcut;
    else if (item->m_keyShortcut != 0 && item->m_keyShortcut == DefaultItem->m_keyShortcut)
        clashKind = ClashKeyShortcut;
    return clashKind == ClashNone;
}

BOOL ItemIndex::ResolveClash(CItem* item)
{
    if (!item)
        return FALSE;
    int clashKind = ClashNone;
    while (!FindClash(item, clashKind)) {
        if (g_clashPrompts.askRename() != IDYES)
            return FALSE;
        if (clashKind == ClashTextShortcut) {
            // The prompt edits a copy, so Cancel leaves the item's text alone.
            CString text = item->m_textShortcut;
            if (!g_clashPrompts.askTextShortcut(text))
                return FALSE;
            item->SetTextShortcut(text);
        } else {
            DWORD code = item->m_keyShortcut;
            if (!g_clashPrompts.askKeyShortcut(code))
                return FALSE;
            SetItemKeyShortcut(item, code);
        }
    }
    return TRUE;
}

ItemBucket* ItemIndex::FindBucket(const CString& textShortcut) const
{
    auto entry = m_buckets.find(ToKey(textShortcut));
    return entry == m_buckets.end() ? nullptr : const_cast<ItemBucket*>(&entry->second);
}

ItemBucket* ItemIndex::FindOrAddBucket(const CString& textShortcut)
{
    const std::string_view key = ToKey(textShortcut);
    // One search serves twice: it finds an existing bucket or gives the place to insert a new one.
    auto entry = m_buckets.lower_bound(key);
    if (entry != m_buckets.end() && entry->first == key)
        return &entry->second;
    entry = m_buckets.emplace_hint(entry, std::piecewise_construct, std::forward_as_tuple(key),
                                   std::forward_as_tuple(textShortcut, &m_pool));
    try {
        // Both containers must agree: RemoveItem refuses a bucket missing from m_owned, so a
        // failed insert takes the bucket out again.
        m_owned.insert(&entry->second);
    } catch (...) {
        m_buckets.erase(entry);
        throw;
    }
    return &entry->second;
}

bool ItemIndex::OwnsBucket(const ItemBucket* bucket) const
{
    return m_owned.count(bucket) != 0;
}

void ItemIndex::DropIfEmpty(ItemBucket* bucket)
{
    if (!bucket->IsEmpty())
        return;
    // The key borrows the bucket's own text, so the search must come before the erase that
    // destroys it.
    auto entry = m_buckets.find(ToKey(bucket->GetTextShortcut()));
    m_owned.erase(bucket);
    if (entry != m_buckets.end() && &entry->second == bucket)
        m_buckets.erase(entry);
}
