// Keystroke output shared by the player, the matcher, the executors and the recorder.
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "hookdll/HookProtocol.h"
#include "hookdll/HookTimings.h"
#include "model/Item.h"

namespace {

// Modifier flags in the high word of a HotkeyCode.
constexpr DWORD kHotkeyShift = 1;
constexpr DWORD kHotkeyCtrl = 2;
constexpr DWORD kHotkeyAlt = 4;

// Shift state bits of VkKeyScanEx.
constexpr BYTE kScanShift = 1;
constexpr BYTE kScanCtrl = 2;
constexpr BYTE kScanAlt = 4;

// The last character typed was a CR, so an LF right after it is the same line end. Kept across
// calls and playbacks.
std::atomic<bool> s_lastWasCr{false};

// The layout of the window in front, as TypeChar last asked for it. Asking costs two round trips
// to the system (under Wine to its server, which carries every key the playback sends and those the
// application in front takes meanwhile): the characters of one stretch of text reuse the answer
// for as long as the hook library trusts its look at the window in front. A playback and each of
// its tags ask again (a tag may bring another window in front). The user-interface thread and a
// separate-process item's thread never type at once (one playback at a time).
struct TypingLayout {
    bool known = false;
    DWORD askedAt = 0;
    HKL layout = nullptr;
};
TypingLayout s_typingLayout;

HKL LayoutForTyping()
{
    const DWORD now = g_clock.tickCount();
    if (!s_typingLayout.known || now - s_typingLayout.askedAt >= kFrontWindowFresh)
        s_typingLayout = {true, now, g_keyboard.foregroundLayout()};
    return s_typingLayout.layout;
}

// After a key event: the thread's messages go on being handled (hook events, Ctrl+Break). A second
// round only when the first found something: an empty look at the queue is a round trip too.
void PumpAfterKeyEvent()
{
    if (PumpOneMessage())
        PumpOneMessage();
}

bool IsHeld(const KeyEntry* toggle)
{
    return toggle && toggle->held;
}

void SendUnicodeEvent(wchar_t ch, DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = ch;
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    input.ki.dwExtraInfo = kOrbInputTag;
    g_input.sendInput(1, &input, sizeof(INPUT));
    PumpAfterKeyEvent();
}

// A character no key of the layout produces (VkKeyScanEx gives -1) goes out as itself: any key
// with modifiers would type something else.
void TypeUnicodeChar(char ch)
{
    wchar_t wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &ch, 1, &wide, 1) != 1)
        return;
    SendUnicodeEvent(wide, 0);
    SendUnicodeEvent(wide, KEYEVENTF_KEYUP);
}

void TypeWithModifiers(BYTE vk, BYTE shiftState)
{
    bool shift = shiftState & kScanShift;
    bool ctrl = shiftState & kScanCtrl;
    bool alt = shiftState & kScanAlt;
    if (shift)
        SendKeyEvent(VK_SHIFT, 0);
    if (ctrl)
        SendKeyEvent(VK_CONTROL, 0);
    if (alt)
        SendKeyEvent(VK_MENU, 0);
    SendKeyEvent(vk, 0);
    SendKeyEvent(vk, KEYEVENTF_KEYUP);
    // A modifier that <shift>, <ctrl> or <alt> holds stays down.
    if (shift && !IsHeld(g_shiftKey))
        SendKeyEvent(VK_SHIFT, KEYEVENTF_KEYUP);
    if (ctrl && !IsHeld(g_ctrlKey))
        SendKeyEvent(VK_CONTROL, KEYEVENTF_KEYUP);
    if (alt && !IsHeld(g_altKey))
        SendKeyEvent(VK_MENU, KEYEVENTF_KEYUP);
}

bool IsModifierKey(int vk)
{
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
}

} // namespace

void SendKeyEvent(WORD vk, DWORD flags, ULONG_PTR extraInfo)
{
    BYTE key = LOBYTE(vk);
    BYTE scan = static_cast<BYTE>(g_keyboard.mapVirtualKey(key, MAPVK_VK_TO_VSC));
    g_input.keybdEvent(key, scan, flags, extraInfo ? extraInfo : kOrbInputTag);
    PumpAfterKeyEvent();
}

void ForgetTypingLayout()
{
    s_typingLayout = {};
}

void ReleaseHotkeyKeys(DWORD hotkeyCode)
{
    DWORD modifiers = HIWORD(hotkeyCode);
    bool ctrl = modifiers & kHotkeyCtrl;
    bool alt = modifiers & kHotkeyAlt;
    SendKeyEvent(LOWORD(hotkeyCode), KEYEVENTF_KEYUP);
    if (alt)
        SendKeyEvent(VK_MENU, KEYEVENTF_KEYUP | (g_rightAlt ? KEYEVENTF_EXTENDEDKEY : 0));
    if (ctrl)
        SendKeyEvent(VK_CONTROL, KEYEVENTF_KEYUP | (g_rightCtrl ? KEYEVENTF_EXTENDEDKEY : 0));
    if (modifiers & kHotkeyShift) {
        bool extended = (ctrl && g_rightCtrl) || (alt && g_rightAlt);
        SendKeyEvent(VK_SHIFT, KEYEVENTF_KEYUP | (extended ? KEYEVENTF_EXTENDEDKEY : 0));
    }
    WaitWithPump(50);
}

void TypeChar(char ch)
{
    if (g_stopFlag || CurrentAppState() == StateActive)
        return;
    if (ch == '\n' && s_lastWasCr) {
        s_lastWasCr = false;
        return;
    }
    s_lastWasCr = ch == '\r';
    SHORT scan = g_keyboard.vkKeyScanEx(ch, LayoutForTyping());
    if (scan == -1) {
        TypeUnicodeChar(ch);
        return;
    }
    TypeWithModifiers(LOBYTE(scan), HIBYTE(scan));
}

// TypeChar itself skips the LF of a CR LF pair.
void TypeText(const char* buffer, int length)
{
    for (int i = 0; i < length; ++i) {
        if (g_stopFlag || CurrentAppState() == StateActive)
            return;
        TypeChar(buffer[i]);
    }
}

void PressKeyTag(KeyEntry& entry)
{
    WORD vk = static_cast<WORD>(entry.virtualKey);
    if (!IsModifierKey(entry.virtualKey)) {
        SendKeyEvent(vk, 0);
        SendKeyEvent(vk, KEYEVENTF_KEYUP);
        return;
    }
    SendKeyEvent(vk, entry.held ? KEYEVENTF_KEYUP : 0);
    entry.held = !entry.held;
}

void ReleaseHeldKeys()
{
    for (int i = 0; i < g_keyTableCount; ++i) {
        KeyEntry& entry = g_keyTable[i];
        if (!entry.held)
            continue;
        entry.held = 0;
        SendKeyEvent(static_cast<WORD>(entry.virtualKey), KEYEVENTF_KEYUP);
    }
}

void EraseAbbreviation(const CItem* item)
{
    if (g_shiftDown) {
        KeyboardInputArray release;
        release.Add(VK_SHIFT, KEYEVENTF_KEYUP).Send();
    }
    KeyboardInputArray erase;
    erase.AddBackspaces(item->m_textShortcut.GetLength() + (item->m_autoExpand ? 0 : 1)).Send();
    // Keys typed next queue up behind the backspaces; a command tag may act on the windows at once
    // (switch the one in front, say), so it waits until the backspaces have gone to the target.
    if (!HasNoCommandTags(item))
        WaitWithPump(10);
}

BOOL HasNoCommandTags(const CItem* item)
{
    for (const TagSyntaxEntry* row = g_tagSyntaxTable; row->tag[0]; ++row) {
        if (item->m_macro.Find(row->tag) >= 0)
            return FALSE;
    }
    return TRUE;
}
