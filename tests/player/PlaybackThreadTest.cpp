// A separate-process item plays on its own thread; the application stays in state 4 until the
// starting thread has handled the thread's end.
#include "tests/support/FakeDesktop.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "engine/TagTables.h"
#include "model/Item.h"
#include "tests/support/PlainWindow.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <vector>

namespace {

std::vector<int> s_stateChanges;
DWORD s_stateThread;
std::vector<int> s_expandingCalls;
// Written on the playback thread and read by the test only after the end of the playback has been
// handled.
DWORD s_playThread;
HRESULT s_comOnPlayThread;
// Atomic because the test sets it while the playback thread is polling it.
std::atomic<bool> s_release;

// Holds the playback until the test lets it go, and notes the thread it runs on.
void ThreadProbeTag(const char*, int&, char*, int&, int)
{
    s_playThread = GetCurrentThreadId();
    // Returns S_FALSE if COM was already initialised on this thread and S_OK if this call was the
    // first. Both count as success and need a matching CoUninitialize.
    s_comOnPlayThread = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(s_comOnPlayThread))
        CoUninitialize();
    while (!s_release)
        Sleep(1);
}

const TagHandlerEntry kProbe = {"t:threadprobe", ThreadProbeTag};

// Plays an item on a real second thread, with recorders in place of the main frame's state
// callback and the hook library's call.
class PlaybackThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (g_tagMap.empty())
            BuildTagMaps();
        g_tagMap[kProbe.name] = &kProbe;
        main = CreatePlainWindow("OrbThreadTestMain", "main");
        desktop.foreground = main;
        // The callback stores the state itself; otherwise PumpUntilActive would wait until its
        // timeout.
        g_mainFrame = {main, [](int state) {
                           s_stateChanges.push_back(state);
                           s_stateThread = GetCurrentThreadId();
                           g_appState = state;
                       }};
        g_hookApi.setDllExpanding = [](int on) { s_expandingCalls.push_back(on); };
        s_stateChanges.clear();
        s_expandingCalls.clear();
        s_release = false;
        g_appState = StatePlaying;
    }
    void TearDown() override
    {
        g_tagMap.erase(kProbe.name);
        ResetMainFrameLink();
        UnloadHookLibrary();
        DestroyWindow(main);
        g_appState = StateActive;
    }

    // Handles messages while it waits, because the end of the playback is dealt with on this
    // thread. Time is the real clock, and the unsigned difference stays right when the tick count
    // wraps.
    bool PumpUntilActive(DWORD timeout)
    {
        DWORD start = GetTickCount();
        while (g_appState != StateActive && GetTickCount() - start < timeout) {
            // Waits at most 10 ms for input, so the state and the timeout are checked again even
            // when no message comes.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            while (PumpOneMessage()) {
            }
        }
        return g_appState == StateActive;
    }

    FakeDesktop desktop;
    HWND main = nullptr;
};

TEST_F(PlaybackThreadTest, StateStaysPlayingUntilTheStartingThreadHandlesTheEnd)
{
    CItem item;
    item.m_macro = "ab<t:threadprobe>cd";
    ASSERT_TRUE(StartPlayMacroThread(&item));
    // The probe still holds the first playback, so a second start must be refused.
    EXPECT_FALSE(StartPlayMacroThread(&item)) << "one playback at a time";
    EXPECT_TRUE(IsPlaybackThreadRunning());
    // No messages are handled during this sleep, and the state must not change by itself.
    Sleep(50);
    EXPECT_EQ(StatePlaying, g_appState.load());
    s_release = true;

    ASSERT_TRUE(PumpUntilActive(5000));
    // Exactly one change is expected, straight to active.
    EXPECT_EQ(std::vector<int>{StateActive}, s_stateChanges);
    EXPECT_EQ(GetCurrentThreadId(), s_stateThread) << "the state changes on the starting thread";
    EXPECT_EQ(std::vector<int>{0}, s_expandingCalls);
    EXPECT_FALSE(IsPlaybackThreadRunning());
    EXPECT_NE(GetCurrentThreadId(), s_playThread);
    EXPECT_EQ(S_FALSE, s_comOnPlayThread) << "the playback thread has COM initialised";
    // "cd" follows the probe in the macro, so the playback went on after the release.
    EXPECT_EQ("abcd", desktop.Typed());
}

} // namespace
