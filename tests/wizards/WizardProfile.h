#pragma once
// The wizards' tests keep their settings under a registry key of their own, fresh for each test.
#include "fw/CProfile.h"

#include <windows.h>

inline void UseFreshWizardProfile()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysWizardTests");
    AppProfile().SetRegistryKey("OrbKeysWizardTests");
    AppProfile().SetProfileName("ORB Keys 3");
}
