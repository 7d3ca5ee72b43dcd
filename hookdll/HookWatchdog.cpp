/*
 * Finds out when the system has dropped the input hooks, and reads the time limit they work under.
 * CheckHooks compares the system's last input with the hooks' own stamp and, if input went past
 * them, calls the function StartHookWatchdog stored. ReadSystemHookLimit sets the limit used
 * there.
 */
#include "hookdll/HookWatchdog.h"

#include "hookdll/HookState.h"
#include "hookdll/HookTimings.h"

#include <cstdlib>

namespace {

// Hook thread only.
bool (*s_reinstall)();

} // namespace

void CheckHooks()
{
    LASTINPUTINFO input = {sizeof(input), 0};
    if (!s_reinstall || !GetLastInputInfo(&input))
        return;
    if (!HookMissedInput(GetTickCount(), input.dwTime, g_hook.lastSeenTick, g_hook.systemHookLimit))
        return;
    if (s_reinstall())
        NoteHookSawInput();  // the input that went past is not missed again
}

void ReadSystemHookLimit()
{
    DWORD value = 0;
    bool present = false;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        // Written as a number, or by hand as a text of digits.
        BYTE data[32] = {};
        // One byte less than the buffer, so a text stored without its terminator still ends at a
        // zero of data.
        DWORD type = 0, size = sizeof(data) - 1;
        if (RegQueryValueExA(key, "LowLevelHooksTimeout", nullptr, &type, data, &size) == ERROR_SUCCESS) {
            if (type == REG_DWORD && size == sizeof(DWORD)) {
                value = *reinterpret_cast<DWORD*>(data);
                present = true;
            } else if (type == REG_SZ) {
                value = strtoul(reinterpret_cast<char*>(data), nullptr, 10);
                present = true;
            }
        }
        RegCloseKey(key);
    }
    DWORD limit = SystemHookLimit(present, value);
    g_hook.systemHookLimit = limit;
    g_hook.replyTimeout = HookReplyTimeout(limit);
}

void StartHookWatchdog(bool (*reinstall)())
{
    s_reinstall = reinstall;
    // Stamping now keeps input from before the start from counting as missed.
    NoteHookSawInput();
}
