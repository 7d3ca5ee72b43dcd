// The decisions of the flow and wait tags: speed scaling, the <waitfor> limits and warnings, the
// message window's line breaks and the end of a comment.
#include "engine/EngineGlobals.h"
#include "engine/tags/FlowTagRules.h"
#include "model/Item.h"

#include <gtest/gtest.h>

namespace {

// Checks the decisions behind the flow and wait tags as plain functions, without playing a macro:
// how speed shortens waits, which state an event waits for, what a time-out says, where message
// lines break and where a comment ends. Most are tables of inputs with the expected result. The
// current speed is the exception, since it is read from the global playing item.
TEST(FlowTagRulesTest, WxWaitsTheDurationDividedBySpeed)
{
    // The division drops the remainder: 999 at twice the speed waits 499, and 5 at ten times waits
    // 0. The fastest speed does not wait, a negative time counts as 0, and the unknown speed 9
    // acts like the recorded one.
    struct Case {
        int milliseconds, speed, waited;
    } cases[] = {
        {1000, PlaybackRecorded, 1000}, {1000, PlaybackTwice, 500}, {1000, PlaybackFiveTimes, 200},
        {1000, PlaybackTenTimes, 100},  {1000, PlaybackFastest, 0}, {5, PlaybackTenTimes, 0},
        {-300, PlaybackRecorded, 0},    {0, PlaybackRecorded, 0},   {999, PlaybackTwice, 499},
        {1000, 9, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.waited, WxMilliseconds(c.milliseconds, c.speed)) << c.milliseconds << " at " << c.speed;
}

TEST(FlowTagRulesTest, WaitForLimitNeverTurnsAShortTimeOutIntoNoLimit)
{
    // A positive limit is divided by the speed but stays at 1 second or more: 5 / 10 = 0 becomes
    // 1. The fastest speed divides by ten here, so 100 gives 10. A time-out of 0 or less means no
    // limit at any of the speeds tried.
    struct Case {
        int timeout, speed, seconds;
    } cases[] = {
        {5, PlaybackRecorded, 5}, {5, PlaybackTwice, 2},     {5, PlaybackFiveTimes, 1},
        {5, PlaybackTenTimes, 1}, {5, PlaybackFastest, 1},   {100, PlaybackFastest, 10},
        {100, PlaybackTenTimes, 10}, {0, PlaybackRecorded, kWaitForNoLimitSeconds},
        {0, PlaybackFastest, kWaitForNoLimitSeconds}, {-4, PlaybackRecorded, kWaitForNoLimitSeconds},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.seconds, WaitForLimitSeconds(c.timeout, c.speed)) << c.timeout << " at " << c.speed;
}

TEST(FlowTagRulesTest, CurrentSpeedComesFromThePlayingItem)
{
    // With no item playing, the recorded speed applies. The check needs the global to be null at
    // this point.
    EXPECT_EQ(PlaybackRecorded, CurrentPlaybackSpeed());
    CItem item;
    item.m_playbackSpeed = PlaybackFiveTimes;
    g_currentItem = &item;
    EXPECT_EQ(PlaybackFiveTimes, CurrentPlaybackSpeed());
    // The item is local to this test, so the global must let go of it before it is destroyed, or
    // later tests would read a dead object.
    g_currentItem = nullptr;
}

TEST(FlowTagRulesTest, EventKindsGiveTheirWaitStates)
{
    // Events that do not fit give WaitNone: a key event without a key, the button tag <MLBD>, an
    // unknown clipboard event or an unknown kind.
    struct Case {
        const char *kind, *event, *text;
        int state;
    } cases[] = {
        {"KEY", "", "<ENTER>", WaitKey},     {"KEY", "", "", WaitNone},
        {"MOUSE", "", "<MLBU>", WaitLeftClick}, {"MOUSE", "", "<MMBU>", WaitMiddleClick},
        {"MOUSE", "", "<MRBU>", WaitRightClick}, {"MOUSE", "", "<MLBD>", WaitNone},
        {"CLIP", "EMPTY", "", WaitClipboardEmpty}, {"CLIP", "SET", "", WaitClipboardSet},
        {"CLIP", "FULL", "", WaitNone},      {"DISK", "SET", "x", WaitNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.state, WaitStateOfEvent(c.kind, c.event, c.text)) << c.kind << " " << c.event << " " << c.text;
}

TEST(FlowTagRulesTest, TimeOutWarningsNameTheWait)
{
    struct Case {
        int state;
        const char* text;
    } cases[] = {
        {WaitWindowActive, "The 'TimeOut' period is over but the window isn't activated."},
        {WaitWindowInactive, "The 'TimeOut' period is over but the window isn't deactivated."},
        {WaitKey, "The 'TimeOut' period is over but the key isn't pressed."},
        {WaitLeftClick, "The 'TimeOut' period is over but the left mouse button isn't clicked."},
        {WaitMiddleClick, "The 'TimeOut' period is over but the middle mouse button isn't clicked."},
        {WaitRightClick, "The 'TimeOut' period is over but the right mouse button isn't clicked."},
        {WaitClipboardEmpty, "The 'TimeOut' period is over but the clipboard is not empty."},
        {WaitClipboardSet, "The 'TimeOut' period is over but the clipboard is not set."},
        {WaitEnter, "Undefined <waitfor>!"},
    };
    // WaitEnter is not one of the <waitfor> states, so it falls through to the general text.
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, WaitTimeoutText(c.state)) << c.state;
}

TEST(FlowTagRulesTest, MessageLinesBreakAtTheFirstBlankAfterEachMark)
{
    // 120 characters: words of 9 letters and a blank.
    CString words;
    // Each round adds 10 characters, so the length stops at exactly 120, with blanks at 9, 19 and
    // so on up to 119.
    while (words.GetLength() < 120)
        words += "abcdefghi ";
    CString broken = BreakMessageLines(words);
    // The first mark (56) finds the blank at 59; the second (112) counts in the grown text and
    // finds the blank at 121 (119 before the first break).
    CString expected = words;
    // The break goes in front of the blank, which stays in the text and opens the next line.
    expected.Insert(59, "\r\n");
    expected.Insert(121, "\r\n");
    EXPECT_EQ(expected, broken);

    EXPECT_EQ(CString("short text"), BreakMessageLines("short text"));
    // The first mark finds its blank only beyond the second one: no break there, one at the second.
    CString late = CString('x', 115) + " tail";
    // The search from 56 meets its first blank at 115, past the second mark at 112, and is
    // dropped. The search from 112 finds the same blank, so it gets one break and not two.
    EXPECT_EQ(CString('x', 115) + "\r\n tail", BreakMessageLines(late));
    CString blankAtMark = CString('y', 56) + " z";
    // A blank exactly on the mark, at 56, counts as found.
    EXPECT_EQ(CString('y', 56) + "\r\n z", BreakMessageLines(blankAtMark));
    EXPECT_EQ(CString(""), BreakMessageLines(""));
}

TEST(FlowTagRulesTest, CommentEndsAfterItsClosingMarker)
{
    const char text[] = "<'>note <enter> here<'>after";
    // The search starts at 3, after the opening marker. The 17 characters of the comment end at 20
    // and the closing marker at 23; the <enter> inside is passed over as text.
    EXPECT_EQ(23, SkipComment(text, 3));
    const char open[] = "<'>never closed <enter>";
    // Without a closing marker the comment runs to the end of the text. The 1 taken off is the
    // closing zero that sizeof counts.
    EXPECT_EQ(static_cast<int>(sizeof(open)) - 1, SkipComment(open, 3));
    const char empty[] = "<'><'>x";
    // The closing marker may start right at the given position, so an empty comment ends at 3 + 3
    // = 6.
    EXPECT_EQ(6, SkipComment(empty, 3));
}

}  // namespace
