/*
 * Checks the functions that turn dialog values into tag text, and two small rules: which input
 * insert-spaces accepts and where the pause dialog starts. The tests call them directly with
 * literal arguments and compare against literal text, without opening a dialog or passing state
 * from one test to the next. Spacing after commas differs between tags and is part of what is
 * compared.
 */
#include "dialogs/commands/SingleTagFormats.h"

#include <gtest/gtest.h>

#include <string>

TEST(SingleTagFormats, EachTagAsThePlayerReadsIt)
{
    struct Case {
        CString tag;
        const char* expected;
    };
    // The tags are formatted while this table is initialised, before the first comparison. In the
    // two window rows the fourth argument decides whether the last text is written: 1 gives "np",
    // 0 gives empty quotes.
    const Case cases[] = {
        {FormatActivateWindowTag("Untitled - Notepad", 1, 3, 1, "np"), "<actwin>(\"Untitled - Notepad\", 1, 3, \"np\")"},
        {FormatActivateWindowTag("Notepad", 0, 0, 0, "np"), "<actwin>(\"Notepad\", 0, 0, \"\")"},
        {FormatSoundFileTag("C:\\Media\\ding.wav", 2), "<beep>(\"C:\\Media\\ding.wav\", 2)"},
        {FormatEmailTag("a@b.example", 2), "<email>(\"a@b.example\",2)"},
        {FormatExecuteAppTag("C:\\Tools\\app.exe", "-x \"y\"", 1),
         "<open>(\"C:\\Tools\\app.exe\", \"-x \"y\"\", \"C:\\Tools\\\", 1, 0)"},
        // A bare name has no folder: the working folder stays empty, never the name itself.
        {FormatExecuteAppTag("notepad.exe", "", 0), "<open>(\"notepad.exe\", \"\", \"\", 0, 0)"},
        {FormatExternalMacroTag("C:\\m.txt", 1), "<extmacro>(\"C:\\m.txt\", 1)"},
        {FormatInsertSpacesTag("-", 12), "<insch>(\"-\",12)"},
        {FormatWebPageTag("http://example.org/", 3), "<www>(\"http://example.org/\", 3)"},
        {FormatMessageBoxTag(10, 20, "Line 1\r\nSay \"hi\"", "T", 0),
         "<msg>(10, 20, \"Line 1\r\nSay \"hi\"\",\"T\", 0)"},
        {FormatMouseMoveTag(-5, 700), "<mm>(-5,700)"},
        {FormatPauseTag(30, 40, false), "<pause>(30, 40)"},
        {FormatPauseTag(30, 40, true), "<pause>(-1, -1)"},
        {FormatRunMacroTag("My \"macro\""), "<run>(\"My \"macro\"\")"},
        {FormatWaitTag(1000), "<wx>(1000)"},
        {FormatDialUpTag("Work"), "<dialup>(\"Work\")"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.tag);
}

TEST(SingleTagFormats, LongTextsAreNotCut)
{
    // With 1024 characters in the message alone, a tag built in a 1024-byte buffer would lose its
    // end and fail the comparison.
    std::string message(1024, 'm');
    CString tag = FormatMessageBoxTag(1, 2, message.c_str(), "t", 1);
    EXPECT_EQ("<msg>(1, 2, \"" + message + "\",\"t\", 1)", std::string(tag));
}

TEST(SingleTagFormats, InsertSpacesWantsOneCharacterAndACount)
{
    EXPECT_TRUE(InsertSpacesAccepted(" ", 1));
    EXPECT_TRUE(InsertSpacesAccepted("x", 300));
    EXPECT_FALSE(InsertSpacesAccepted("", 5));
    EXPECT_FALSE(InsertSpacesAccepted("xy", 5));
    EXPECT_FALSE(InsertSpacesAccepted("x", 0));
}

TEST(SingleTagFormats, PauseStartsOnTheCornerUnlessAPointWasPreset)
{
    // A point counts as preset only when neither coordinate is -1. So 15,-1 starts on the corner
    // and shows 0,0, dropping the 15, while 0,0 is a real point and leaves the corner off.
    struct Case {
        int x, y;
        bool corner;
        int shownX, shownY;
    } cases[] = {
        {-1, -1, true, 0, 0}, {0, 0, false, 0, 0}, {15, 25, false, 15, 25}, {15, -1, true, 0, 0}, {-1, 3, true, 0, 0},
    };
    for (const Case& c : cases) {
        PauseStart start = DecidePauseStart(c.x, c.y);
        EXPECT_EQ(c.corner, start.corner) << c.x << "," << c.y;
        EXPECT_EQ(c.shownX, start.x);
        EXPECT_EQ(c.shownY, start.y);
    }
}
