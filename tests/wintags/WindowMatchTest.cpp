// Title matching and the version probe: the tables the window tags and their callers rely on.
#include <gtest/gtest.h>

#include "platform/OsVersion.h"
#include "engine/WindowMatch.h"

#include <string>

TEST(MatchTitleText, Table)
{
    struct Case {
        const char* title;
        const char* pattern;
        BOOL exact;
        BOOL expected;
    };
    // An empty pattern matches nothing, not even an empty title compared exactly. The partial
    // search ignores the case of A-Z, while the exact one respects it, so "untitled - notepad"
    // fails against the same title with capitals. In the last row T folds to t and the accented
    // bytes are already equal.
    const Case cases[] = {
        {"Untitled - Notepad", "", FALSE, FALSE},
        {"", "", TRUE, FALSE},
        {"Untitled - Notepad", "notepad", FALSE, TRUE},
        {"Untitled - Notepad", "TITLED - NOTE", FALSE, TRUE},
        {"Untitled - Notepad", "Notepad", TRUE, FALSE},
        {"Untitled - Notepad", "Untitled - Notepad", TRUE, TRUE},
        {"Untitled - Notepad", "untitled - notepad", TRUE, FALSE},
        {"Untitled - Notepad", "Wordpad", FALSE, FALSE},
        // Only A-Z fold: an accented capital does not match its small letter.
        {"\xC9t\xE9 report", "\xE9t\xE9", FALSE, FALSE},
        {"\xC9t\xE9 report", "\xC9T\xE9", FALSE, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MatchTitleText(c.title, c.pattern, c.exact)) << c.title << " / " << c.pattern;
}

TEST(MatchTitleText, PatternLengthLimit)
{
    // 255 characters is the longest pattern accepted, and one more is refused in both modes.
    std::string title255(255, 'a');
    std::string title256(256, 'a');
    EXPECT_TRUE(MatchTitleText(title255.c_str(), title255.c_str(), TRUE));
    EXPECT_TRUE(MatchTitleText(title255.c_str(), title255.c_str(), FALSE));
    // A longer pattern never matches, even a title of the same text.
    EXPECT_FALSE(MatchTitleText(title256.c_str(), title256.c_str(), TRUE));
    EXPECT_FALSE(MatchTitleText(title256.c_str(), title256.c_str(), FALSE));
}

// Uses the system's STATIC class, so no class has to be registered. The window goes at the end of
// the scope, which keeps it out of later title searches.
class TitledWindow {
public:
    explicit TitledWindow(const char* title, DWORD style = WS_OVERLAPPEDWINDOW)
        : m_hwnd(CreateWindowA("STATIC", title, style, 10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr))
    {
    }
    ~TitledWindow() { DestroyWindow(m_hwnd); }
    HWND hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd;
};

TEST(FindWindowByTitle, FindsHiddenAndMinimisedWindows)
{
    // The default style lacks WS_VISIBLE, so this window exists but is not shown, and the search
    // has to find it all the same.
    TitledWindow hidden("OrbMatch hidden window 7731");
    TitledWindow minimised("OrbMatch minimised window 7731", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE);
    ASSERT_TRUE(hidden.hwnd());
    EXPECT_EQ(hidden.hwnd(), FindWindowByTitle("ORBMATCH HIDDEN", FALSE));
    EXPECT_EQ(hidden.hwnd(), FindWindowByTitle("OrbMatch hidden window 7731", TRUE));
    EXPECT_EQ(minimised.hwnd(), FindWindowByTitle("minimised window 7731", FALSE));
    EXPECT_EQ(nullptr, FindWindowByTitle("OrbMatch hidden", TRUE));
    EXPECT_EQ(nullptr, FindWindowByTitle("", FALSE));
}

TEST(MatchWindowTitle, ReadsTheWindowTitle)
{
    // With 300 characters in the title, the exact match on 255 can succeed only because the title
    // is cut before it is compared.
    std::string longTitle(300, 'x');
    TitledWindow window(longTitle.c_str());
    // Only the first 255 characters of a title are compared.
    EXPECT_TRUE(MatchWindowTitle(window.hwnd(), std::string(255, 'x').c_str(), TRUE));
    EXPECT_FALSE(MatchWindowTitle(window.hwnd(), "", FALSE));
}

TEST(OsVersionCode, Table)
{
    struct Case {
        DWORD platform, major, minor;
        int expected;
    };
    // Versions match exactly: 4.10 gives 1, but 4.3 gives -1 rather than the nearest code. NT 3.51
    // and 4.0 share code 3, and the pairs from 5.2 upwards give -1.
    const Case cases[] = {
        {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 0},  {VER_PLATFORM_WIN32_WINDOWS, 4, 10, 1},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 90, 2}, {VER_PLATFORM_WIN32_WINDOWS, 4, 3, -1},
        {VER_PLATFORM_WIN32_NT, 3, 51, 3},      {VER_PLATFORM_WIN32_NT, 4, 0, 3},
        {VER_PLATFORM_WIN32_NT, 5, 0, 4},       {VER_PLATFORM_WIN32_NT, 5, 1, 5},
        {VER_PLATFORM_WIN32_NT, 5, 2, -1},      {VER_PLATFORM_WIN32_NT, 6, 1, -1},
        {VER_PLATFORM_WIN32_NT, 10, 0, -1},     {VER_PLATFORM_WIN32s, 3, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, OsVersionCode(c.platform, c.major, c.minor)) << c.platform << " " << c.major << "." << c.minor;
}

TEST(OsVersion, CurrentSystemIsOther)
{
    // Depends on the system that runs the test, which must report a version outside the table's
    // known pairs.
    EXPECT_EQ(-1, GetOsVersion());
}

TEST(OsVersion, TopmostOnlyAboveWindowsMe)
{
    // The version code is a global that other code reads, so it is put back after the loops.
    // EXPECT checks do not leave the test early, so a failed one still reaches that line.
    int saved = g_osVersion;
    for (int code : {-1, 0, 1, 2}) {
        g_osVersion = code;
        EXPECT_EQ(0u, TopmostMessageBoxFlag()) << code;
    }
    for (int code : {3, 4, 5}) {
        g_osVersion = code;
        EXPECT_EQ(static_cast<UINT>(MB_TOPMOST), TopmostMessageBoxFlag()) << code;
    }
    g_osVersion = saved;
}
