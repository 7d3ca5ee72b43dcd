#include "dialogs/RegistryDefaultValue.h"

LONG ReadRegistryDefaultValue(HKEY root, const char* subKey, char* value)
{
    value[0] = '\0';
    HKEY key = nullptr;
    LONG result = RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, &key);
    if (result != ERROR_SUCCESS)
        return result;
    DWORD size = kRegistryDefaultValueSize;
    result = RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        value[0] = '\0';
        return result;
    }
    // A stored text need not end in a zero; one that fills the buffer has no room left for it.
    if (size < kRegistryDefaultValueSize) {
        value[size] = '\0';
        return ERROR_SUCCESS;
    }
    if (value[kRegistryDefaultValueSize - 1] == '\0')
        return ERROR_SUCCESS;
    value[0] = '\0';
    return ERROR_MORE_DATA;
}
