// The cross-built tests start under Wine and see the Windows API.
#include <gtest/gtest.h>
#include <windows.h>

TEST(Smoke, RunsUnderWindowsApi)
{
    OSVERSIONINFOA info = {sizeof(info)};
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_GE(info.dwMajorVersion, 6u);
}
