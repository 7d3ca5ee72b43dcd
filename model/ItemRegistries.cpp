/*
 * Keeps the program's shared item lists and an index from text shortcut to the items filed under
 * it. Filing or removing an item has to keep three records in step: the list under its text, the
 * mark on the item that remembers that text, and the counters by key length and tail hash. The
 * counters move only when a text enters or leaves the map, and a text leaves with its last item.
 * When the map empties, its pool gives back its memory. The free functions near the end mostly
 * forward to the one TextShortcutMap.
 */
#include "model/ItemRegistries.h"

#include "model/Item.h"

#include <algorithm>
#include <bit>
#include <new>

ItemList GlobalItemList;
ItemList ItemTemplateList;
ItemList FoundItemList;
ItemList g_gestureCandidates;
CItem* DefaultItem = nullptr;
TextShortcutRegistry TextShortcutMap;

void DropGestureCandidate(const CItem* item)
{
    g_gestureCandidates.Remove(item);
}

namespace {

// The view points into the CString's own buffer, so it must not outlive that string or a change to
// it.
std::string_view ToKey(const CString& text)
{
    return std::string_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

}  // namespace

int TextShortcutRegistry::Add(CItem* item, const CString& text)
{
    if (!item)
        return NullItem;
    // An item remembers one text only, so filing it again without this would leave its pointer in
    // the old list, where a later Remove would not look. Filing under the same text again moves
    // the item to the end of that list.
    Remove(item);
    try {
        const std::string_view key = ToKey(text);
        auto [list, isNew] = m_lists.try_emplace(std::pmr::string(key, &m_pool));
        if (isNew)
            KeyAdded(key);
        list->second.push_back(item);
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
    // Remove cannot do this job, because it goes by the item's mark, which Add sets as its last
    // step. The search below finds nothing when the map entry itself could not be made.
    item->MarkOutOfTextShortcutMap();
    auto list = m_lists.find(ToKey(text));
    if (list == m_lists.end())
        return;
    TextShortcutList& items = list->second;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    if (items.empty())
        DropList(list->first);
}

BOOL TextShortcutRegistry::Remove(CItem* item)
{
    if (!item || !item->IsInTextShortcutMap())
        return FALSE;
    auto list = m_lists.find(ToKey(item->GetTextShortcutMapKey()));
    item->MarkOutOfTextShortcutMap();
    if (list == m_lists.end())
        return FALSE;
    TextShortcutList& items = list->second;
    auto place = std::find(items.begin(), items.end(), item);
    if (place == items.end())
        return FALSE;
    items.erase(place);
    // After DropList, list and items refer to an erased node and must not be used.
    if (items.empty())
        DropList(list->first);
    return TRUE;
}

void TextShortcutRegistry::DropList(std::string_view text)
{
    auto list = m_lists.find(text);
    if (list == m_lists.end())
        return;
    // The counters are worked out from the key's characters, which the node owns, so this comes
    // before the erase. Callers pass the node's own key as text, so text is dead afterwards too.
    KeyRemoved(list->first);
    m_lists.erase(list);
    if (m_lists.empty())
        ReleaseNodes();
}

void TextShortcutRegistry::RemoveAll()
{
    for (auto& [text, items] : m_lists) {
        // The marks are reached through the stored pointers, so the filed items must still be
        // alive here.
        for (CItem* item : items)
            item->MarkOutOfTextShortcutMap();
    }
    ReleaseNodes();
    m_keysOfLength.clear();
    m_sieve.clear();
}

// A fresh empty map holds nothing of the pool, so it can give all its memory back; the old one
// returns its nodes to it as it goes.
void TextShortcutRegistry::ReleaseNodes()
{
    // Both maps draw on m_pool, as swapping pmr containers requires equal allocators. The
    // temporary, now holding the old nodes, dies at the end of this statement, before the pool is
    // released under it.
    decltype(m_lists)(0, KeyHash{}, std::equal_to<>{}, &m_pool).swap(m_lists);
    m_pool.release();
}

const TextShortcutList* TextShortcutRegistry::Lookup(std::string_view text) const
{
    auto list = m_lists.find(text);
    return list == m_lists.end() ? nullptr : &list->second;
}

bool TextShortcutRegistry::Contains(const CItem* item) const
{
    return item && item->IsInTextShortcutMap();
}

BOOL TextShortcutRegistry::GetKey(const CItem* item, CString& text) const
{
    if (!Contains(item))
        return FALSE;
    text = item->GetTextShortcutMapKey();
    return TRUE;
}

int TextShortcutRegistry::GetLongestKey() const
{
    for (size_t length = m_keysOfLength.size(); length > 0; --length) {
        // The table keeps its size when texts go, so zeros at its top are passed over: with
        // lengths 3 and 7 filed and the 7 removed again, the answer is 3.
        if (m_keysOfLength[length - 1] > 0)
            return static_cast<int>(length - 1);
    }
    return 0;
}

bool TextShortcutRegistry::MayEndAKey(unsigned tailHash) const
{
    return !m_sieve.empty() && m_sieve[CellOf(tailHash)].tails != 0;
}

bool TextShortcutRegistry::MayBeAKey(unsigned tailHash) const
{
    return !m_sieve.empty() && m_sieve[CellOf(tailHash)].keys != 0;
}

size_t TextShortcutRegistry::CellOf(unsigned tailHash) const
{
    // High bits are folded into the low ones because the mask keeps only those: 4096 cells use the
    // low 12 bits. The mask works only while the size is a power of two and not zero, hence the
    // empty() tests in the callers.
    unsigned mixed = (tailHash ^ (tailHash >> 16)) * 0x45D9F3Bu;
    mixed ^= mixed >> 16;
    return mixed & (m_sieve.size() - 1);
}

// The sieve keeps about sixteen cells per text, so that few tails of typed text find a cell in use.
void TextShortcutRegistry::KeyAdded(std::string_view key)
{
    CountKeyLength(key.size(), +1);
    constexpr size_t kCellsPerKey = 16, kFewestCells = 4096, kMostCells = size_t(1) << 22;
    // 256 texts need 4096 cells; the 257th asks for 4112, rounded up to 8192, and every text is
    // counted afresh.
    const size_t wanted = std::clamp(std::bit_ceil(m_lists.size() * kCellsPerKey), kFewestCells, kMostCells);
    if (wanted <= m_sieve.size()) {
        CountTails(key, +1);
        return;
    }
    m_sieve.assign(wanted, SieveCell{});
    for (const auto& [text, items] : m_lists)
        CountTails(text, +1);   // the new key is among them already
}

void TextShortcutRegistry::KeyRemoved(std::string_view key)
{
    CountKeyLength(key.size(), -1);
    CountTails(key, -1);
}

// A counter that reached its ceiling stays there: it may then answer TRUE wrongly, never FALSE.
void TextShortcutRegistry::CountTails(std::string_view key, int delta)
{
    auto count = [delta](unsigned char& counter) {
        if (counter == 255)
            return;
        counter = static_cast<unsigned char>(counter + delta);
    };
    unsigned hash = kTailHashSeed;
    for (size_t i = key.size(); i > 0; --i) {
        // One backward pass covers all the tails: "cat" counts "t", "at" and "cat", and the hash
        // left at the end is that of the whole key.
        hash = ExtendTailHash(hash, key[i - 1]);
        count(m_sieve[CellOf(hash)].tails);
    }
    if (!key.empty())
        count(m_sieve[CellOf(hash)].keys);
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
    return TextShortcutMap.Lookup(ToKey(text));
}

void SetItemKeyShortcut(CItem* item, DWORD code)
{
    if (!item)
        return;
    item->m_keyShortcut = code;
    GlobalItemList.RefileKeyShortcut(item);
}
