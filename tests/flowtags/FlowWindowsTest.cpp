// The windows of the flow tags for real: <pause> with its window, <msg> and <msgoff>, and the
// pause window's capture mode that the recorder uses.
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/FocusHandBack.h"
#include "engine/MsgWindowDlg.h"
#include "engine/PlaybackPausedDlg.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "engine/TagTables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// At file level so that the message box lambda, which captures nothing, can reach it.
std::vector<std::string> s_prompts;

class FlowWindowsTest : public ::testing::Test {
protected:
    // The seams are reset first, since a reset afterwards would throw away the message box set
    // here. The flags and states are globals of the process and may still hold what an earlier
    // test left.
    void SetUp() override
    {
        ResetSeams();
        s_prompts.clear();
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) -> int {
            s_prompts.push_back(text);
            return IDOK;
        };
        g_appState = StatePlaying;
        g_cancelFlag = g_continueFlag = 0;
        g_waitState = WaitNone;
    }
    // The helper is joined first: it may still be polling the pause window or about to set the
    // continue flag, and destroying a std::thread that is still joinable ends the program.
    void TearDown() override
    {
        if (m_helper.joinable())
            m_helper.join();
        CloseMessageWindows();
        ResetSeams();
        g_appState = StateActive;
        g_cancelFlag = g_continueFlag = 0;
        g_waitState = WaitNone;
    }

    // Runs the action on a helper thread once the pause window is up (the tag itself waits on this
    // thread, dispatching messages); gives up after ten seconds.
    void WhenPaused(std::function<void(HWND)> action)
    {
        // The action is copied into the thread because WhenPaused returns while the thread is
        // running. A helper from an earlier call must be joined before this assignment, as
        // assigning over a joinable std::thread terminates the process.
        m_helper = std::thread([action] {
            for (int i = 0; i < 1000; ++i) {
                // The global is read once, so the null test and the later use see the same pointer
                // even if the pause ends in between.
                CPlaybackPausedDlg* dialog = g_pauseDlg;
                // The window alone is not enough. Until the wait state is WaitEnter the tag is not
                // yet waiting, and a cancel outside a pause has no effect.
                if (dialog && dialog->GetSafeHwnd() && g_waitState == WaitEnter) {
                    action(dialog->GetSafeHwnd());
                    return;
                }
                Sleep(10);
            }
            // Reached after 1000 rounds of 10 ms; it lets go of a tag that may still be waiting,
            // so the test fails on its checks instead of hanging.
            g_continueFlag = 1;
        });
    }

    // Calls the handler without the playback around it, reading from the start of the arguments.
    // What comes back is the output length the handler leaves: 0 to go on, -1 to end the
    // repetition.
    int Exec(TagHandler handler, const char* arguments)
    {
        char output[kTagOutputSize];
        int outputLength = 0;
        int position = 0;
        handler(arguments, position, output, outputLength, 0);
        return outputLength;
    }

    std::thread m_helper;
};

// The expected place counts from the far screen edges: on a screen of 1920 by 1080 the window's
// left edge would be at 1710 and its top at 960.
TEST_F(FlowWindowsTest, PauseShowsItsWindowAtTheDefaultPlaceAndEndsOnEnter)
{
    RECT seen = {};
    std::atomic<bool> visible{false};
    WhenPaused([&](HWND window) {
        GetWindowRect(window, &seen);
        visible = IsWindowVisible(window) != FALSE;
        // What the key handler does with an Enter during the pause.
        g_continueFlag = 1;
    });
    EXPECT_EQ(0, Exec(ExecPause, ""));
    // The rectangle is written on the helper thread without a lock; after the join it can be read.
    m_helper.join();
    EXPECT_TRUE(visible);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) - 210, seen.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) - 120, seen.top);
    EXPECT_EQ(nullptr, g_pauseDlg.load());
    EXPECT_EQ(WaitNone, g_waitState);
    EXPECT_FALSE(g_cancelFlag);
}

// Each coordinate is judged on its own: -1 falls back to the default for x while 40 is still used
// for y.
TEST_F(FlowWindowsTest, PauseAtAGivenPlaceWithNegativeCoordinatesTakingTheDefault)
{
    RECT seen = {};
    WhenPaused([&](HWND window) {
        GetWindowRect(window, &seen);
        g_continueFlag = 1;
    });
    Exec(ExecPause, "(-1, 40)");
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) - 210, seen.left);
    EXPECT_EQ(40, seen.top);
}

TEST_F(FlowWindowsTest, CancelMacroEndsTheRepetitionForTheRestOfThePlayback)
{
    WhenPaused([](HWND window) {
        // Posted rather than called, because the window belongs to the test's thread, which
        // handles the click in the message loop of the pause. The message has the form of a real
        // button click.
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CANCEL_MACRO, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_CANCEL_MACRO)));
    });
    EXPECT_EQ(-1, Exec(ExecPause, ""));
    // The second WhenPaused below stores a new thread in m_helper, which requires this one to be
    // joined.
    m_helper.join();
    EXPECT_TRUE(g_cancelFlag);

    // The flag stays set: a later pause of the same playback ends its repetition once continued.
    WhenPaused([](HWND) { g_continueFlag = 1; });
    // Here the helper merely continues the pause; the -1 comes from the cancel flag that the first
    // pause left set.
    EXPECT_EQ(-1, Exec(ExecPause, "(10, 10)"));
}

// A wait for a key is not a pause, so neither flag may change; a continue flag set here would end
// that other wait early.
TEST_F(FlowWindowsTest, CancelMacroOutsideAPauseDoesNothing)
{
    g_waitState = WaitKey;
    CancelPausedMacro();
    EXPECT_FALSE(g_cancelFlag);
    EXPECT_FALSE(g_continueFlag);
}

TEST_F(FlowWindowsTest, CaptureModeStartsBottomRightAndShowsItsPosition)
{
    CPlaybackPausedDlg marker(1);
    // Before the window exists there is no position to report, and -1 stands for that.
    EXPECT_EQ(-1, marker.m_x);
    ASSERT_TRUE(marker.Create());
    RECT desktop, window;
    GetWindowRect(GetDesktopWindow(), &desktop);
    marker.GetWindowRect(&window);
    // The margins are measured from the desktop's corner to the window's right and bottom edges,
    // so the check does not depend on the window's size.
    EXPECT_EQ(desktop.right - CPlaybackPausedDlg::kRightMargin, window.right);
    EXPECT_EQ(desktop.bottom - CPlaybackPausedDlg::kBottomMargin, window.bottom);

    // SWP_NOSIZE makes the two zeros for the size count for nothing. Moving the window is enough
    // to update both the stored position and the title, with no further call by the owner.
    marker.SetWindowPos(nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(40, marker.m_x);
    EXPECT_EQ(50, marker.m_y);
    EXPECT_EQ(CString("Pause (40, 50)"), marker.GetWindowText());
    marker.DestroyWindow();
}

// FindWindowA compares the whole title of top-level windows, so the tests give their windows
// different titles to keep one from finding another's.
HWND FindMessageWindow(const char* title)
{
    return FindWindowA(nullptr, title);
}

// How often the application window lost the activation.
int s_deactivations = 0;

// Counting WM_ACTIVATE catches a loss that lasts only a moment, which a look at the foreground
// window afterwards would miss.
LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
        ++s_deactivations;
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateApplicationWindow()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ApplicationProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "FlowApplication";
    RegisterClassA(&windowClass);  // fails harmlessly once registered
    HWND window = CreateWindowA("FlowApplication", "Flow Application", WS_POPUP | WS_VISIBLE, 300, 300, 50, 50,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
    SetForegroundWindow(window);
    // Reset after the window has been brought to the front, so that activation changes during the
    // setup are not counted.
    s_deactivations = 0;
    return window;
}

TEST_F(FlowWindowsTest, ModelessMessageStaysUntilMsgOff)
{
    // The application the macro plays into.
    HWND application = CreateApplicationWindow();
    // The arguments are x, y, text, title and a last number, where 0 returns at once and 1 waits
    // for OK.
    Exec(ExecMsg, "(100, 100, \"Done\", \"Flow Info\", 0)");
    HWND window = FindMessageWindow("Flow Info");
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsWindowVisible(window));
    // The button is part of the dialog in both modes and is merely hidden here.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDOK))) << "no OK button";
    RECT place;
    GetWindowRect(window, &place);
    EXPECT_EQ(100, place.left);
    EXPECT_EQ(100, place.top);
    char text[64] = "";
    GetDlgItemTextA(window, IDC_MSG_TEXT, text, sizeof(text));
    EXPECT_STREQ("Done", text);
    EXPECT_EQ(1, MessageWindowCount());
    EXPECT_EQ(application, GetForegroundWindow()) << "the application keeps the foreground";
    // Keys the macro types right after the window must not go to it, even for a moment.
    EXPECT_EQ(0, s_deactivations) << "the message window took the activation";
    DestroyWindow(application);

    Exec(ExecMsgOff, "");
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(0, MessageWindowCount());
    // With no message window left, the tag does nothing and raises no message box.
    Exec(ExecMsgOff, "");
    EXPECT_TRUE(s_prompts.empty());
}

// A window of ours asks for the keyboard with its thread's last message time; a thread that took no
// message for a while must first get a current one, or the request counts as older than the last
// focus change.
TEST_F(FlowWindowsTest, TakingTheForegroundGivesTheThreadACurrentMessageTime)
{
    HWND window = CreateWindowA("STATIC", "Flow Fresh Time", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    ASSERT_TRUE(window);
    MSG message;
    // Empties the queue first, so that the last check sees nothing but what RefreshMessageTime may
    // leave behind.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    // GetMessageTime keeps the time of the last message retrieved, so it ages while the thread
    // takes none.
    Sleep(400);
    ASSERT_GE(static_cast<LONG>(GetTickCount() - GetMessageTime()), 400) << "the thread's time is stale";
    RefreshMessageTime(window);
    EXPECT_LT(static_cast<LONG>(GetTickCount() - GetMessageTime()), 200);
    // Getting a fresh time takes a message through the queue, and that message has to be removed
    // again as well.
    EXPECT_FALSE(PeekMessageA(&message, window, 0, 0, PM_NOREMOVE)) << "nothing is left in the queue";
    DestroyWindow(window);
}

// The first window is destroyed behind the tag's back. Its entry must neither stop the tag from
// closing the second window nor stay in the count.
TEST_F(FlowWindowsTest, MsgOffAfterTheWindowIsGoneIsHarmless)
{
    Exec(ExecMsg, "(10, 10, \"One\", \"Flow Gone 1\", 0)");
    Exec(ExecMsg, "(20, 20, \"Two\", \"Flow Gone 2\", 0)");
    HWND first = FindMessageWindow("Flow Gone 1");
    HWND second = FindMessageWindow("Flow Gone 2");
    ASSERT_TRUE(first && second);
    DestroyWindow(first);
    Exec(ExecMsgOff, "");
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(0, MessageWindowCount());
    EXPECT_TRUE(s_prompts.empty());
}

// Windows lets a window be destroyed only by the thread that created it, so that thread has to
// keep dispatching messages while the tag runs here. The window must be gone as soon as the tag
// returns, not some time later.
TEST_F(FlowWindowsTest, MsgOffClosesAWindowOfAnotherThread)
{
    std::atomic<bool> done{false};
    std::thread other([&] {
        Exec(ExecMsg, "(30, 30, \"Elsewhere\", \"Flow Other Thread\", 0)");
        while (!done) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            Sleep(5);
        }
    });
    // Waits up to five seconds for the other thread to put its window up.
    for (int i = 0; i < 500 && MessageWindowCount() == 0; ++i)
        Sleep(10);
    HWND window = FindMessageWindow("Flow Other Thread");
    ASSERT_TRUE(window);
    Exec(ExecMsgOff, "");
    EXPECT_FALSE(IsWindow(window));
    // Ends the other thread's message loop; without it the join below would not return.
    done = true;
    other.join();
    EXPECT_EQ(0, MessageWindowCount());
}

TEST_F(FlowWindowsTest, LongMessageIsBrokenIntoLines)
{
    std::string words;
    // Ten characters are added per round, so the text ends up exactly 120 long with a space at
    // every tenth place.
    while (words.size() < 120)
        words += "abcdefghi ";
    Exec(ExecMsg, ("(0, 0, \"" + words + "\", \"Flow Long\", 0)").c_str());
    HWND window = FindMessageWindow("Flow Long");
    ASSERT_TRUE(window);
    char text[256] = "";
    GetDlgItemTextA(window, IDC_MSG_TEXT, text, sizeof(text));
    std::string shown = text;
    EXPECT_EQ(59u, shown.find("\r\n"));
    // The search starts at 61, just behind the two characters of the first break. The second line
    // thus runs from 61 to 120, which is 60 characters.
    EXPECT_EQ(121u, shown.find("\r\n", 61));
}

TEST_F(FlowWindowsTest, ModalMessageHasOkAndWaitsForIt)
{
    std::atomic<bool> okShown{false};
    // The modal tag blocks the test's thread until OK, so the answer has to come from another one.
    m_helper = std::thread([&] {
        // The pause sits in the loop header so that a round left by continue sleeps too.
        for (int i = 0; i < 1000; ++i, Sleep(10)) {
            HWND window = FindMessageWindow("Flow Modal");
            if (!window || !IsWindowVisible(window))
                continue;
            // Looked at before the click is posted, since the window may be gone right after it.
            okShown = IsWindowVisible(GetDlgItem(window, IDOK)) != FALSE;
            PostMessageA(window, WM_COMMAND, IDOK, 0);
            return;
        }
    });
    Exec(ExecMsg, "(50, 50, \"Read me\", \"Flow Modal\", 1)");
    m_helper.join();
    EXPECT_TRUE(okShown);
    EXPECT_FALSE(FindMessageWindow("Flow Modal"));
    EXPECT_EQ(0, MessageWindowCount());
}

}  // namespace
