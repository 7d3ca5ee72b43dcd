// <waitfor> on the simulated clock: which wait it sets, how long it waits at each speed, the
// warning of each wait kind, and the window waits against real windows of this process.
#include "FlowFixture.h"

#include "engine/HookEventRouting.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "engine/tags/FlowTagRules.h"

#include <string>

namespace {

struct Box {
    std::string text, caption;
    UINT type;
};
// What the replaced seams record. They are at file level because the lambdas in SetUp capture
// nothing.
std::vector<Box> s_boxes;
int s_stateSeen;
// A point on the simulated clock, not a length of time; the two agree as long as the clock still
// starts from 0.
DWORD s_satisfyAfter;  // 0: never

class WaitForTest : public FlowFixture {
protected:
    // The fixture's own setup runs first, so the two seams replaced here are not overwritten by
    // it.
    void SetUp() override
    {
        FlowFixture::SetUp();
        s_boxes.clear();
        s_stateSeen = WaitNone;
        s_satisfyAfter = 0;
        g_prompts.messageBox = [](HWND, const char* text, const char* caption, UINT type) -> int {
            s_boxes.push_back({text, caption ? caption : "", type});
            return IDOK;
        };
        // The flag wait's slices: note the wait that is set, and meet it when the test says so.
        g_clock.waitForMessages = [](DWORD milliseconds) -> DWORD {
            // Moving the simulated clock by the requested slice lets a wait of seconds finish
            // without real time passing.
            FakeDesktop::current->tick += milliseconds;
            // The state has to be noted during the wait, because the tag puts it back to WaitNone
            // before it returns.
            s_stateSeen = g_waitState;
            if (s_satisfyAfter && FakeDesktop::current->tick >= s_satisfyAfter)
                g_continueFlag = 1;
            return WAIT_TIMEOUT;
        };
    }
    void TearDown() override
    {
        // A window that a test has already destroyed stays in the list; destroying it again just
        // fails.
        for (HWND window : m_windows)
            DestroyWindow(window);
        FlowFixture::TearDown();
    }

    // Runs the tag without a playback around it, so the item has to be made current for its speed
    // to scale the time-out. The default speed leaves the time-out as written.
    TagResult WaitFor(const std::string& arguments, int speed = PlaybackRecorded)
    {
        item.m_playbackSpeed = speed;
        g_currentItem = &item;
        return RunTag(ExecWaitFor, arguments);
    }

    // Creates a window of this process without showing it. The tag looks windows up by title, and
    // hidden ones are found as well.
    HWND MakeWindow(const char* title)
    {
        HWND window = CreateWindowA("OrbFlowTarget", title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        m_windows.push_back(window);
        return window;
    }

    std::vector<HWND> m_windows;
};

// Kinds, actions and button names are accepted in either case. Nothing meets the condition here,
// so each wait runs its full 3 seconds, exactly 3000 ticks, and ends with one warning.
TEST_F(WaitForTest, EventWaitsSetTheirStateAndWarnOnTimeOut)
{
    struct Case {
        const char* arguments;
        int state;
    } cases[] = {
        {"(\"KEY\", \"\", \"<enter>\", 3, 0)", WaitKey},
        {"(\"key\", \"\", \"<enter>\", 3, 0)", WaitKey},
        {"(\"MOUSE\", \"\", \"<MLBU>\", 3, 0)", WaitLeftClick},
        {"(\"mouse\", \"\", \"<mmbu>\", 3, 0)", WaitMiddleClick},
        {"(\"Mouse\", \"\", \"<MRbu>\", 3, 0)", WaitRightClick},
        {"(\"CLIP\", \"EMPTY\", \"\", 3, 0)", WaitClipboardEmpty},
        {"(\"clip\", \"set\", \"\", 3, 0)", WaitClipboardSet},
    };
    for (const Case& c : cases) {
        s_boxes.clear();
        DWORD start = desktop.tick;
        EXPECT_EQ(0, WaitFor(c.arguments).thrown) << c.arguments;
        EXPECT_EQ(c.state, s_stateSeen) << c.arguments;
        EXPECT_EQ(3000u, desktop.tick - start) << c.arguments;
        ASSERT_EQ(1u, s_boxes.size()) << c.arguments;
        EXPECT_EQ(WaitTimeoutText(c.state), s_boxes[0].text);
        EXPECT_EQ("ORB Keys", s_boxes[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), s_boxes[0].type & MB_ICONMASK);
        EXPECT_EQ(WaitNone, g_waitState) << "the wait state is cleared";
    }
    // The mouse and clipboard cases came after the key cases, so this also shows that they leave
    // the key list alone.
    EXPECT_EQ(CString("<enter>"), g_waitText) << "the key list keeps its case";
}

// The condition is met after 400 ms of a 10 second time-out; the bound of 1000 leaves room for the
// length of one slice.
TEST_F(WaitForTest, MetConditionEndsTheWaitWithoutWarning)
{
    s_satisfyAfter = 400;
    EXPECT_EQ(0, WaitFor("(\"KEY\", \"\", \"x\", 10, 0)").thrown);
    EXPECT_LT(desktop.tick, 1000u);
    EXPECT_TRUE(s_boxes.empty());
}

// The clock is not reset between the cases, so a tick of 0 shows that none of them waited at all.
// "<MLBD>" is refused because the mouse wait takes the names ending in BU, and an empty key list
// would leave nothing to wait for.
TEST_F(WaitForTest, UnknownKindsAndEmptyKeysReturnAtOnce)
{
    for (const char* arguments : {"(\"DISK\", \"\", \"x\", 5, 0)", "(\"KEY\", \"\", \"\", 5, 0)",
                                  "(\"MOUSE\", \"\", \"<MLBD>\", 5, 0)", "(\"CLIP\", \"FULL\", \"\", 5, 0)",
                                  "(\"WIN\", \"MOVE\", \"flow target\", 5, 0)"}) {
        EXPECT_EQ(0, WaitFor(arguments).thrown) << arguments;
        EXPECT_EQ(0u, desktop.tick) << arguments;
        EXPECT_EQ(WaitNone, g_waitState) << arguments;
    }
    EXPECT_TRUE(s_boxes.empty());
}

// The scaling works in whole seconds: 5 at double speed is 2 seconds, not 2.5, and at five times
// speed 1. Ten times speed would give 0, but 0 means no limit, so the result is raised to 1
// second.
TEST_F(WaitForTest, TimeOutScalesWithSpeedButNeverBecomesNoLimit)
{
    struct Case {
        int speed;
        DWORD waited;
    } cases[] = {
        {PlaybackRecorded, 5000}, {PlaybackTwice, 2000}, {PlaybackFiveTimes, 1000},
        {PlaybackTenTimes, 1000}, {PlaybackFastest, 1000},
    };
    for (const Case& c : cases) {
        DWORD start = desktop.tick;
        WaitFor("(\"KEY\", \"\", \"x\", 5, 0)", c.speed);
        EXPECT_EQ(c.waited, desktop.tick - start) << c.speed;
    }
}

TEST_F(WaitForTest, MalformedArgumentsAreErrors)
{
    struct Case {
        const char* arguments;
        int thrown;
    } cases[] = {
        {"\"KEY\", \"\", \"x\", 5, 0)", TagErrorSyntax}, {"(\"KEY\" \"\", \"x\", 5, 0)", TagErrorSyntax},
        {"(\"KEY\", \"\", \"x\", 5)", TagErrorSyntax},   {"(\"KEY\", \"\", \"x\", 5, 0", TagErrorSyntax},
        {"(\"KEY\", \"\", x, 5, 0)", TagErrorStringExpected}, {"(\"KEY\", \"\", \"x\", , 0)", TagErrorNumberExpected},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.thrown, WaitFor(c.arguments).thrown) << c.arguments;
    std::string tooLong = "(\"KEY\", \"\", \"" + std::string(100, 'k') + "\", 5, 0)";
    // The 100 characters go past the length limit for the key list, which is an error of its own
    // rather than a cut-off text.
    EXPECT_EQ(TagErrorStringTooLong, WaitFor(tooLong).thrown);
    // The arguments are checked before the wait begins, so none of the malformed calls has moved
    // the clock.
    EXPECT_EQ(0u, desktop.tick);
}

TEST_F(WaitForTest, ActivatedWaitTestsTheWindowInFront)
{
    HWND notepad = MakeWindow("Untitled - Notepad");
    // The foreground window is simulated while the window itself is real, so its title can be
    // read. "notepad" matches inside "Untitled - Notepad" regardless of case.
    desktop.foreground = notepad;
    EXPECT_EQ(0, WaitFor("(\"win\", \"act\", \"notepad\", 5, 0)").thrown);
    EXPECT_EQ(0u, desktop.tick) << "ends at once with the window in front";

    // A matching window behind another one is not activated.
    desktop.foreground = target;
    // Double speed turns 5 seconds into 2. The first wait took no time, so the clock can be
    // compared with 2000 directly.
    WaitFor("(\"WIN\", \"ACT\", \"notepad\", 5, 0)", PlaybackTwice);
    EXPECT_EQ(WaitWindowActive, s_stateSeen);
    EXPECT_EQ(2000u, desktop.tick);
    ASSERT_EQ(1u, s_boxes.size());
    EXPECT_EQ("The 'TimeOut' period is over but the window isn't activated.", s_boxes[0].text);
    EXPECT_EQ(CString("notepad"), g_waitText);
}

// Two things are needed: a window with the title exists, and a different one is in front. The
// second part of the test breaks the second condition, the third part breaks the first.
TEST_F(WaitForTest, DeactivatedWaitNeedsAMatchingWindowNotInFront)
{
    HWND notepad = MakeWindow("Untitled - Notepad");
    desktop.foreground = target;
    EXPECT_EQ(0, WaitFor("(\"WIN\", \"NOACT\", \"Notepad\", 5, 0)").thrown);
    EXPECT_EQ(0u, desktop.tick) << "a matching window exists and another one is in front";

    desktop.foreground = notepad;
    WaitFor("(\"WIN\", \"NOACT\", \"Notepad\", 5, 0)");
    EXPECT_EQ(WaitWindowInactive, s_stateSeen);
    EXPECT_EQ(5000u, desktop.tick);
    ASSERT_EQ(1u, s_boxes.size());
    EXPECT_EQ("The 'TimeOut' period is over but the window isn't deactivated.", s_boxes[0].text);

    // With no matching window at all, nothing is deactivated yet.
    s_boxes.clear();
    // The check below compares the clock itself, so it has to start from 0 again.
    desktop.tick = 0;
    desktop.foreground = target;
    WaitFor("(\"WIN\", \"NOACT\", \"No Such Window 8812\", 5, 0)");
    EXPECT_EQ(5000u, desktop.tick);
    EXPECT_EQ(1u, s_boxes.size());
}

TEST_F(WaitForTest, ExactTitleMatchesOnlyTheWholeTitle)
{
    MakeWindow("Flow Exact Title");
    desktop.foreground = target;
    // The title asked for is a part of the window's title, which would do with a last argument of
    // 0. With 1 it is no match, and the wait runs out with its warning.
    WaitFor("(\"WIN\", \"OPEN\", \"Flow Exact\", 1, 1)");
    EXPECT_EQ(1, g_waitExact);
    ASSERT_EQ(1u, s_boxes.size());
    s_boxes.clear();
    desktop.tick = 0;
    WaitFor("(\"WIN\", \"OPEN\", \"Flow Exact Title\", 1, 1)");
    EXPECT_EQ(0u, desktop.tick);
    EXPECT_TRUE(s_boxes.empty());
}

TEST_F(WaitForTest, OpenWaitEndsWhenTheWindowAppears)
{
    // The open wait passes its time through the simulated sleep, not through the message wait
    // replaced in SetUp, so the change is hooked in here.
    desktop.onSleep = [this] {
        if (desktop.tick == 900)
            MakeWindow("Flow Late Window");
    };
    EXPECT_EQ(0, WaitFor("(\"WIN\", \"OPEN\", \"late window\", 10, 0)", PlaybackTenTimes).thrown);
    EXPECT_GE(desktop.tick, 900u);
    // The window appears at 900 and must be found by 1200, so the tag has to look again within 300
    // ms.
    EXPECT_LE(desktop.tick, 1200u);
    EXPECT_TRUE(s_boxes.empty());
    EXPECT_EQ(WaitNone, g_waitState);
}

// Unlike the key wait, which ten times speed shortens to 1 second, this one keeps its 2 seconds.
// The upper bound leaves room for the last interval between two looks.
TEST_F(WaitForTest, OpenTimeOutIsNotScaledAndWarns)
{
    WaitFor("(\"WIN\", \"OPEN\", \"No Such Window 8812\", 2, 0)", PlaybackTenTimes);
    EXPECT_GE(desktop.tick, 2000u);
    EXPECT_LT(desktop.tick, 2400u);
    ASSERT_EQ(1u, s_boxes.size());
    EXPECT_EQ("The 'TimeOut' period is over but the application is not run.", s_boxes[0].text);
    EXPECT_EQ("ORB Keys", s_boxes[0].caption);
    EXPECT_EQ(WaitNone, g_waitState);
}

TEST_F(WaitForTest, OpenWaitGoesOnWhilePausedAndEndsOnHalt)
{
    // Paused by the hotkey after a second, resumed after another: the wait goes on meanwhile.
    desktop.onSleep = [this] {
        if (desktop.tick == 1000)
            g_appState = StatePaused;
        if (desktop.tick == 2000)
            g_appState = StatePlaying;
        if (desktop.tick == 2500)
            MakeWindow("Flow Resumed Window");
    };
    // A time-out of 0 sets no limit, so what ends this wait is the window that appears at 2500,
    // after the playback has been resumed.
    WaitFor("(\"WIN\", \"OPEN\", \"resumed window\", 0, 0)");
    EXPECT_GE(desktop.tick, 2500u);
    EXPECT_LT(desktop.tick, 3000u);
    EXPECT_TRUE(s_boxes.empty());

    // Ctrl+Break: the state goes back to active and the wait ends at the next look.
    desktop.tick = 0;
    desktop.onSleep = [this] {
        if (desktop.tick == 700)
            g_appState = StateActive;
    };
    WaitFor("(\"WIN\", \"OPEN\", \"No Such Window 8812\", 5, 0)");
    // The halt at 700 takes effect well before the 5 seconds are over, so the end cannot come from
    // the time-out.
    EXPECT_LE(desktop.tick, 1000u);
    EXPECT_TRUE(s_boxes.empty()) << "no time-out message after a halt";
}

TEST_F(WaitForTest, CloseWaitEndsWhenTheWindowIsGoneOrWarns)
{
    EXPECT_EQ(0, WaitFor("(\"WIN\", \"CLOSE\", \"No Such Window 8812\", 5, 0)").thrown);
    EXPECT_EQ(0u, desktop.tick) << "nothing to wait for";

    HWND window = MakeWindow("Flow Closing Window");
    // The window is destroyed in the middle of the wait, on the same thread that created it, as
    // Windows requires.
    desktop.onSleep = [&] {
        if (desktop.tick == 1200)
            DestroyWindow(window);
    };
    WaitFor("(\"WIN\", \"CLOSE\", \"closing window\", 5, 0)");
    EXPECT_GE(desktop.tick, 1200u);
    EXPECT_LT(desktop.tick, 1600u);
    EXPECT_TRUE(s_boxes.empty());

    // The hook refers to a window that is already gone and must not act in the last part, where
    // the window stays open and the time-out has to run out.
    desktop.onSleep = nullptr;
    desktop.tick = 0;
    MakeWindow("Flow Staying Window");
    WaitFor("(\"WIN\", \"CLOSE\", \"staying window\", 1, 0)", PlaybackTenTimes);
    EXPECT_GE(desktop.tick, 1000u);
    ASSERT_EQ(1u, s_boxes.size());
    EXPECT_EQ("The 'TimeOut' period is over but the application is not closed.", s_boxes[0].text);
}

}  // namespace
