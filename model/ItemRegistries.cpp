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
            KeyAdded(key);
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
        KeyRemoved(list->first);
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
        KeyRemoved(list->first);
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
    m_sieve.clear();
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
    unsigned mixed = (tailHash ^ (tailHash >> 16)) * 0x45D9F3Bu;
    mixed ^= mixed >> 16;
    return mixed & (m_sieve.size() - 1);
}

// The sieve keeps about sixteen cells per text, so that few tails of typed text find a cell in use.
void TextShortcutRegistry::KeyAdded(const std::string& key)
{
    CountKeyLength(key.size(), +1);
    constexpr size_t kCellsPerKey = 16, kFewestCells = 4096, kMostCells = size_t(1) << 22;
    const size_t wanted = std::clamp(std::bit_ceil(m_lists.size() * kCellsPerKey), kFewestCells, kMostCells);
    if (wanted <= m_sieve.size()) {
        CountTails(key, +1);
        return;
    }
    m_sieve.assign(wanted, SieveCell{});
    for (const auto& [text, items] : m_lists)
        CountTails(text, +1);   // the new key is among them already
}

void TextShortcutRegistry::KeyRemoved(const std::string& key)
{
    CountKeyLength(key.size(), -1);
    CountTails(key, -1);
}

// A counter that reached its ceiling stays there: it may then answer TRUE wrongly, never FALSE.
void TextShortcutRegistry::CountTails(const std::string& key, int delta)
{
    auto count = [delta](unsigned char& counter) {
        if (counter == 255)
            return;
        counter = static_cast<unsigned char>(counter + delta);
    };
    unsigned hash = kTailHashSeed;
    for (size_t i = key.size(); i > 0; --i) {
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
    return TextShortcutMap.Lookup(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())));
}

void SetItemKeyShortcut(CItem* item, DWORD code)
{
    if (!item)
        return;
    item->m_keyShortcut = code;
    GlobalItemList.RefileKeyShortcut(item);
}
