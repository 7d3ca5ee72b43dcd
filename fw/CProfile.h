#pragma once
// CProfile: the application's settings in the registry.
//
// Every value lives under HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>;
// the registry key may hold several levels ("Maker\Product"). Numbers are REG_DWORD, texts
// REG_SZ, blocks REG_BINARY. A value that is missing or of another type reads as the default.
// Until both the registry key and the profile name are set, reads give the defaults and
// writes fail.

#include "fw/CString.h"

#include <windows.h>

#include <vector>

class CProfile {
public:
    CProfile() = default;
    CProfile(LPCSTR registryKey, LPCSTR profileName);

    void SetRegistryKey(LPCSTR registryKey) { m_registryKey = registryKey; }
    void SetProfileName(LPCSTR profileName) { m_profileName = profileName; }
    const CString& GetRegistryKey() const { return m_registryKey; }
    const CString& GetProfileName() const { return m_profileName; }

    // The key path below HKEY_CURRENT_USER: "Software\<registry key>\<profile name>[\<section>]".
    CString GetSectionPath(LPCSTR section) const;

    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const;
    CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = "") const;
    BOOL GetProfileBinary(LPCSTR section, LPCSTR entry, std::vector<BYTE>& data) const;

    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
    // A null value deletes the entry; a null entry deletes the whole section.
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);
    BOOL WriteProfileBinary(LPCSTR section, LPCSTR entry, const void* data, UINT size);

private:
    bool IsSet() const { return !m_registryKey.IsEmpty() && !m_profileName.IsEmpty(); }
    HKEY OpenSection(LPCSTR section, REGSAM access) const;
    HKEY CreateSection(LPCSTR section);
    BOOL WriteValue(LPCSTR section, LPCSTR entry, DWORD type, const void* data, DWORD size);
    BOOL DeleteSection(LPCSTR section);

    CString m_registryKey;
    CString m_profileName;
};

// The profile of the running program; start-up names it, tests point it at a key of their own.
CProfile& AppProfile();
