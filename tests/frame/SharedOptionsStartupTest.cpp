#include "engine/MouseGesture.h"
#include "fw/CProfile.h"
#include "model/Settings.h"
#include "tests/support/FileBytes.h"
#include "ui/SharedOptionsStartup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SharedOptionsStartup, ASharedFileSetsTheModeAndTheGestureDeadZone)
{
    CString root;
    root.Format("OrbSharedStartup%lu", GetCurrentProcessId());
    CString savedKey = AppProfile().GetRegistryKey();
    CString savedName = AppProfile().GetProfileName();
    AppProfile().SetRegistryKey(root);
    AppProfile().SetProfileName("ORB Keys 3");
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + "orb_shared_startup.reg";
    WriteFileBytes(path.c_str(), "REGEDIT4\r\r\n\"MADeadZone\"=dword:00000028\r\r\n");

    g_gestureDeadZone = 100;
    EXPECT_TRUE(ApplySharedOptions(path.c_str()));
    EXPECT_EQ(g_sharedOptions, 1);
    EXPECT_EQ(g_gestureDeadZone, 40);

    DeleteFileA(path.c_str());
    EXPECT_FALSE(ApplySharedOptions(path.c_str()));
    EXPECT_EQ(g_sharedOptions, 0);
    EXPECT_EQ(g_gestureDeadZone, 100) << "the registry's default again";

    ResetSharedOptionsCache();
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + root);
    AppProfile().SetRegistryKey(savedKey);
    AppProfile().SetProfileName(savedName);
}

} // namespace
