/*
 * Reads and writes typed registry values, opening the section's key for the operation and closing
 * it again, so no key handle is kept between public calls. Reads pass through OpenSection, which
 * fails on a missing key, and QueryValue, which checks the type. Writes pass through WriteValue
 * and CreateSection, which makes the missing key.
 */
#include "fw/CProfile.h"

#include <cstring>

namespace {

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

// Reads one value of the given type; false when it is missing or of another type.
bool QueryValue(HKEY key, LPCSTR entry, DWORD wantedType, std::vector<BYTE>& data)
{
    // Asks for the size, then reads into a buffer of that size, and starts again if the value has
    // outgrown it meanwhile.
    for (;;) {
        DWORD type = REG_NONE;
        DWORD size = 0;
        if (RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != wantedType)
            return false;
        data.resize(size);
        LONG result = RegQueryValueExA(key, entry, nullptr, &type, data.empty() ? nullptr : data.data(), &size);
        if (result == ERROR_MORE_DATA)
            continue;   // the value grew between the two calls
        if (result != ERROR_SUCCESS || type != wantedType)
            return false;
        // The second call may deliver fewer bytes than the first announced, so the buffer is cut
        // to what was read.
        data.resize(size);
        return true;
    }
}

} // namespace

CProfile::CProfile(LPCSTR registryKey, LPCSTR profileName) : m_registryKey(registryKey), m_profileName(profileName)
{
}

CString CProfile::GetSectionPath(LPCSTR section) const
{
    // "Maker\Product", "Main" and section "View" give "Software\Maker\Product\Main\View"; a null
    // or empty section gives the profile's own key.
    CString path = "Software\\" + m_registryKey + "\\" + m_profileName;
    if (section && *section)
        path += CString("\\") + section;
    return path;
}

UINT CProfile::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const
{
    HKEY key = OpenSection(section, KEY_QUERY_VALUE);
    if (!key)
        return static_cast<UINT>(defaultValue);
    std::vector<BYTE> data;
    // The registry does not enforce four bytes for a REG_DWORD, and the copy below reads exactly
    // that many.
    bool found = QueryValue(key, entry, REG_DWORD, data) && data.size() == sizeof(DWORD);
    RegCloseKey(key);
    if (!found)
        return static_cast<UINT>(defaultValue);
    DWORD value;
    memcpy(&value, data.data(), sizeof value);
    return value;
}

CString CProfile::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) const
{
    HKEY key = OpenSection(section, KEY_QUERY_VALUE);
    if (!key)
        return CString(defaultValue);
    std::vector<BYTE> data;
    bool found = QueryValue(key, entry, REG_SZ, data);
    RegCloseKey(key);
    if (!found)
        return CString(defaultValue);
    // The stored size counts the terminator, when the writer put one.
    size_t length = 0;
    // Stops at the first zero or at the end of the data, as a stored text may lack its terminator:
    // three bytes 'a', 'b', 0 and two bytes 'a', 'b' both give length 2.
    while (length < data.size() && data[length] != 0)
        ++length;
    return CString(reinterpret_cast<const char*>(data.data()), static_cast<int>(length));
}

BOOL CProfile::GetProfileBinary(LPCSTR section, LPCSTR entry, std::vector<BYTE>& data) const
{
    data.clear();
    HKEY key = OpenSection(section, KEY_QUERY_VALUE);
    if (!key)
        return FALSE;
    bool found = QueryValue(key, entry, REG_BINARY, data);
    RegCloseKey(key);
    // A failed read may have sized the buffer already, so the caller gets an empty one with FALSE.
    if (!found)
        data.clear();
    return found ? TRUE : FALSE;
}

BOOL CProfile::WriteProfileInt(LPCSTR section, LPCSTR entry, int value)
{
    // A negative number is stored by its bit pattern: -1 becomes 0xFFFFFFFF, which GetProfileInt
    // returns as a UINT and a cast to int turns back into -1.
    auto data = static_cast<DWORD>(value);
    return WriteValue(section, entry, REG_DWORD, &data, sizeof data);
}

BOOL CProfile::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value)
{
    // Tested before the value, so a null entry deletes the section whatever the value is.
    if (!entry)
        return DeleteSection(section);
    if (!value) {
        // Opens rather than creates, so deleting from a missing section fails without leaving a
        // new key behind. An entry that does not exist gives FALSE as well.
        HKEY key = OpenSection(section, KEY_SET_VALUE);
        if (!key)
            return FALSE;
        LONG result = RegDeleteValueA(key, entry);
        RegCloseKey(key);
        return result == ERROR_SUCCESS;
    }
    // The terminator is stored too: "abc" writes four bytes.
    return WriteValue(section, entry, REG_SZ, value, static_cast<DWORD>(strlen(value) + 1));
}

BOOL CProfile::WriteProfileBinary(LPCSTR section, LPCSTR entry, const void* data, UINT size)
{
    return WriteValue(section, entry, REG_BINARY, data, size);
}

HKEY CProfile::OpenSection(LPCSTR section, REGSAM access) const
{
    HKEY key = nullptr;
    if (!IsSet() || RegOpenKeyExA(HKEY_CURRENT_USER, GetSectionPath(section), 0, access, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY CProfile::CreateSection(LPCSTR section)
{
    HKEY key = nullptr;
    if (!IsSet() || RegCreateKeyExA(HKEY_CURRENT_USER, GetSectionPath(section), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

BOOL CProfile::WriteValue(LPCSTR section, LPCSTR entry, DWORD type, const void* data, DWORD size)
{
    HKEY key = CreateSection(section);
    if (!key)
        return FALSE;
    LONG result = RegSetValueExA(key, OrEmpty(entry), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

BOOL CProfile::DeleteSection(LPCSTR section)
{
    // Without a section the path would be the profile's own key, and the tree deletion would take
    // every setting with it.
    if (!IsSet() || !section || !*section)
        return FALSE;
    return RegDeleteTreeA(HKEY_CURRENT_USER, GetSectionPath(section)) == ERROR_SUCCESS;
}

CProfile& AppProfile()
{
    // Built at the first call and shared by all callers; unnamed until the registry key and
    // profile name are set.
    static CProfile profile;
    return profile;
}
