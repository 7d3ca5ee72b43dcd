/*
 * Runs the start-up step that reads shared settings twice against a file in the program's
 * directory, once with the file present and once after it is deleted. Both calls return true, so
 * the result shows in g_sharedOptions and the gesture dead zone. The test works under its own
 * registry key and puts the profile's key and name back at the end.
 */
#include "engine/MouseGesture.h"
#include "fw/CProfile.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "model/SettingsFile.h"
#include "tests/support/FileBytes.h"
#include "ui/OrbKeysApp.h"

#include <gtest/gtest.h>

namespace {

// A start that asks for shared settings reads the settings file beside the program, and a shared
// MADeadZone counts for the gestures from then on.
TEST(SharedOptionsStartup, ASharedFileSetsTheModeAndTheGestureDeadZone)
{
    CString root;
    // The process id in the key name keeps two runs at the same time from sharing registry data.
    root.Format("OrbSharedStartup%lu", GetCurrentProcessId());
    CString savedKey = AppProfile().GetRegistryKey();
    CString savedName = AppProfile().GetProfileName();
    AppProfile().SetRegistryKey(root);
    AppProfile().SetProfileName("ORB Keys 3");
    CString path = GetProgramDirectory() + "orbkeys3.reg";
    // The dword is hexadecimal: 0x28 is 40, the dead zone expected below in place of the preset
    // 100.
    WriteFileBytes(static_cast<LPCSTR>(path), "REGEDIT4\r\r\n\"MADeadZone\"=dword:00000028\r\r\n");

    g_gestureDeadZone = 100;
    g_sharedOptions = 0;
    EXPECT_TRUE(theApp.ApplySharedSettings("\"C:\\Program Files\\ORB Keys\\ORBKeys.exe\" -path:x"));
    EXPECT_EQ(g_sharedOptions, 1);
    EXPECT_EQ(g_gestureDeadZone, 40);

    DeleteFileA(path);
    g_sharedOptions = 0;
    EXPECT_TRUE(theApp.ApplySharedSettings("\"C:\\Program Files\\ORB Keys\\ORBKeys.exe\" -path:x"));
    EXPECT_EQ(g_sharedOptions, 0) << "no file, no shared mode";

    ResetSharedOptionsCache();
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + root);
    AppProfile().SetRegistryKey(savedKey);
    AppProfile().SetProfileName(savedName);
}

} // namespace
