// The decisions of the window, mouse and system tags.
#include <gtest/gtest.h>

#include "engine/tags/WindowTagRules.h"

TEST(WindowTagRules, ActWinShowCommands)
{
    // The second argument decides between SW_RESTORE and SW_SHOW for command 3. Numbers outside 0
    // to 3 give -1, so a caller has to test for that before it uses the result as a show command.
    EXPECT_EQ(SW_SHOWNORMAL, ActWinShowCommand(0, FALSE));
    EXPECT_EQ(SW_SHOWMINIMIZED, ActWinShowCommand(1, FALSE));
    EXPECT_EQ(SW_SHOWMAXIMIZED, ActWinShowCommand(2, FALSE));
    EXPECT_EQ(SW_RESTORE, ActWinShowCommand(3, TRUE));
    EXPECT_EQ(SW_SHOW, ActWinShowCommand(3, FALSE));
    EXPECT_EQ(-1, ActWinShowCommand(4, FALSE));
    EXPECT_EQ(-1, ActWinShowCommand(-1, TRUE));
}

// The whole word has to match: lower case, a trailing blank or an empty word each give None.
TEST(WindowTagRules, WinStateWordsAreCaseSensitive)
{
    EXPECT_EQ(WinStateAction::Minimize, WinStateFromWord("MIN"));
    EXPECT_EQ(WinStateAction::Maximize, WinStateFromWord("MAX"));
    EXPECT_EQ(WinStateAction::Restore, WinStateFromWord("RESTORE"));
    EXPECT_EQ(WinStateAction::AlwaysOnTop, WinStateFromWord("ALWAYS_TOP"));
    EXPECT_EQ(WinStateAction::NotAlwaysOnTop, WinStateFromWord("NOT_ALWAYS_TOP"));
    EXPECT_EQ(WinStateAction::None, WinStateFromWord("max"));
    EXPECT_EQ(WinStateAction::None, WinStateFromWord("MAX "));
    EXPECT_EQ(WinStateAction::None, WinStateFromWord(""));
}

TEST(WindowTagRules, ShutdownWords)
{
    struct Case {
        const char* word;
        int force;
        bool known;
        UINT flags;
        bool privilege;
    };
    // Words match in any case, and a nonzero force adds EWX_FORCE, so 7 works like 1. EWX_LOGOFF
    // is 0, which means a plain logoff and an unknown word leave the same flags; the return value
    // alone tells them apart.
    const Case cases[] = {
        {"logoff", 0, true, EWX_LOGOFF, false},
        {"LOGOFF", 1, true, EWX_LOGOFF | EWX_FORCE, false},
        {"Shutdown", 0, true, EWX_SHUTDOWN, true},
        {"REBOOT", 7, true, EWX_REBOOT | EWX_FORCE, true},
        {"poweroff", 0, true, EWX_POWEROFF, true},
        {"hibernate", 1, false, 0, false},
        {"", 0, false, 0, false},
    };
    for (const Case& c : cases) {
        UINT flags = 0;
        EXPECT_EQ(c.known, ShutdownFlagsFromWord(c.word, c.force, &flags)) << c.word;
        EXPECT_EQ(c.flags, flags) << c.word;
        // The privilege is asked about only for known words, since the zero flags of an unknown
        // one would read as a plain logoff.
        EXPECT_EQ(c.privilege, c.known && ShutdownNeedsPrivilege(flags)) << c.word;
    }
}

TEST(WindowTagRules, AppletsMissingOnOldSystems)
{
    // These names are refused at version code 4 and accepted at 5. The comparison respects case,
    // so "AdminTools" is not recognised and passes even at 4.
    for (const char* applet : {"folders", "netware", "telephony", "admintools", "schedtasks", "netconnections",
                               "infrared", "userpasswords"}) {
        EXPECT_TRUE(IsAppletUnavailable(4, applet)) << applet;
        EXPECT_FALSE(IsAppletUnavailable(5, applet)) << applet;
    }
    EXPECT_FALSE(IsAppletUnavailable(4, "timedate.cpl"));
    EXPECT_FALSE(IsAppletUnavailable(4, "AdminTools"));
}

TEST(WindowTagRules, DaylightCorrection)
{
    // The correction is nonzero only where the two flags differ, and its sign tells which of them
    // is set. The third argument can switch it off: the first row's flags give 1 with 5 but 0 with
    // 4.
    EXPECT_EQ(1, DaylightCorrectionHours(TRUE, FALSE, 5));
    EXPECT_EQ(-1, DaylightCorrectionHours(FALSE, TRUE, 6));
    EXPECT_EQ(0, DaylightCorrectionHours(TRUE, TRUE, 10));
    EXPECT_EQ(0, DaylightCorrectionHours(FALSE, FALSE, 10));
    EXPECT_EQ(0, DaylightCorrectionHours(TRUE, FALSE, 4));
}

TEST(WindowTagRules, AddHoursCrossesDays)
{
    // The third field is the day of the week, so this is Thursday 31 December 2026, 23:30:15.250.
    // One hour more carries through day, month and year to 00:30 on 1 January 2027.
    SYSTEMTIME t = {2026, 12, 4, 31, 23, 30, 15, 250};
    SYSTEMTIME later = AddHours(t, 1);
    EXPECT_EQ(2027, later.wYear);
    EXPECT_EQ(1, later.wMonth);
    EXPECT_EQ(1, later.wDay);
    EXPECT_EQ(0, later.wHour);
    EXPECT_EQ(30, later.wMinute);
    EXPECT_EQ(250, later.wMilliseconds);
    SYSTEMTIME earlier = AddHours(later, -1);
    EXPECT_EQ(31, earlier.wDay);
    EXPECT_EQ(23, earlier.wHour);
}

TEST(WindowTagRules, MouseMoveTargets)
{
    const POINT cursor = {300, 400};
    const POINT corner = {50, 60};
    struct Case {
        int mode, x, y;
        LONG ex, ey;
    };
    // In absolute mode the pair -1, -1 means the cursor's own place, while a single -1 is an
    // ordinary coordinate. The relative modes give the pair no special meaning: 300 - 1 = 299 from
    // the cursor and 50 - 1 = 49 from the window's corner.
    const Case cases[] = {
        {kMoveAbsolute, 100, 200, 100, 200},
        {kMoveAbsolute, -1, -1, 300, 400},
        {kMoveAbsolute, -1, 5, -1, 5},
        {kMoveRelativeToCursor, 10, -20, 310, 380},
        {kMoveRelativeToCursor, -1, -1, 299, 399},
        {kMoveRelativeToWindow, 100, 200, 150, 260},
        {kMoveRelativeToWindow, -1, -1, 49, 59},
    };
    for (const Case& c : cases) {
        POINT target = MouseMoveTarget(c.mode, c.x, c.y, cursor, corner);
        EXPECT_EQ(c.ex, target.x) << c.mode << " " << c.x << "," << c.y;
        EXPECT_EQ(c.ey, target.y) << c.mode << " " << c.x << "," << c.y;
    }
}
