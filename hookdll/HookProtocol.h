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
