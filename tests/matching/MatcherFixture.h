/*
 * Key turns a key press into a MatcherKey and passes it to MatchKeyEvent with the host, the
 * typed-text buffer and the settings; Type does so for a whole string. The matcher's reactions
 * come back as calls on RecordingHost, many of them logged as short strings that tests compare
 * through Decisions. A test scripts the host by setting its public fields before typing. Items are
 * found through global registries, so TearDown has to empty the lists between tests.
 */
#pragma once
// A matcher with every effect recorded: items are made in the registries as documents would make
// them, keys are typed as the hook routing would hand them over.

#include "engine/ShortcutMatcher.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "tests/support/NullMatcherHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class RecordingHost : public NullMatcherHost {
public:
    void ReplyToHook(LRESULT result) override { Log("reply " + std::to_string(result)); }
    bool IsActivated() override { return activated; }
    void RunProgramHotkey(ProgramHotkey hotkey) override { Log("hotkey " + std::to_string(static_cast<int>(hotkey))); }
    HWND TakeTarget() override { return target; }
    // Copies the candidates first, because the matcher empties FoundItemList before the test can
    // look. A chosenRow outside the list, such as -1, returns null, as closing the chooser would.
    CItem* ChooseDuplicate(HWND) override
    {
        choices.clear();
        for (CItem* item : FoundItemList)
            choices.push_back(item);
        Log("chooser");
        return chosenRow >= 0 && chosenRow < static_cast<int>(choices.size()) ? choices[chosenRow] : nullptr;
    }
    void ReleaseHotkeyKeys(DWORD code) override { Log("release " + std::to_string(code)); }
    void EraseAbbreviation(CItem* item) override { Log("erase " + Name(item)); }
    void SetAppState(int state) override
    {
        appState = state;
        Log("state " + std::to_string(state));
    }
    void PlayItem(CItem* item, HWND) override { Log("play " + Name(item)); }
    bool StartItemThread(CItem* item) override
    {
        Log("thread " + Name(item));
        return true;
    }
    CItem* GetFocusedListItem() override { return focusedListItem; }
    ItemFilter GetFolderFilter() override { return filter; }
    bool InsideOwnInput() override { return insideOwnInput; }
    void DeferHits(DeferredHits hits) override
    {
        Log("deferred");
        deferred.push_back(std::move(hits));
    }
    void DeferProgramHotkey(ProgramHotkey hotkey) override
    {
        Log("deferred hotkey " + std::to_string(static_cast<int>(hotkey)));
    }

    // Only what shows the decisions: erasing, playing, choosing, hotkeys.
    std::vector<std::string> Decisions() const
    {
        std::vector<std::string> decisions;
        for (const std::string& entry : log) {
            // rfind with position 0 is a prefix test: "reply 1" and "state 4" drop out, "release
            // 46" stays.
            if (entry.rfind("reply", 0) != 0 && entry.rfind("state", 0) != 0)
                decisions.push_back(entry);
        }
        return decisions;
    }

    bool activated = true;
    HWND target = reinterpret_cast<HWND>(0x1234);
    int chosenRow = 0;
    CItem* focusedListItem = nullptr;
    bool insideOwnInput = false;
    std::vector<DeferredHits> deferred;
    ItemFilter filter = [](const CItem*) -> BOOL { return TRUE; };
    int appState = 1;
    std::vector<CItem*> choices;
    std::vector<std::string> log;

private:
    static std::string Name(const CItem* item) { return item->m_name.GetString(); }
    void Log(std::string entry) { log.push_back(std::move(entry)); }
};

// Tests fill this with designated initializers, which must follow the declaration order:
// {.deactivated = true, .key = ...} stops compiling if those two fields are swapped.
struct ItemOptions {
    bool autoExpand = false;
    bool partOfWord = false;
    bool deactivated = false;
    DWORD key = 0;
};

class MatcherTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The lists hold raw pointers to items this fixture owns, so they are emptied before the
        // items are destroyed.
        GlobalItemList.RemoveAll();
        FoundItemList.RemoveAll();
        DefaultItem = nullptr;
    }

    CItem* Add(const char* name, const char* text, ItemOptions options = {})
    {
        items.push_back(std::make_unique<CItem>());
        CItem* item = items.back().get();
        item->m_name = name;
        item->SetTextShortcut(text);
        item->m_autoExpand = options.autoExpand;
        item->m_canBePartOfWord = options.partOfWord;
        item->m_deactivated = options.deactivated;
        item->m_keyShortcut = options.key;
        GlobalItemList.AddTail(item);
        return item;
    }

    // One key as the hook routing hands it over: the character it produced and its HotkeyCode.
    int Key(UINT vk, DWORD modifiers = 0, char ch = '\0')
    {
        MatcherKey key;
        key.vk = vk;
        key.chars = &ch;
        key.charCount = ch ? 1 : 0;
        // Modifiers go in the high word, the virtual key in the low one: K with 6 (Ctrl+Alt) gives
        // 0x4B | 6 << 16 = 0x0006004B, the form m_keyShortcut uses.
        key.code = vk | modifiers << 16;
        key.expandAfterFlag = IsExpandAfter(vk, ch);
        return MatchKeyEvent(host, buffer, key, settings);
    }

    void Type(const std::string& text)
    {
        for (char ch : text)
            Key(VirtualKeyOf(ch), ShiftOf(ch), ch);
    }

    std::string Typed() const { return std::string(typed, typedLength); }

    // Letter keys have the code of the capital, so 'c' gives 'A' + 2 = 'C'; capitals and digits
    // are their own code. Characters not listed end up as VK_OEM_2, so a test that needs another
    // key must add a case.
    static UINT VirtualKeyOf(char ch)
    {
        if (ch >= 'a' && ch <= 'z')
            return 'A' + (ch - 'a');
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            return ch;
        switch (ch) {
        case ' ': return VK_SPACE;
        case '\t': return VK_TAB;
        case '\b': return VK_BACK;
        case '\r': return VK_RETURN;
        case '.': return VK_OEM_PERIOD;
        case ',': return VK_OEM_COMMA;
        case ';': return VK_OEM_1;
        case '}': return VK_OEM_6;
        default: return VK_OEM_2;
        }
    }
    static DWORD ShiftOf(char ch) { return (ch >= 'A' && ch <= 'Z') || ch == '}' ? 1 : 0; }

    // Space and Tab are recognised by key, the other choices by character; the check for a nonzero
    // ch keeps keys without a character, such as F5, from matching.
    bool IsExpandAfter(UINT vk, char ch) const
    {
        switch (settings.expandAfterPressing) {
        case 0: return vk == VK_SPACE;
        case 1: return vk == VK_TAB;
        default: return ch && ch == ExpandAfterChar(settings.expandAfterPressing);
        }
    }

    std::vector<std::unique_ptr<CItem>> items;
    RecordingHost host;
    MatcherSettings settings;
    char typed[21] = {};
    int typedLength = 0;
    // Works directly on typed and typedLength, which is how Typed sees its changes; the capacity
    // of 20 leaves the last byte of the array spare.
    TypedTextBuffer buffer{typed, typedLength, 20};
};
