// The pumped waits: elapsed time across the tick counter's wrap, and the flag wait.
#include "tests/support/FakeDesktop.h"

#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A private message number lets the window procedure tell the test's own post from whatever else
// Windows delivers to the window.
constexpr UINT kSetFlagMessage = WM_APP + 7;

// The flag is set only when this procedure is dispatched to, so a wait that sleeps without pumping
// messages would never see it.
LRESULT CALLBACK FlagWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kSetFlagMessage) {
        g_continueFlag = 1;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class WaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag and the wait state are globals, so a value left by one test would end or skip
        // the next test's wait.
        g_continueFlag = 0;
        g_waitState = WaitNone;
    }
    void TearDown() override { g_waitState = WaitNone; }
};

TEST_F(WaitTest, PumpedWaitSpansTheTickWrap)
{
    FakeDesktop desktop;
    // The second start lies 16 ticks before the wrap: a 50 ms wait ends at tick 34, and the
    // unsigned difference 34 - 0xFFFFFFF0 is still 50.
    for (DWORD start : {0u, 0xFFFFFFF0u}) {
        desktop.tick = start;
        WaitWithPump(50);
        EXPECT_EQ(50u, desktop.tick - start) << start;
    }
}

TEST_F(WaitTest, NegativeOrZeroWaitsNothing)
{
    FakeDesktop desktop;
    WaitWithPump(-5);
    WaitWithPump(0);
    EXPECT_EQ(0u, desktop.tick);
}

TEST_F(WaitTest, FlagWaitReturnsAtOnceWithoutAWaitState)
{
    FakeDesktop desktop;
    EXPECT_FALSE(WaitForContinue(g_continueFlag, 1000));
    EXPECT_EQ(0u, desktop.tick);
}

TEST_F(WaitTest, FlagWaitTimesOutInSlicesAcrossTheWrapAndClearsTheState)
{
    FakeDesktop desktop;
    // The counter wraps after 256 of the 1000 ms, so the wait ends at tick 744.
    desktop.tick = 0xFFFFFF00;
    // Being static, the counter is reachable from a lambda without captures; it is then reset by
    // assignment, as its initialisation happens only once.
    static int sliceCount;
    sliceCount = 0;
    g_clock.waitForMessages = [](DWORD milliseconds) -> DWORD {
        FakeDesktop::current->tick += milliseconds;
        ++sliceCount;
        return WAIT_TIMEOUT;
    };
    g_waitState = WaitKey;
    EXPECT_FALSE(WaitForContinue(g_continueFlag, 1000));
    EXPECT_EQ(1000u, desktop.tick - 0xFFFFFF00);
    EXPECT_GE(sliceCount, 50) << "the wait sleeps in short slices instead of spinning";
    EXPECT_EQ(WaitNone, g_waitState);
}

TEST_F(WaitTest, FlagSetByAHandlerEndsTheWait)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FlagWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrbFlagWaitTest";
    RegisterClassA(&wc);
    HWND window = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(window);
    PostMessageA(window, kSetFlagMessage, 0, 0);
    g_waitState = WaitEnter;
    DWORD start = GetTickCount();
    EXPECT_TRUE(WaitForContinue(g_continueFlag, 10000));
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(WaitNone, g_waitState);
    DestroyWindow(window);
}

TEST_F(WaitTest, FlagSetByAnotherThreadEndsTheWait)
{
    g_waitState = WaitLeftClick;
    std::thread setter([] {
        Sleep(50);
        g_continueFlag = 1;
    });
    DWORD start = GetTickCount();
    EXPECT_TRUE(WaitForContinue(g_continueFlag, 10000));
    EXPECT_LT(GetTickCount() - start, 5000u);
    // A std::thread that is still joinable when destroyed terminates the program, so the setter is
    // joined here.
    setter.join();
}

} // namespace
