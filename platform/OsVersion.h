#pragma once
// The Windows version code the program's message boxes, tags and documents depend on.
#include <windows.h>

// 0 Windows 95, 1 Windows 98, 2 Windows Me, 3 NT 4 or older, 4 Windows 2000, 5 Windows XP,
// -1 anything else. Read once when the program starts.
extern int g_osVersion;

int OsVersionCode(DWORD platformId, DWORD major, DWORD minor);
int GetOsVersion();

// MB_TOPMOST on the systems where a system-modal box can still hide behind a topmost window, else 0.
UINT TopmostMessageBoxFlag();
