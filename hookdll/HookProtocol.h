#pragma once
// What HOOKDLL.dll and the program agree on beyond the exported functions: the names of the three
// registered messages, the event codes reported through GetHookProcCode, and the mark the program
// puts on its own synthesized input.

#include <windows.h>

#define ORB_KEYB_EVENT_MESSAGE "OrbKeybEvent"
#define ORB_MOUSE_EVENT_MESSAGE "OrbMouseEvent"
#define ORB_SHELL_EVENT_MESSAGE "OrbShellEvent"

// Shell event kinds, as GetHookProcCode reports them while "OrbShellEvent" is handled.
enum HookShellCode {
    HookShellCreated = 1,
    HookShellDestroyed = 2,
    HookShellActivated = 4,
};

// Extra-info value of every event the program synthesizes. The hook library lets such events pass
// without asking the main window: a playback on the user-interface thread would otherwise wait on
// itself, since SendInput returns only after the hooks have seen every event.
constexpr ULONG_PTR kOrbInputTag = 0x0B5C3E7D;

// Bits of GetDllKeybState.
enum HookModifierBits {
    HookShiftBit = 1,
    HookCtrlBit = 2,
    HookAltBit = 4,
};

// A key event the hook posted (it did not wait for the answer) carries the modifiers held with it
// in bits 25 to 27 of the keystroke flags (HookModifierBits), and bit 28 says so: by the time the
// program reads a posted key, the library's key state may have moved on. A sent key carries
// nothing: while it waits, GetDllKeybState is its state; and the mark tells the two apart.
constexpr LPARAM kKeyFlagCarriesModifiers = LPARAM(1) << 28;
constexpr int kKeyFlagModifierShift = 25;
constexpr LPARAM kKeyFlagCarriedBits = kKeyFlagCarriesModifiers | (LPARAM(7) << kKeyFlagModifierShift);

constexpr LPARAM CarryModifiers(LPARAM flags, int modifiers)
{
    return flags | kKeyFlagCarriesModifiers | (static_cast<LPARAM>(modifiers & 7) << kKeyFlagModifierShift);
}

// A sent key event, or a sent window event (its lParam), with keys posted before it: bit 25. Only
// then does the program take the posted ones first; a peek for them is not free under Wine.
constexpr LPARAM kEventFollowsPostedKeys = LPARAM(1) << 25;

// The modifiers a key event carries, or -1 when it carries none.
constexpr int CarriedModifiers(LPARAM flags)
{
    return flags & kKeyFlagCarriesModifiers ? static_cast<int>((flags >> kKeyFlagModifierShift) & 7) : -1;
}

// What SetKeyWaitMode says: which keys wait for the program's answer.
enum KeyWaitMode {
    KeyWaitListed = 0,  // Enter, Ctrl+Break and the published codes wait; the others are posted
    KeyWaitEvery = 1,   // every key waits
    // A window of the program that takes the user's keys (a QuickList, the chooser) is coming up but
    // is not yet in front. A key typed meanwhile would go to the window still in front, and when the
    // program is slow to answer (it is busy building that window) the hook cannot wait long enough
    // to swallow it. So the hook swallows every typing key (IsTypeAheadKey) at once and posts it to
    // the program with kKeyKeptForProgram set, which hands it to its window; the other keys wait as
    // with KeyWaitEvery.
    KeyWaitKeepTypeAhead = 2,
};

// wParam bit of an "OrbKeybEvent" key that the hook swallowed for the program (KeyWaitKeepTypeAhead):
// no application got it, and the program must see to it that it is not lost.
constexpr WPARAM kKeyKeptForProgram = 0x10000;

// The keys a window of the program that is coming up takes from the user: typing and moving keys
// (letters, digits, the keypad, punctuation, blank, Tab, Enter, Esc, Backspace, Delete, the arrows,
// Home, End and the page keys) with no modifier but Shift. Modifiers, lock keys, function keys,
// Ctrl+Break and every chord with Ctrl or Alt go their usual way.
constexpr bool IsTypeAheadKey(DWORD vk, int modifiers)
{
    if (modifiers & (HookCtrlBit | HookAltBit))
        return false;
    return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_SPACE ||
           (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_DELETE || (vk >= '0' && vk <= '9') ||
           (vk >= 'A' && vk <= 'Z') || (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) || (vk >= VK_OEM_1 && vk <= VK_OEM_3) ||
           (vk >= VK_OEM_4 && vk <= VK_OEM_8) || vk == VK_OEM_102;
}

// Knowing when a window's thread has taken the keys a playback sent it. The program watches that
// thread (WatchKeysTaken) and sends this key, down and up, after the others. Keys are taken from a
// thread's queue in the order they came, so when the thread takes the key-up of this one every key
// before it has reached the window. The library's keyboard hook in that thread swallows the key and
// sets the named event. The key is one no keyboard has.
constexpr BYTE kKeysTakenMarkerKey = 0x97;
#define ORB_KEYS_TAKEN_EVENT "Local\\OrbKeysKeysTaken"
