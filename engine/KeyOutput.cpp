// Keystroke output shared by the player, the matcher, the executors and the recorder.
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "engine/Seams.h"
#include "hookdll/HookProtocol.h"

namespace {

// Modifier flags in the high word of a HotkeyCode.
constexpr DWORD kHotkeyShift = 1;
constexpr DWORD kHotkeyCtrl = 2;
constexpr DWORD kHotkeyAlt = 4;

} // namespace

void SendKeyEvent(WORD vk, DWORD flags, ULONG_PTR extraInfo)
{
    BYTE key = LOBYTE(vk);
    BYTE scan = static_cast<BYTE>(g_keyboard.mapVirtualKey(key, MAPVK_VK_TO_VSC));
    g_input.keybdEvent(key, scan, flags, extraInfo ? extraInfo : kOrbInputTag);
    PumpOneMessage();
    PumpOneMessage();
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
