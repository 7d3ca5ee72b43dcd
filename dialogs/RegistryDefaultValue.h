#pragma once
// Reads the default (unnamed) value of a registry key as text.

#include <windows.h>

constexpr DWORD kRegistryDefaultValueSize = 260;

// Copies the default value of root\subKey into `value` (kRegistryDefaultValueSize bytes), always
// terminated, and returns ERROR_SUCCESS; else the error of opening or reading the key. A value
// that does not fit the buffer with its terminator is a failure (ERROR_MORE_DATA), not a cut text.
LONG ReadRegistryDefaultValue(HKEY root, const char* subKey, char* value);
