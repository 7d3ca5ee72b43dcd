#pragma once
// The shortcut matcher behind CMainFrame::OnKeyEventActive: what one key event in the active state
// means (a program hotkey, a key shortcut, a typed text shortcut, or nothing), as plain functions
// over the typed-text buffer and the registries, and the order of the effects of a hit.
//
// The frame owns the buffer's storage (the mouse and shell handlers empty it too); the effects
// (replies to the hook, playback, the duplicate chooser, the frame's own commands) go through a
// MatcherHost, so the whole sequence runs in tests with every effect recorded.

#include <windows.h>

#include <vector>

class CItem;
class ItemList;

// The last characters typed since the last reset, on storage of capacity + 1 bytes kept
// zero-terminated.
class TypedTextBuffer {
public:
    TypedTextBuffer(char* text, int& length, int capacity) : m_text(text), m_length(length), m_capacity(capacity) {}

    const char* GetText() const { return m_text; }
    int GetLength() const { return m_length; }
    char Last() const { return m_length > 0 ? m_text[m_length - 1] : '\0'; }
    bool IsFull() const { return m_length >= m_capacity; }

    void Clear();
    void DropOldestIfFull();
    void Append(char ch);       // drops the oldest character first when full
    void RemoveLast(int count);

private:
    char* m_text;
    int& m_length;
    int m_capacity;
};

// The settings the matcher reads on every key.
struct MatcherSettings {
    DWORD keyFindDialog = 0;
    DWORD keyHideRestore = 0;
    DWORD keyActivateOrb = 0;
    DWORD keyMacroWizard = 0;
    DWORD keyStartStopMacro = 0;
    DWORD keyAutoAdd = 0;
    int expandAfterPressing = 0;   // 0 space, 1 tab, 2 ".", 3 ",", 4 ";"
};
// The settings as stored, re-read at most a few times a second.
MatcherSettings ReadMatcherSettings();
// The next ReadMatcherSettings reads the store again (after the options change).
void ForgetMatcherSettings();

// The expand-after character of the setting; 0 for a value outside 0 to 4 (then nothing expands
// through it and caret keys break no word).
char ExpandAfterChar(int expandAfterPressing);

// One key event as the hook routing hands it over.
struct MatcherKey {
    int expandAfterFlag = 0;   // the key is the expand-after key
    UINT vk = 0;
    int charCount = 0;
    const char* chars = nullptr;
    DWORD code = 0;            // HotkeyCode: virtual key | modifiers << 16
    int hookCode = 0;          // 0 for an event from the input queue

    char FirstChar() const { return charCount > 0 && chars ? chars[0] : '\0'; }
};

enum class ProgramHotkey {
    None,
    FindDialog,
    HideRestore,
    ActivateOrb,
    MacroWizard,
    StartStopMacro,
    AutoAdd,
};
// The hotkeys that work even while playback is deactivated, then those that need it active.
ProgramHotkey MatchLeadingHotkey(DWORD code, const MatcherSettings& settings);
ProgramHotkey MatchRecorderHotkey(DWORD code, const MatcherSettings& settings);

// What a key that matched no key shortcut does to the buffer.
enum class TypedKeyOutcome {
    Ignored,       // no character worth keeping (or a copy/paste/cut control character): result 0
    WordBreak,     // a caret-moving key: the expand-after character was appended; result 0
    NoLookup,      // a function or lock key: result 0, buffer unchanged
    Lookup,        // look the buffer's tails up
};
struct TypedKeyStep {
    TypedKeyOutcome outcome = TypedKeyOutcome::Ignored;
    bool passNow = false;   // reply to the hook at once: the key goes on to the application
};
TypedKeyStep ApplyTypedKey(TypedTextBuffer& buffer, const MatcherKey& key, char expandAfter);

// Text lookup over the buffer into found (items the filter refuses, deactivated items and items
// already found are left out). A trailing Backspace is applied to the buffer instead (FALSE, no
// lookup). TRUE when the lookup ran.
using ItemFilter = BOOL (*)(const CItem* item);
BOOL LookupTypedText(TypedTextBuffer& buffer, char expandAfter, ItemFilter filter, ItemList& found);

// Separators of the last word: the expand-after character, tab, LF, CR and "}".
const char* FindLastSeparator(const char* text, int length, char expandAfter);
BOOL IsTabOrNewline(char ch);

// Hits whose dispatch waits for the thread's message loop (MatcherHost::DeferHits).
struct DeferredHits {
    std::vector<CItem*> items;   // FoundItemList as the search left it
    HWND target = nullptr;       // the window the hit plays into
    bool keyHit = false;         // a key shortcut (its keys are released), else a text shortcut
    DWORD code = 0;              // the key shortcut's HotkeyCode
    bool listItem = false;       // the item list's own run of its selected item: nothing to erase
};

// The effects of the matcher.
class MatcherHost {
public:
    virtual ~MatcherHost() = default;
    virtual void ReplyToHook(LRESULT result) = 0;            // ReplyMessage
    virtual bool IsActivated() = 0;                          // playback not deactivated
    virtual void RunProgramHotkey(ProgramHotkey hotkey) = 0;
    virtual HWND TakeTarget() = 0;                           // the window the hit plays into
    // Several hits: the user's choice among FoundItemList (null for none), the main window
    // minimized meanwhile; parent is the target.
    virtual CItem* ChooseDuplicate(HWND parent) = 0;
    virtual void RestoreTarget(HWND target) = 0;             // focus and foreground back
    virtual void ReleaseHotkeyKeys(DWORD code) = 0;
    virtual void EraseAbbreviation(CItem* item) = 0;
    virtual void ReleaseModifiers() = 0;                      // Shift when down, then held tag keys
    virtual void SetAppState(int state) = 0;
    virtual void SetDllExpanding(int on) = 0;
    virtual void WaitWithPump(int milliseconds) = 0;
    virtual void PlayItem(CItem* item, HWND target) = 0;
    virtual bool StartItemThread(CItem* item) = 0;            // separate-process items
    // The item selected in the program's own item list when that list has the keyboard focus
    // (the expand-after key with no hit runs it), else null.
    virtual CItem* GetFocusedListItem() = 0;
    virtual ItemFilter GetFolderFilter() = 0;
    // The key is being decided inside our own thread's handling of input: a window of ours is in
    // front, so our thread read the key from the system (under Wine from the X server) and waits
    // inside that read for the hook, which sent the key to us. Nothing that waits for the user
    // (the chooser, a playback with a <pause> or a QuickList) may run here: no further input is
    // read on this thread until we return.
    virtual bool InsideOwnInput() = 0;
    // The hits go to DispatchDeferredHits once the thread's message loop runs again.
    virtual void DeferHits(DeferredHits hits) = 0;
    // The hotkey goes to RunProgramHotkey once the thread's message loop runs again (most of them
    // open a dialog).
    virtual void DeferProgramHotkey(ProgramHotkey hotkey) = 0;
};

// CMainFrame::OnKeyEventActive's body: 1 when a key shortcut fired (the key was swallowed), else 0.
int MatchKeyEvent(MatcherHost& host, TypedTextBuffer& buffer, const MatcherKey& key, const MatcherSettings& settings);

// The dispatch of hits that MatchKeyEvent deferred (the application state is playing meanwhile):
// the chooser when several are still known, the erase or release, the playback, and the state back
// to active; for the item list's own run, the playback of its item. Items deleted since are left out.
void DispatchDeferredHits(MatcherHost& host, TypedTextBuffer& buffer, const DeferredHits& hits);
