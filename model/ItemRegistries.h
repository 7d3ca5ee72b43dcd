#pragma once
// The program-wide item registries.
//
// GlobalItemList     every item of every open document, in order of arrival
// ItemTemplateList   the template items of "templates.ujt"
// FoundItemList      the items found by the last search of the matcher or a finder; every user
//                    empties it after use
// g_gestureCandidates items whose mouse activation matches the gesture in progress
// TextShortcutMap    text shortcut (case-sensitive) to the items filed under it, templates excepted
// DefaultItem        the item built from the DefItem_ settings; in no folder and no document
//
// They live here rather than in the application object so that the model and the engine can reach
// them without the user-interface layer; none of them owns its items.

#include "fw/CString.h"
#include "model/ItemList.h"

#include <windows.h>

#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CItem;

extern ItemList GlobalItemList;
extern ItemList ItemTemplateList;
extern ItemList FoundItemList;
extern ItemList g_gestureCandidates;
extern CItem* DefaultItem;

// An item leaving GlobalItemList leaves the gesture's candidates at once.
void DropGestureCandidate(const CItem* item);

// The items filed under one text, in the order they were filed; an item appears once at most.
using TextShortcutList = std::pmr::vector<CItem*>;

// Changes an item's key shortcut and re-files it in the lists that find items by key shortcut.
// Every change of CItem::m_keyShortcut after the item joined GlobalItemList goes through here.
void SetItemKeyShortcut(CItem* item, DWORD code);

// Text shortcut to items. The item remembers the text it was filed under (CItem::MarkInTextShortcutMap),
// so taking it out never depends on what its text says by then. The map's nodes come from a pool of
// its own (a document's open files thousands of items at once); the pool goes back to the heap
// whenever the map empties.
class TextShortcutRegistry {
public:
    // AddToTextShortcutMap results.
    enum { Added = 0, NullItem = 1, NoMemory = 2 };

    int Add(CItem* item, const CString& text);
    BOOL Remove(CItem* item);
    void RemoveAll();

    // The items filed under exactly this text, or null. The pointer stays valid until the next change.
    const TextShortcutList* Lookup(std::string_view text) const;
    // The text the item is filed under; FALSE when it is in no list.
    BOOL GetKey(const CItem* item, CString& text) const;
    bool Contains(const CItem* item) const;

    int GetCount() const { return static_cast<int>(m_lists.size()); }
    bool IsEmpty() const { return m_lists.empty(); }
    // The length of the longest text filed (0 when empty): no longer tail of typed text can match.
    int GetLongestKey() const;

    // A quick sieve for the matcher, which tries every tail of the typed text on every key: tails
    // are hashed from their last character backwards (ExtendTailHash over the tail's characters,
    // last first, from kTailHashSeed). MayEndAKey FALSE: no text filed ends with that tail, so no
    // longer tail can match either. MayBeAKey FALSE: the tail itself is not filed. TRUE answers may
    // be wrong; Lookup decides.
    static constexpr unsigned kTailHashSeed = 2166136261u;
    static unsigned ExtendTailHash(unsigned hash, char ch) { return (hash ^ static_cast<unsigned char>(ch)) * 16777619u; }
    bool MayEndAKey(unsigned tailHash) const;
    bool MayBeAKey(unsigned tailHash) const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void DropHalfFiled(CItem* item, const CString& text);
    void DropList(std::string_view text);
    void ReleaseNodes();
    void CountKeyLength(size_t length, int delta);
    void KeyAdded(std::string_view key);
    void KeyRemoved(std::string_view key);
    void CountTails(std::string_view key, int delta);
    size_t CellOf(unsigned tailHash) const;

    // Saturating counters of the sieve: of texts ending with a tail, and of texts equal to it.
    struct SieveCell {
        unsigned char tails = 0;
        unsigned char keys = 0;
    };
    std::vector<SieveCell> m_sieve;   // a power of two, grown with the number of texts

    std::pmr::unsynchronized_pool_resource m_pool;   // before the map that draws on it
    std::pmr::unordered_map<std::pmr::string, TextShortcutList, KeyHash, std::equal_to<>> m_lists{&m_pool};
    std::vector<int> m_keysOfLength;   // index: key length; value: number of keys that long
};

extern TextShortcutRegistry TextShortcutMap;

// Files the item under text, after taking it out of the list it was in: 0 done, 1 null item,
// 2 no memory (the item is then in no list).
int AddToTextShortcutMap(CItem* item, const CString& text);
// Takes the item out of its list, dropping the text when its list empties; FALSE when it was in none.
BOOL RemoveFromTextShortcutMap(CItem* item);
// The items filed under exactly this text, or null.
const TextShortcutList* LookupTextShortcut(const CString& text);
