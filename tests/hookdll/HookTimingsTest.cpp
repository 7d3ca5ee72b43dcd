// The hook library's time decisions: the reply wait stays inside the system's limit for low-level
// hooks, and the watchdog tells a dropped hook from one that is merely slow or idle.
#include "hookdll/HookTimings.h"

#include <gtest/gtest.h>

namespace {

TEST(HookTimingsTest, ReplyWaitIsTwoThirdsOfTheSystemLimit)
{
    struct Case {
        bool present;
        DWORD value;
        DWORD limit;
        DWORD reply;
    };
    const Case cases[] = {
        {false, 0, 300, 200},      // absent: the default of Windows 7 and later
        {false, 5000, 300, 200},   // absent: whatever the read left in the value
        {true, 0, 300, 200},       // zero is no limit the system applies
        {true, 600, 600, 400},
        {true, 1000, 1000, 666},
        {true, 5000, 1000, 666},   // capped as Windows 10 1709 and later cap it
        {true, 1, 1, 1},           // a tiny limit still waits a little
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "present " << c.present << ", value " << c.value);
        DWORD limit = SystemHookLimit(c.present, c.value);
        EXPECT_EQ(c.limit, limit);
        EXPECT_EQ(c.reply, HookReplyTimeout(limit));
        EXPECT_LT(HookReplyTimeout(limit), limit + 1);
    }
}

TEST(HookTimingsTest, AfterALateReplyEventsWaitBrieflyButNeverLongerThanTheReplyTime)
{
    EXPECT_EQ(200u, HookReplyWait(false, 200));
    EXPECT_EQ(kLateWindowReplyWait, HookReplyWait(true, 200));
    EXPECT_EQ(666u, HookReplyWait(false, 666));
    EXPECT_EQ(kLateWindowReplyWait, HookReplyWait(true, 666));
    EXPECT_EQ(5u, HookReplyWait(true, 5));  // a tiny system limit is never lengthened
    EXPECT_EQ(1u, HookReplyWait(true, 1));
}

TEST(HookTimingsTest, MissedInputOnlyWhenInputWentPastTheHooksLongerThanTheLimit)
{
    constexpr DWORD limit = 300;
    struct Case {
        const char* what;
        DWORD now, lastInput, lastSeen;
        bool missed;
    };
    const Case cases[] = {
        {"the hooks saw the last input", 10000, 9000, 9000, false},
        {"the hooks noted the event before the system took its time", 10000, 9150, 9000, false},
        {"input past the hooks, old enough", 10000, 9500, 9000, true},
        {"input past the hooks, too fresh to judge", 10000, 9900, 9000, false},
        {"input just at the limit is not yet missed", 10000, 9300, 9000, false},
        {"nobody typed since the hooks last saw something", 60000, 9000, 9000, false},
        {"the hooks saw more than the system counts", 10000, 9000, 9500, false},
        {"tick count wrapped between seen and input", 600, 0xFFFFFFF0u + 200, 0xFFFFFFF0u - 200, true},
        {"tick count wrapped, input seen", 400, 0xFFFFFFF0u, 0xFFFFFFF0u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.missed, HookMissedInput(c.now, c.lastInput, c.lastSeen, limit));
    }
}

TEST(HookTimingsTest, TheHookThreadWakesOftenOnlyWhileSomethingHappens)
{
    struct Case {
        bool windowPoll;
        DWORD sinceInput;
        bool programBusy;
        UINT interval;
    };
    const Case cases[] = {
        {true, 0, false, kWindowPollInterval},                    // the user is typing
        {true, kHookIdleAfter - 1, false, kWindowPollInterval},
        {true, kHookIdleAfter, false, kHookWatchdogInterval},      // idle: the watchdog's pace
        {true, 60000, true, kWindowPollInterval},                 // playing, or a QuickList is up
        {true, 0xFFFFFFF0, false, kHookWatchdogInterval},
        {false, 0, true, kHookWatchdogInterval},                  // nothing to poll: the watchdog only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "poll " << c.windowPoll << ", since input " << c.sinceInput
                                        << ", busy " << c.programBusy);
        EXPECT_EQ(c.interval, HookTickInterval(c.windowPoll, c.sinceInput, c.programBusy));
    }
}

} // namespace
