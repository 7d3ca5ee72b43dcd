#pragma once
// Points the program's profile at a registry key of this test process (empty at the start of each
// test), with shared-options mode off and a fresh cache; everything is removed afterwards.

#include "fw/CProfile.h"
#include "model/Settings.h"

#include <gtest/gtest.h>

#include <vector>

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root.Format("OrbSettingsTest%lu", GetCurrentProcessId());
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + m_root);
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        AppProfile().SetRegistryKey(m_root + "\\UJ_3.1_r111");
        AppProfile().SetProfileName("ORB Keys 3");
        g_sharedOptions = 0;
        ResetSharedOptionsCache();
    }

    void TearDown() override
    {
        g_sharedOptions = 0;
        ResetSharedOptionsCache();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + m_root);
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

    struct RawValue {
        bool found = false;
        CString name;   // as the registry spells it
        DWORD type = REG_NONE;
        std::vector<BYTE> data;
    };

    // The value as the registry holds it, found by name without regard to case.
    RawValue ReadRaw(const char* section, const char* name) const
    {
        RawValue raw;
        HKEY key;
        CString path = "Software\\" + m_root + "\\UJ_3.1_r111\\ORB Keys 3\\" + section;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
            return raw;
        for (DWORD index = 0;; ++index) {
            char valueName[256];
            DWORD nameLength = sizeof valueName;
            BYTE data[1024];
            DWORD size = sizeof data;
            DWORD type = 0;
            if (RegEnumValueA(key, index, valueName, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
                break;
            if (CString(valueName).CompareNoCase(name) != 0)
                continue;
            raw.found = true;
            raw.name = valueName;
            raw.type = type;
            raw.data.assign(data, data + size);
        }
        RegCloseKey(key);
        return raw;
    }

    CString m_root;
    CString m_savedKey;
    CString m_savedName;
};
