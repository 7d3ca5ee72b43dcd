/*
 * Checks the exact bytes that the macro log writes, its time format, and how it behaves when its
 * file can't be opened. The fixture gives the log a file name of its own and a clock that moves
 * only when a test moves it, so whole lines can be compared. A log writes its opening line when
 * constructed and its closing lines when destroyed, so tests end its scope before reading the
 * file.
 */
#include "model/MacroLog.h"

#include "platform/Seams.h"
#include "model/Item.h"
#include "model/PathHelpers.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

LONGLONG g_now = 0;

// A log of this test process in the program folder, on a clock the test sets.
class MacroLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's file.
        m_name.Format("orb_log_test_%lu.txt", GetCurrentProcessId());
        m_path = GetProgramDirectory() + m_name;
        DeleteFileA(m_path);
        g_now = CTime(2026, 3, 5, 14, 7, 9).GetTime();
        g_clock.now = []() -> LONGLONG { return g_now; };
    }
    void TearDown() override
    {
        DeleteFileA(m_path);
        ResetSeams();
    }

    CString m_name;
    CString m_path;
};

TEST_F(MacroLogTest, EachRunAppendsItsOpeningAndClosingLines)
{
    const char* const kFirstRun = "March 05 2026, 14:07:09 >   ORB Keys opened\r\n"
                                  "March 05 2026, 14:07:09 >   Expanding macro Greeting, text shortcut: gr\r\n"
                                  "Reminder \t Greeting \t March 05 2026 \t 14:07:09\r\n"
                                  "March 05 2026, 14:07:10 >   Expansion done\r\n"
                                  "March 05 2026, 14:07:10 >   Log file closed\r\n"
                                  "\r\n";
    const char* const kSecondRun = "November 30 2026, 09:00:00 >   ORB Keys opened\r\n"
                                   "November 30 2026, 09:00:00 >   Log file closed\r\n"
                                   "\r\n";
    {
        MacroLog log(m_name);
        EXPECT_TRUE(log.IsOpen());
        // The log was given only a name, so it has to add the program folder itself.
        EXPECT_EQ(log.m_path, m_path);
        CItem item;
        item.m_name = "Greeting";
        item.SetTextShortcut("gr");
        log.WriteItemLine("Expanding macro", &item);
        log.WriteRawLine("Reminder \t Greeting" + FormatLogTime(CTime(g_now), " \t %B %d %Y \t %H:%M:%S"));
        // One second on the fake clock: the lines after this carry 14:07:10, those before it
        // 14:07:09.
        ++g_now;
        log.WriteLine("Expansion done");
        item.SetTextShortcut("");
    }
    EXPECT_EQ(ReadFileBytes(m_path), kFirstRun);
    g_now = CTime(2026, 11, 30, 9, 0, 0).GetTime();
    { MacroLog log(m_name); }
    EXPECT_EQ(ReadFileBytes(m_path), std::string(kFirstRun) + kSecondRun);
}

TEST_F(MacroLogTest, TimestampIsKeptAndEnglish)
{
    MacroLog log(m_name);
    EXPECT_STREQ(log.FormatTimestamp(), "March 05 2026, 14:07:09 >   ");
    EXPECT_STREQ(log.m_timestamp, "March 05 2026, 14:07:09 >   ");
    // "%%" gives one percent sign, while the unknown "%q" is copied through unchanged, hence the
    // ending "% %q".
    EXPECT_STREQ(FormatLogTime(CTime(2026, 1, 2, 3, 4, 5), "%A %a %b %m/%d/%y %% %q"), "Friday Fri Jan 01/02/26 % %q");
}

TEST_F(MacroLogTest, AFileHeldByAnotherHandleLeavesTheLogSilent)
{
    // Share mode 0 refuses any other open while this handle lives. CREATE_ALWAYS leaves the file
    // empty, so the empty read at the end proves that nothing was written.
    HANDLE holder = CreateFileA(m_path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    {
        MacroLog log(m_name);
        EXPECT_FALSE(log.IsOpen());
        EXPECT_NE(log.m_openError.m_cause, CFileException::none);
        log.WriteLine("not written");
        log.WriteRawLine("not written");
        CItem item;
        log.WriteItemLine("Expanding macro", &item);
    }
    CloseHandle(holder);
    EXPECT_EQ(ReadFileBytes(m_path), "");
}

} // namespace
