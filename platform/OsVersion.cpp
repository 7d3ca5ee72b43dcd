/*
 * Asks Windows for its version once and reduces it to a small code that the rest compares.
 */
#include "platform/OsVersion.h"

// Filled during static initialization; initializers in other files must not count on it.
int g_osVersion = GetOsVersion();

int OsVersionCode(DWORD platformId, DWORD major, DWORD minor)
{
    if (platformId == VER_PLATFORM_WIN32_WINDOWS) {
        switch (minor) {
        case 0: return 0;
        case 10: return 1;
        case 90: return 2;
        default: return -1;
        }
    }
    if (platformId != VER_PLATFORM_WIN32_NT)
        return -1;
    if (major <= 4)
        return 3;
    if (major == 5 && minor == 0)
        return 4;
    if (major == 5 && minor == 1)
        return 5;
    return -1;
}

int GetOsVersion()
{
    OSVERSIONINFOEXA extended = {};
    extended.dwOSVersionInfoSize = sizeof(extended);
    if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&extended)))
        return OsVersionCode(extended.dwPlatformId, extended.dwMajorVersion, extended.dwMinorVersion);
    // Systems that reject the extended structure get a second try with the plain one.
    OSVERSIONINFOA plain = {};
    plain.dwOSVersionInfoSize = sizeof(plain);
    if (!GetVersionExA(&plain))
        return -1;
    return OsVersionCode(plain.dwPlatformId, plain.dwMajorVersion, plain.dwMinorVersion);
}

UINT TopmostMessageBoxFlag()
{
    // Codes 3 to 5 pass; an unknown version, -1, gets 0 like Windows 95 to Me.
    return g_osVersion > 2 ? MB_TOPMOST : 0;
}
