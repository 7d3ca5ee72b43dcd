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
