/*
 * Turns the tags' words and numbers into Windows constants and works out clock corrections and
 * cursor targets. The functions keep no state between calls and change neither windows, clock nor
 * session; callers pass in what they have read and carry out the answer. Input that is not
 * recognised gives a neutral result: -1, None, false, or the value unchanged.
 */
#include "engine/tags/WindowTagRules.h"

#include <cstring>

int ActWinShowCommand(int show, BOOL iconic)
{
    switch (show) {
    case 0: return SW_SHOWNORMAL;
    case 1: return SW_SHOWMINIMIZED;
    case 2: return SW_SHOWMAXIMIZED;
    // SW_SHOW would leave a minimised window minimised, so that case needs SW_RESTORE.
    case 3: return iconic ? SW_RESTORE : SW_SHOW;
    default: return -1;
    }
}

WinStateAction WinStateFromWord(const char* word)
{
    struct Row {
        const char* word;
        WinStateAction action;
    };
    static const Row rows[] = {
        {"MIN", WinStateAction::Minimize},
        {"MAX", WinStateAction::Maximize},
        {"RESTORE", WinStateAction::Restore},
        {"ALWAYS_TOP", WinStateAction::AlwaysOnTop},
        {"NOT_ALWAYS_TOP", WinStateAction::NotAlwaysOnTop},
    };
    for (const Row& row : rows) {
        if (std::strcmp(word, row.word) == 0)
            return row.action;
    }
    return WinStateAction::None;
}

bool ShutdownFlagsFromWord(const char* word, int force, UINT* flags)
{
    struct Row {
        const char* word;
        UINT flags;
    };
    static const Row rows[] = {
        {"LOGOFF", EWX_LOGOFF},
        {"SHUTDOWN", EWX_SHUTDOWN},
        {"REBOOT", EWX_REBOOT},
        {"POWEROFF", EWX_POWEROFF},
    };
    for (const Row& row : rows) {
        // "reboot" with force 1 gives EWX_REBOOT | EWX_FORCE. For an unknown word *flags is not
        // written, so callers must check the result first.
        if (lstrcmpiA(word, row.word) == 0) {
            *flags = row.flags | (force ? EWX_FORCE : 0);
            return true;
        }
    }
    return false;
}

bool ShutdownNeedsPrivilege(UINT flags)
{
    // EWX_FORCE is not in the mask, so a forced log-off still counts as needing no privilege.
    return (flags & (EWX_SHUTDOWN | EWX_REBOOT | EWX_POWEROFF)) != 0;
}

bool IsAppletUnavailable(DWORD majorVersion, const char* applet)
{
    static const char* const newerApplets[] = {"folders",    "netware",        "telephony", "admintools",
                                               "schedtasks", "netconnections", "infrared",  "userpasswords"};
    if (majorVersion > 4)
        return false;
    for (const char* name : newerApplets) {
        if (std::strcmp(applet, name) == 0)
            return true;
    }
    return false;
}

int DaylightCorrectionHours(BOOL wasDaylight, BOOL isDaylight, DWORD majorVersion)
{
    // The negations reduce both values to 0 or 1, so two different non-zero BOOLs still count as
    // equal.
    if (majorVersion < 5 || !wasDaylight == !isDaylight)
        return 0;
    return wasDaylight ? 1 : -1;
}

SYSTEMTIME AddHours(const SYSTEMTIME& time, int hours)
{
    constexpr LONGLONG kTicksPerHour = 36000000000LL;
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&time, &fileTime))
        return time;
    ULARGE_INTEGER ticks;
    ticks.LowPart = fileTime.dwLowDateTime;
    ticks.HighPart = fileTime.dwHighDateTime;
    // FILETIME counts units of 100 nanoseconds. For -1 hour the unsigned addition wraps round and
    // so subtracts, and the 64-bit sum carries between the two halves: 23:30 plus one hour becomes
    // 00:30 on the next day.
    ticks.QuadPart += static_cast<ULONGLONG>(hours * kTicksPerHour);
    fileTime.dwLowDateTime = ticks.LowPart;
    fileTime.dwHighDateTime = ticks.HighPart;
    // Starting from the input means that a failed conversion back returns the time unchanged.
    SYSTEMTIME result = time;
    FileTimeToSystemTime(&fileTime, &result);
    return result;
}

POINT MouseMoveTarget(int mode, int x, int y, POINT cursor, POINT windowCorner)
{
    switch (mode) {
    case kMoveRelativeToCursor: return {cursor.x + x, cursor.y + y};
    case kMoveRelativeToWindow: return {windowCorner.x + x, windowCorner.y + y};
    default: break;
    }
    if (x == -1 && y == -1)
        return cursor;
    return {x, y};
}
