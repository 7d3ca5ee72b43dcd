// The decisions of the open, web and mail tags.
#include <gtest/gtest.h>

#include "engine/tags/OpenTagRules.h"

#include <cstring>

// The two tables differ at index 0 alone: starting a program gives SW_SHOWNORMAL, opening through
// the shell gives SW_SHOW. Index 1 is maximized and 2 minimized in both.
TEST(OpenTagRules, ShowTables)
{
    const int open[] = {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_MINIMIZE};
    const int shell[] = {SW_SHOW, SW_SHOWMAXIMIZED, SW_MINIMIZE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(open[i], OpenShowCommand(i));
        EXPECT_EQ(shell[i], ShellShowCommand(i));
    }
    // An index outside 0 to 2 falls back to the entry for 0 instead of reading past the table; -1
    // and 3 are the nearest values on either side.
    for (int outside : {-1, 3, 1000}) {
        EXPECT_EQ(SW_SHOWNORMAL, OpenShowCommand(outside)) << outside;
        EXPECT_EQ(SW_SHOW, ShellShowCommand(outside)) << outside;
    }
}

// Unknown codes give an empty string, not a null pointer, so the text can be appended to a message
// without a check. For code 31 just the first 34 characters are compared, the length of the quoted
// beginning.
TEST(OpenTagRules, ErrorTexts)
{
    EXPECT_STREQ("The specified file was not found.", ShellExecuteErrorText(2));
    EXPECT_STREQ("The specified path was not found.", ShellExecuteErrorText(3));
    EXPECT_EQ(0, std::strncmp("There is no application associated", ShellExecuteErrorText(31), 34));
    EXPECT_STREQ("", ShellExecuteErrorText(1));
    EXPECT_STREQ("", ShellExecuteErrorText(33));
}

// The switch depends on the program found for the document, compared without regard to case: "/e"
// for excel.exe, "/n" for winword.exe. Null means that the document takes the normal way through
// the shell.
TEST(OpenTagRules, DirectStartOfOfficeDocuments)
{
    EXPECT_STREQ("/e", DirectStartSwitch("C:\\data\\sheet.xls", "C:\\Office\\EXCEL.EXE"));
    EXPECT_STREQ("/n", DirectStartSwitch("C:\\data\\letter.doc", "C:\\Office\\WinWord.exe"));
    // The file is the program itself, differing just in case, so there is no document to hand
    // over.
    EXPECT_EQ(nullptr, DirectStartSwitch("C:\\Office\\excel.exe", "C:\\Office\\EXCEL.EXE"));
    // A path ending in a backslash names a folder, which is not started directly either.
    EXPECT_EQ(nullptr, DirectStartSwitch("C:\\data\\", "C:\\Office\\EXCEL.EXE"));
    EXPECT_EQ(nullptr, DirectStartSwitch("C:\\data\\notes.txt", "C:\\windows\\notepad.exe"));
    EXPECT_EQ(nullptr, DirectStartSwitch("C:\\data\\notes.txt", ""));
}

// An .exe is waited for even when no program was found for it, and batch files are not, even when
// one was. Other files with an extension follow programFound, so notes.txt gives both answers. A
// path without an extension is not waited for.
TEST(OpenTagRules, InputIdleWaitDecision)
{
    struct Case {
        const char* path;
        bool programFound;
        bool wait;
    };
    const Case cases[] = {
        {"C:\\tools\\app.exe", false, true},
        {"C:\\tools\\app.EXE", true, true},
        {"C:\\tools\\job.bat", true, false},
        {"C:\\tools\\job.CMD", true, false},
        {"C:\\docs\\notes.txt", true, true},
        {"C:\\docs\\notes.txt", false, false},
        {"C:\\docs\\README", true, false},
        {"", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.wait, NeedsInputIdleWait(c.path, c.programFound)) << c.path << " " << c.programFound;
}

// Null stands for success, so a caller can test the pointer and use it as the message text at the
// same time.
TEST(OpenTagRules, InputIdleResults)
{
    EXPECT_STREQ("Timeout", InputIdleFailureText(WAIT_TIMEOUT));
    EXPECT_STREQ("Initialization failed.", InputIdleFailureText(WAIT_FAILED));
    EXPECT_EQ(nullptr, InputIdleFailureText(0));
}

// A failed start raises the flag unless it was to be minimized (index 2). Index 9 is out of range
// and counts as a normal window, so it gives 1. When the first argument is false the flag is 0
// whatever the index.
TEST(OpenTagRules, OpenFailedOnlyForVisibleStarts)
{
    EXPECT_EQ(1, OpenFailedFlag(true, 0));
    EXPECT_EQ(1, OpenFailedFlag(true, 1));
    EXPECT_EQ(0, OpenFailedFlag(true, 2));
    EXPECT_EQ(1, OpenFailedFlag(true, 9));
    EXPECT_EQ(0, OpenFailedFlag(false, 0));
}

// The address goes in unchanged, query included, and no line break follows it.
TEST(OpenTagRules, InternetShortcutBytes)
{
    EXPECT_EQ("[InternetShortcut]\r\nURL=http://example.test/a?b=1", InternetShortcutText("http://example.test/a?b=1"));
}
