// The hyperlink's plain decisions: the browser command built from the web page class's open
// command, and the text of a failed open.
#include "dialogs/HyperlinkRules.h"

#include <gtest/gtest.h>

TEST(BrowserCommandLine, CutsBeforeTheFirstQuotedPlaceholderElseTheFirstBareOne)
{
    struct Case {
        const char* command;
        const char* expected;
    };
    const Case cases[] = {
        {"\"C:\\Web\\browser.exe\" \"%1\"", "\"C:\\Web\\browser.exe\"  http://h/"},
        {"C:\\Web\\browser.exe %1 -new", "C:\\Web\\browser.exe  http://h/"},
        {"C:\\Web\\browser.exe -nohome", "C:\\Web\\browser.exe -nohome http://h/"},
        // A quoted one anywhere wins over a bare one before it.
        {"b.exe -x %1 \"%1\"", "b.exe -x %1  http://h/"},
        {"%1", " http://h/"},
        {"", " http://h/"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, BrowserCommandLine(c.command, "http://h/")) << c.command;
}

TEST(OpenErrorMessage, NamesTheCodeAfterTheCommonLead)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {26, "A sharing violation occurred. "},
        {4, "Unknown Error (4) occurred."},
        {0, "The operating system is out\nof memory or resources."},
        {31, "There is no application associated\nwith the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
        {-7, "Unknown Error (-7) occurred."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString("Unable to open hyperlink:\n\n") + c.text, OpenErrorMessage(c.code)) << c.code;
}
