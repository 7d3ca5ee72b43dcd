#pragma once
// The phone book's entries as the connection picker lists them, through the dial-up functions
// of the loaded library (g_ras). The records are of the first, short layout (264 bytes each: the
// size, then the name), which every version of the service accepts.

#include "fw/CString.h"

#include <windows.h>

#include <vector>

struct DialUpEntryListing {
    std::vector<CString> names;   // in the order the service returns them
    DWORD error = 0;              // the service's error; 0 on success
    bool outOfMemory = false;     // a buffer could not be had: no entries, nothing to tell
};

inline constexpr DWORD kDialUpEntryRecordSize = 264;

DialUpEntryListing ListDialUpEntries();

// The text of a listing error for its message box: the service's own, or a fixed text when it
// has none.
CString DialUpEntryErrorText(DWORD error);
