#include "engine/ShortcutMatcher.h"

#include "model/Item.h"
#include "model/ItemList.h"
#include "model/ItemRegistries.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr DWORD kShiftFlag = 1u << 16;
constexpr DWORD kCtrlFlag = 2u << 16;
constexpr DWORD kAltFlag = 4u << 16;

// Control characters of Ctrl+C, Ctrl+V and Ctrl+X: clipboard work, not typing.
bool IsClipboardControl(char ch)
{
    return ch == 3 || ch == 22 || ch == 24;
}

bool IsModifierKey(UINT vk)
{
    switch (vk) {
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT:
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL:
    case VK_MENU: case VK_LMENU: case VK_RMENU:
        return true;
    default:
        return false;
    }
}

// Keys that move the caret (and Tab): the text before them is no longer the word being typed.
bool IsCaretKey(DWORD key)
{
    switch (key) {
    case VK_DELETE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_TAB:
        return true;
    default:
        return false;
    }
}

bool IsFunctionOrLockKey(DWORD key)
{
    if (key >= VK_F1 && key <= VK_F24)
        return true;
    switch (key) {
    case VK_INSERT: case VK_CAPITAL: case VK_LWIN: case VK_RWIN: case VK_APPS: case VK_NUMLOCK: case VK_SCROLL:
        return true;
    default:
        return false;
    }
}

// The candidates of one tail of the typed text.
const TextShortcutList* Candidates(const char* text, int first, int end)
{
    return TextShortcutMap.Lookup(std::string_view(text + first, static_cast<size_t>(end - first)));
}

bool Acceptable(const CItem* item, ItemFilter filter, const ItemList& found)
{
    return !item->m_deactivated && !found.Contains(item) && filter(item);
}

// The last word of text[0, end): the characters after the last separator, when there are any.
void AddLastWord(const char* text, int end, char expandAfter, bool autoExpandOnly, ItemFilter filter,
                 ItemList& found)
{
    const char* separator = FindLastSeparator(text, end, expandAfter);
    if (!separator || separator == text + end - 1)
        return;
    const int first = static_cast<int>(separator - text) + 1;
    unsigned hash = TextShortcutRegistry::kTailHashSeed;
    for (int i = end - 1; i >= first; --i)
        hash = TextShortcutRegistry::ExtendTailHash(hash, text[i]);
    if (!TextShortcutMap.MayBeAKey(hash))
        return;
    const TextShortcutList* items = Candidates(text, first, end);
    if (!items)
        return;
    for (CItem* item : *items) {
        if ((!autoExpandOnly || item->m_autoExpand) && Acceptable(item, filter, found))
            found.AddTail(item);
    }
}

// Calls visit(first, items) for each tail text[first, end) that is filed, shortest first, up to a
// position holding the expand-after character. The sieve ends the walk as soon as no filed text ends
// with the tail, so a key costs a few probes however many items there are.
template <class Visit>
void ForEachFiledTail(const char* text, int end, char expandAfter, Visit visit)
{
    unsigned hash = TextShortcutRegistry::kTailHashSeed;
    for (int first = end - 1; first >= 0; --first) {
        if (text[first] == expandAfter)
            break;
        hash = TextShortcutRegistry::ExtendTailHash(hash, text[first]);
        if (!TextShortcutMap.MayEndAKey(hash))
            break;
        if (!TextShortcutMap.MayBeAKey(hash))
            continue;
        if (const TextShortcutList* items = Candidates(text, first, end))
            visit(first, *items);
    }
}

// The expand-after key was typed: the tails before it. An item that may not end a longer word
// takes only the whole buffer or a tail after tab or LF here; AddLastWord gives it the whole last
// word.
void LookupBeforeExpandAfter(const char* text, int length, char expandAfter, ItemFilter filter, ItemList& found)
{
    const int end = length - 1;
    ForEachFiledTail(text, end, expandAfter, [&](int first, const TextShortcutList& items) {
        const bool startsWord = first == 0 || IsTabOrNewline(text[first - 1]);
        for (CItem* item : items) {
            if ((item->m_canBePartOfWord || startsWord) && Acceptable(item, filter, found))
                found.AddTail(item);
        }
    });
    if (length > 2)
        AddLastWord(text, end, expandAfter, false, filter, found);
}

// A character was typed: auto-expand items whose shortcut it completes.
void LookupAutoExpand(const char* text, int length, char expandAfter, ItemFilter filter, ItemList& found)
{
    ForEachFiledTail(text, length, expandAfter, [&](int first, const TextShortcutList& items) {
        for (CItem* item : items) {
            if ((item->m_canBePartOfWord || first == 0) && item->m_autoExpand && Acceptable(item, filter, found))
                found.AddTail(item);
        }
    });
    if (length > 1)
        AddLastWord(text, length, expandAfter, true, filter, found);
}

}  // namespace

void TypedTextBuffer::Clear()
{
    m_length = 0;
    m_text[0] = '\0';
}

void TypedTextBuffer::DropOldestIfFull()
{
    if (!IsFull() || m_length == 0)
        return;
    std::memmove(m_text, m_text + 1, static_cast<size_t>(m_length));   // the terminator moves too
    --m_length;
}

void TypedTextBuffer::Append(char ch)
{
    DropOldestIfFull();
    m_text[m_length++] = ch;
    m_text[m_length] = '\0';
}

void TypedTextBuffer::RemoveLast(int count)
{
    m_length = std::max(0, m_length - count);
    m_text[m_length] = '\0';
}

char ExpandAfterChar(int expandAfterPressing)
{
    static const char kChars[] = {' ', '\t', '.', ',', ';'};
    if (expandAfterPressing < 0 || expandAfterPressing >= static_cast<int>(sizeof(kChars)))
        return '\0';
    return kChars[expandAfterPressing];
}

ProgramHotkey MatchLeadingHotkey(DWORD code, const MatcherSettings& settings)
{
    if (code == 0)
        return ProgramHotkey::None;
    if (code == settings.keyFindDialog)
        return ProgramHotkey::FindDialog;
    if (code == settings.keyHideRestore)
        return ProgramHotkey::HideRestore;
    if (code == settings.keyActivateOrb)
        return ProgramHotkey::ActivateOrb;
    if (code == settings.keyMacroWizard)
        return ProgramHotkey::MacroWizard;
    return ProgramHotkey::None;
}

ProgramHotkey MatchRecorderHotkey(DWORD code, const MatcherSettings& settings)
{
    if (code == 0)
        return ProgramHotkey::None;
    if (code == settings.keyStartStopMacro)
        return ProgramHotkey::StartStopMacro;
    if (code == settings.keyAutoAdd)
        return ProgramHotkey::AutoAdd;
    return ProgramHotkey::None;
}

TypedKeyStep ApplyTypedKey(TypedTextBuffer& buffer, const MatcherKey& key, char expandAfter)
{
    const char ch = key.FirstChar();
    const bool shift = key.code & kShiftFlag;
    const DWORD compared = shift ? key.vk : key.code;
    // With Tab as the expand-after key, a plain Tab expands like the other expand-after keys.
    const bool tabExpands = expandAfter == '\t' && key.code == VK_TAB;
    const bool caret = IsCaretKey(compared) && !tabExpands;

    if (IsClipboardControl(ch) || (ch == '\0' && !caret))
        return {TypedKeyOutcome::Ignored, false};
    if (key.hookCode != 0 || IsModifierKey(key.vk))
        return {TypedKeyOutcome::Lookup, false};

    buffer.DropOldestIfFull();
    if (caret) {
        if (expandAfter != '\0')
            buffer.Append(expandAfter);
        return {TypedKeyOutcome::WordBreak, true};
    }
    if (IsFunctionOrLockKey(compared))
        return {TypedKeyOutcome::NoLookup, true};
    const bool altOrCtrl = key.code & (kAltFlag | kCtrlFlag);
    const bool backspaceIntoNothing = ch == '\b' && buffer.GetLength() == 0;
    if (!altOrCtrl && !backspaceIntoNothing)
        buffer.Append(ch);
    return {TypedKeyOutcome::Lookup, true};
}

BOOL LookupTypedText(TypedTextBuffer& buffer, char expandAfter, ItemFilter filter, ItemList& found)
{
    const int length = buffer.GetLength();
    if (length >= 2 && buffer.Last() == '\b') {
        buffer.RemoveLast(2);
        return FALSE;
    }
    if (length == 0)
        return TRUE;
    if (expandAfter != '\0' && buffer.Last() == expandAfter)
        LookupBeforeExpandAfter(buffer.GetText(), length, expandAfter, filter, found);
    else
        LookupAutoExpand(buffer.GetText(), length, expandAfter, filter, found);
    return TRUE;
}

const char* FindLastSeparator(const char* text, int length, char expandAfter)
{
    for (int i = length - 1; i >= 0; --i) {
        const char ch = text[i];
        if ((expandAfter != '\0' && ch == expandAfter) || ch == '\t' || ch == '\n' || ch == '\r' || ch == '}')
            return text + i;
    }
    return nullptr;
}

BOOL IsTabOrNewline(char ch)
{
    return ch == '\t' || ch == '\n';
}
