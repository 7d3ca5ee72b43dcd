// The shell's minimise-all and its undo, also from a playback thread of its own (where COM starts
// fresh); under Wine the shell leaves them unimplemented and our own minimising stands in.
#include <gtest/gtest.h>

#include "tests/support/TagRun.h"
#include "TestWindow.h"
#include "engine/TagExecutors.h"

#include <thread>

TEST(ShellTags, MinimizeAllAndUndoFromAPlaybackThread)
{
    TestWindow window("OrbShell minimise 4471", 30, 40, 300, 200);
    ASSERT_TRUE(IsWindowVisible(window.hwnd()));
    std::thread([] { RunTag(ExecWinMinAll, ""); }).join();
    PumpFor(200);
    EXPECT_TRUE(IsIconic(window.hwnd()));
    std::thread([] { RunTag(ExecWinUnMinAll, ""); }).join();
    PumpFor(200);
    EXPECT_FALSE(IsIconic(window.hwnd()));
}
