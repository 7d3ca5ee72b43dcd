/*
 * Checks a time class and its span class against fixed calendar values. Most tests build a time
 * from local fields and then read it back as fields, a SYSTEMTIME or text, so they compare local
 * values and not absolute second counts. The others check the carry of out-of-range fields, the
 * quiet results for times that cannot be converted, and arithmetic in which the difference of two
 * times is a span of signed seconds.
 */
#include "fw/CTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void ExpectFields(const CTime& t, int year, int month, int day, int hour, int minute, int second)
{
    EXPECT_EQ(year, t.GetYear());
    EXPECT_EQ(month, t.GetMonth());
    EXPECT_EQ(day, t.GetDay());
    EXPECT_EQ(hour, t.GetHour());
    EXPECT_EQ(minute, t.GetMinute());
    EXPECT_EQ(second, t.GetSecond());
}

TEST(CTime, LocalFieldsRoundTripAcrossTheCLibraryLimits)
{
    // dayOfWeek counts from 1 for Sunday, so the Thursday in the first row is 5.
    struct Case {
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    const Case cases[] = {
        {2024, 2, 29, 13, 45, 30, 5},   // Thursday
        {1965, 6, 15, 8, 0, 0, 3},      // before 1970: negative seconds
        {1901, 12, 14, 12, 0, 0, 7},    // near the earliest 32-bit time
        {2040, 1, 1, 12, 0, 0, 1},      // after 2038
        {3001, 3, 1, 12, 0, 0, 1},      // after the C library's last year
    };
    for (const Case& c : cases) {
        CTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // ExpectFields reports its own line numbers, the same for each row; the trace adds the
        // year that failed.
        SCOPED_TRACE(c.year);
        ExpectFields(t, c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(c.dayOfWeek, t.GetDayOfWeek());
    }
    EXPECT_LT(CTime(1965, 6, 15, 8, 0, 0).GetTime(), 0);
}

TEST(CTime, FieldsOutOfRangeCarryOver)
{
    // Month 13 runs into January, day 0 of March is the last day of February (the 29th in 2024),
    // hour 24 is the next midnight, and second -1 steps back over the year's end.
    EXPECT_EQ(CTime(2024, 1, 1, 0, 0, 0), CTime(2023, 13, 1, 0, 0, 0));
    EXPECT_EQ(CTime(2024, 2, 29, 0, 0, 0), CTime(2024, 3, 0, 0, 0, 0));
    EXPECT_EQ(CTime(2024, 3, 1, 0, 0, 0), CTime(2024, 2, 29, 24, 0, 0));
    EXPECT_EQ(CTime(2023, 12, 31, 23, 59, 59), CTime(2024, 1, 1, 0, 0, -1));
}

TEST(CTime, TimesTheSystemCannotConvertFailQuietly)
{
    // 2^50 seconds is roughly 35 million years. The getters then answer 0, which is no valid year
    // or weekday, and Format gives an empty string.
    CTime tooLate(LONGLONG(1) << 50);
    EXPECT_EQ(0, tooLate.GetYear());
    EXPECT_EQ(0, tooLate.GetDayOfWeek());
    EXPECT_EQ("", tooLate.Format("%Y"));
    struct tm local;
    EXPECT_FALSE(tooLate.GetLocalTm(local));
    SYSTEMTIME st;
    EXPECT_FALSE(tooLate.GetAsSystemTime(st));

    // -1 is also the value of the last second before 1970 UTC, so by itself it does not prove a
    // failure.
    EXPECT_EQ(-1, CTime(1500, 1, 1, 0, 0, 0).GetTime());
}

TEST(CTime, SystemTimeConversionsAreLocal)
{
    SYSTEMTIME st{};
    st.wYear = 2031;
    st.wMonth = 7;
    st.wDay = 4;
    st.wHour = 9;
    st.wMinute = 30;
    st.wSecond = 15;
    // wDayOfWeek is still 0 here; the 5 expected below must therefore come from the date.
    // SYSTEMTIME counts weekdays from 0 for Sunday, one less than GetDayOfWeek.
    CTime t(st);
    EXPECT_EQ(CTime(2031, 7, 4, 9, 30, 15), t);
    SYSTEMTIME back{};
    ASSERT_TRUE(t.GetAsSystemTime(back));
    EXPECT_EQ(2031, back.wYear);
    EXPECT_EQ(7, back.wMonth);
    EXPECT_EQ(4, back.wDay);
    EXPECT_EQ(9, back.wHour);
    EXPECT_EQ(5, back.wDayOfWeek);   // Friday
}

TEST(CTime, Format)
{
    CTime t(2024, 3, 5, 7, 8, 9);
    struct Case {
        const char* format;
        const char* expected;
    };
    // The # flag drops leading zeros: day 05 becomes 5, hour 07 becomes 7. %j is the day of the
    // year, 31 + 29 + 5 = 65, padded to three digits.
    const Case cases[] = {
        {"%Y-%m-%d %H:%M:%S", "2024-03-05 07:08:09"},
        {"%B %d %Y, %H:%M:%S >   ", "March 05 2024, 07:08:09 >   "},
        {"%A, %B %#d, %Y", "Tuesday, March 5, 2024"},
        {"%#H:%M", "7:08"},
        {"%j %y %b %a", "065 24 Mar Tue"},
        {"%Q %", "%Q %"},             // unknown conversions stay as they are
        {"100%%", "100%"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, t.Format(c.format)) << c.format;
}

TEST(CTime, CurrentTimeIsTheSystemClock)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    CTime t = CTime::GetCurrentTime();
    EXPECT_EQ(now.wYear, t.GetYear());
    // The clock is read twice, so a small difference is allowed.
    EXPECT_LE(std::abs(CTime(now).GetTime() - t.GetTime()), 2);
}

TEST(CTime, ArithmeticWithSpans)
{
    CTime start(2024, 1, 31, 12, 0, 0);
    CTime later = start + CTimeSpan(1, 2, 3, 4);
    // 86400 + 7200 + 180 + 4 = 93784.
    EXPECT_EQ(93784, (later - start).GetTotalSeconds());
    EXPECT_EQ(start, later - CTimeSpan(93784));
    // later stands at 1 February 14:03:04; taking off 2:03:04 leaves noon of that day, past the
    // end of January.
    later -= CTimeSpan(0, 2, 3, 4);
    EXPECT_EQ(2, later.GetMonth());
    EXPECT_EQ(1, later.GetDay());
    EXPECT_LT(start, later);
}

TEST(CTimeSpan, PartsCarryTheSign)
{
    CTimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(2, span.GetHours());
    EXPECT_EQ(3, span.GetMinutes());
    EXPECT_EQ(4, span.GetSeconds());
    EXPECT_EQ(26, span.GetTotalHours());
    // 26 * 60 + 3 = 1563; the 4 seconds are dropped.
    EXPECT_EQ(1563, span.GetTotalMinutes());

    CTimeSpan back = -CTimeSpan(0, 0, 1, 30);
    EXPECT_EQ(-90, back.GetTotalSeconds());
    // -90 seconds splits into -1 minute and -30 seconds, not into -2 minutes and +30.
    EXPECT_EQ(-1, back.GetMinutes());
    EXPECT_EQ(-30, back.GetSeconds());
    EXPECT_LT(back, CTimeSpan());
}

} // namespace
