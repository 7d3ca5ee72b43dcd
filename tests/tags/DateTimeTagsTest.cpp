/*
 * Runs the date and time tag handlers against a fixed clock and compares the text they type. Each
 * table row gives a moment, a handler, its argument text and the expected output; Typed sets the
 * clock, calls the handler and turns a thrown code into "error N", so failures fit the same
 * tables. The moment passes through one global that the clock seam reads, so it must be set before
 * the handler runs. The fixture installs that clock before each test and resets the seams
 * afterwards.
 */
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "fw/CTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

LONGLONG g_fakeNow = 0;

struct Moment { int year, month, day, hour, minute, second; };

class DateTimeTagsTest : public ::testing::Test {
protected:
    // The lambda reads g_fakeNow at every call, so one installation serves all rows of a table. It
    // captures nothing, which is why the moment is a global.
    void SetUp() override { g_clock.now = [] { return g_fakeNow; }; }
    void TearDown() override { ResetSeams(); }

    // The text the tag types at that moment, with the arguments that follow the tag; the whole
    // argument text must be consumed. A thrown code comes back as "error N".
    static std::string Typed(const Moment& at, TagHandler handler, const std::string& arguments)
    {
        g_fakeNow = CTime(at.year, at.month, at.day, at.hour, at.minute, at.second).GetTime();
        // The bar marks where the arguments end. A handler must stop exactly on it: with no
        // arguments it consumes nothing, and in an unclosed "(5" it meets the bar where ")"
        // belongs.
        const std::string text = arguments + "|";
        char output[kTagOutputSize];
        int outputLength = 0;
        int position = 0;
        try {
            handler(text.c_str(), position, output, outputLength, 0);
        } catch (int code) {
            // Returns before the position check, since a handler that threw need not have reached
            // the end.
            return "error " + std::to_string(code);
        }
        EXPECT_EQ(text.substr(position), "|") << arguments;
        // Built from the reported length; the buffer is not cleared beforehand and no terminator
        // is relied on.
        return std::string(output, outputLength);
    }
};

// Holds bare pointers, so strings built at run time must outlive the table.
struct Case {
    Moment at;
    TagHandler handler;
    const char* arguments;
    const char* typed;
};

// Day, month, minute and second are single digits, so padded and unpadded tags give different
// texts; the afternoon hour separates 14 from 2.
constexpr Moment kFriday = {2004, 3, 5, 14, 5, 9};

TEST_F(DateTimeTagsTest, ShortDateTags)
{
    // Offsets are fixed spans: days for the day tags, 30 days for months, 365 for years. So 31
    // January 2005 plus one month is 2 March, and 31 December 2004 less one year is 1 January
    // 2004, still the same year.
    const Case cases[] = {
        {kFriday, ExecTdD, "", "5"},
        {kFriday, ExecTdD, "(1)", "6"},
        {kFriday, ExecTdD, " ( -1 )", "4"},
        {kFriday, ExecTdDlz, "", "05"},
        {kFriday, ExecTdM, "", "3"},
        {kFriday, ExecTdMlz, "", "03"},
        {kFriday, ExecTdY, "", "2004"},
        {kFriday, ExecTdDow, "", "Friday"},
        {kFriday, ExecTdDow, "(2)", "Sunday"},
        {{2004, 2, 28, 12, 0, 0}, ExecTdD, "(1)", "29"},          // leap day
        {{2004, 2, 29, 12, 0, 0}, ExecTdD, "(1)", "1"},           // month end
        {{2005, 1, 31, 12, 0, 0}, ExecTdM, "(1)", "3"},           // 30 days after 31 January
        {{2004, 12, 31, 12, 0, 0}, ExecTdY, "(-1)", "2004"},      // 365 days back in a leap year
        {{2004, 12, 31, 12, 0, 0}, ExecTdY, "(1)", "2005"},
        {{2004, 12, 31, 12, 0, 0}, ExecTdD, "(1)", "1"},          // year end
        {{2004, 12, 31, 12, 0, 0}, ExecTdMlz, "(1)", "01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed(c.at, c.handler, c.arguments), c.typed) << c.arguments;
}

TEST_F(DateTimeTagsTest, ShortTimeTags)
{
    const Moment halfPastMidnight = {2004, 3, 5, 0, 30, 0};
    // Each offset is in the tag's own unit and carries over: 9 seconds plus 51 gives 0, 60 minutes
    // leave the minute at 5, and 23:30 plus an hour is 0 on the next day.
    const Case cases[] = {
        {halfPastMidnight, ExecCtH12, "", "12"},
        {halfPastMidnight, ExecCtH24, "", "0"},
        {halfPastMidnight, ExecCtH24lz, "", "00"},
        {halfPastMidnight, ExecCtH12lz, "", "12"},
        {kFriday, ExecCtH12, "", "2"},
        {kFriday, ExecCtH12lz, "", "02"},
        {kFriday, ExecCtH24, "(-3)", "11"},
        {kFriday, ExecCtM, "", "5"},
        {kFriday, ExecCtMlz, "", "05"},
        {kFriday, ExecCtM, "(60)", "5"},
        {kFriday, ExecCtS, "", "9"},
        {kFriday, ExecCtSlz, "", "09"},
        {kFriday, ExecCtS, "(51)", "0"},
        {{2004, 3, 5, 8, 0, 0}, ExecCtAmPm, "(12)", "P.M."},
        {{2004, 3, 5, 8, 0, 0}, ExecCtAmPm, "", "A.M."},
        {{2004, 12, 31, 23, 30, 0}, ExecCtH24, "(1)", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed(c.at, c.handler, c.arguments), c.typed) << c.arguments;
}

TEST_F(DateTimeTagsTest, TimeTag)
{
    // The arguments are an offset in minutes, zero padding for hour, minute and second, the
    // A.M./P.M. suffix, and the 12-hour clock. Suffix and clock are independent, hence "14:05:09
    // P.M.". An offset of -600 from 9:00 reaches 23:00 the day before.
    const Case cases[] = {
        {kFriday, ExecTime, "(0, 0, 1, 1, 1, 1)", "2:05:09 P.M."},
        {kFriday, ExecTime, "(0, 0, 1, 1, 0, 1)", "2:05:09"},
        {kFriday, ExecTime, "(0, 1, 0, 0, 0, 0)", "14:5:9"},
        {kFriday, ExecTime, "(0,1,1,1,1,0)", "14:05:09 P.M."},
        {{2004, 3, 5, 23, 0, 0}, ExecTime, "(90, 1, 1, 1, 0, 0)", "00:30:00"},
        {{2004, 3, 5, 9, 0, 0}, ExecTime, "(-600,\r\n 1, 1, 1, 1, 1)", "11:00:00 P.M."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed(c.at, c.handler, c.arguments), c.typed) << c.arguments;
}

TEST_F(DateTimeTagsTest, DateTag)
{
    // The arguments are layout, separator, padding for day and month, and an offset in days.
    // Layouts 2, 14, 15 and -1 type nothing, yet their arguments are still consumed. The separator
    // is copied as it stands, so "%d" in it must never reach a format string.
    const Case cases[] = {
        {kFriday, ExecDate, "(0, \"-\", 1, 1, 0)", "05-03-2004"},
        {kFriday, ExecDate, "(0, \"-\", 0, 0, 0)", "5-3-2004"},
        {kFriday, ExecDate, "(1, \"/\", 1, 1, 0)", "03/05/2004"},
        {kFriday, ExecDate, "(0, \"\", 1, 1, 0)", "05032004"},
        {kFriday, ExecDate, "(0, \" %d %% \", 1, 1, 0)", "05 %d %% 03 %d %% 2004"},
        {kFriday, ExecDate, "(2, \"/\", 1, 1, 0)", ""},
        {kFriday, ExecDate, "(14, \"/\", 1, 1, 0)", ""},
        {kFriday, ExecDate, "(15, \"/\", 1, 1, 0)", ""},
        {kFriday, ExecDate, "(-1, \"/\", 1, 1, 0)", ""},
        {kFriday, ExecDate, "(4, \".\", 1, 1, 0)", "05.03"},
        {kFriday, ExecDate, "(6, \".\", 0, 1, 0)", "03.2004"},
        {kFriday, ExecDate, "(7, \"/\", 1, 1, 0)", "05 March, 2004"},
        {kFriday, ExecDate, "(9, \"/\", 0, 0, 0)", "Friday, March 5, 2004"},
        {kFriday, ExecDate, "(11, \"/\", 1, 1, 1)", "Saturday 06 March 2004"},
        {kFriday, ExecDate, "(13, \"/\", 1, 1, 30)", "April"},
        {{2004, 2, 28, 12, 0, 0}, ExecDate, "(0, \"/\", 1, 1, 1)", "29/02/2004"},
        {{2004, 12, 31, 12, 0, 0}, ExecDate, "(0, \"/\", 1, 1, 1)", "01/01/2005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed(c.at, c.handler, c.arguments), c.typed) << c.arguments;
}

TEST_F(DateTimeTagsTest, MalformedArgumentsAndOffsetsBeyondTheCalendar)
{
    // These strings are named locals because the table keeps their c_str() pointers until the loop
    // ends.
    const std::string syntax = "error " + std::to_string(TagErrorSyntax);
    const std::string range = "error " + std::to_string(TagErrorOutOfRange);
    // The last row uses layout 2, which types nothing, and still expects the range error: the
    // offset is checked whatever the layout. Multiplied into seconds, 2147483647 days or hours no
    // longer fit 32 bits.
    const Case cases[] = {
        {kFriday, ExecDate, "0, \"/\", 1, 1, 0)", syntax.c_str()},
        {kFriday, ExecDate, "(0, \"/\", 1, 1, 0", syntax.c_str()},
        {kFriday, ExecTime, "(0, 1, 1, 1, 1)", syntax.c_str()},
        {kFriday, ExecCtH24, "(5", syntax.c_str()},
        {kFriday, ExecTdD, "(2147483647)", range.c_str()},
        {kFriday, ExecTdY, "(-2000000)", range.c_str()},
        {kFriday, ExecTdM, "(2147483647)", range.c_str()},
        {kFriday, ExecCtH24, "(2147483647)", range.c_str()},
        {kFriday, ExecDate, "(2, \"/\", 1, 1, 2147483647)", range.c_str()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed(c.at, c.handler, c.arguments), c.typed) << c.arguments;
}

}  // namespace
