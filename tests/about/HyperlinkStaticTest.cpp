// The hyperlink control on real static controls under Wine: its set-up, its size, the hover driven
// by real pointer moves, its colours, and a click that opens (or fails to open) its address.
#include "LinkHost.h"
#include "TestRegistry.h"

#include "platform/Seams.h"

#include "tests/support/Pump.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Measures on the control's own device context with the given font selected, which gives the tests
// a size worked out apart from the control. The old font goes back before the context is released.
SIZE TextExtent(HWND control, HFONT font, const char* text)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

// Asks the tooltip control itself for the text. The tool is looked up by window and id together,
// so the answer also depends on the link having registered itself under kToolId.
std::string ToolText(const CHyperlinkStatic& link)
{
    char text[256] = "";
    TTTOOLINFOA info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = link.m_hWnd;
    info.uId = CHyperlinkStatic::kToolId;
    info.lpszText = text;
    SendMessageA(link.m_toolTip.m_hWnd, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&info));
    return text;
}

} // namespace

TEST(HyperlinkSetUp, AnEmptyTextShowsTheAddressAndAnEmptyAddressOpensTheText)
{
    struct Case {
        const char* text;
        const char* url;
        const char* shown;
        const char* opened;
    };
    // The first two rows leave one string empty, which the other must fill in. The third gives
    // both and shows that neither overwrites the other.
    const Case cases[] = {
        {"", "https://orbkeys.example/", "https://orbkeys.example/", "https://orbkeys.example/"},
        {"Home page", "", "Home page", "Home page"},
        {"Home page", "https://orbkeys.example/", "Home page", "https://orbkeys.example/"},
    };
    for (const Case& c : cases) {
        LinkHost host(c.text, 0, {20, 20, 220, 50}, c.url);
        EXPECT_STREQ(c.shown, host.link->GetWindowText()) << c.text << "|" << c.url;
        EXPECT_STREQ(c.opened, host.link->m_url) << c.text << "|" << c.url;
        EXPECT_EQ(c.opened, ToolText(*host.link)) << "the tooltip shows the address";
        // A static control sends STN_CLICKED to its parent just when it has this style. The host
        // creates it with style 0, so the link must have added it.
        EXPECT_TRUE(host.link->GetStyle() & SS_NOTIFY) << "clicks are reported";
    }
}

TEST(HyperlinkSetUp, CopiesTheControlsFontPlainAndUnderlined)
{
    LinkHost host("Home page", 0);
    LOGFONTA own = {}, normal = {}, underlined = {};
    // LinkHost gives the static this stock font before subclassing it, so it is the font the link
    // had to copy.
    CFont::GetLogFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &own);
    ASSERT_TRUE(CFont::GetLogFont(host.link->m_normalFont, &normal));
    ASSERT_TRUE(CFont::GetLogFont(host.link->m_underlineFont, &underlined));
    EXPECT_STREQ(own.lfFaceName, normal.lfFaceName);
    EXPECT_EQ(own.lfHeight, normal.lfHeight);
    EXPECT_FALSE(normal.lfUnderline);
    EXPECT_TRUE(underlined.lfUnderline);
    EXPECT_STREQ(own.lfFaceName, underlined.lfFaceName);
}

// The control fits its text (measured in the underlined font) and keeps the edge its style names.
TEST(HyperlinkSizeToText, KeepsTheAnchorOfItsAlignment)
{
    enum Anchor { Left, CentreX, Right };
    struct Case {
        DWORD style;
        Anchor horizontal;
        bool centreY;
    };
    // The WS_BORDER row matters because the text is compared with the client area: the border has
    // to be added around the text size, while the outer left and top edges stay put.
    const Case cases[] = {
        {SS_LEFT, Left, false},
        {SS_RIGHT, Right, false},
        {SS_CENTER, CentreX, false},
        {SS_LEFT | SS_CENTERIMAGE, Left, true},
        {SS_RIGHT | SS_CENTERIMAGE, Right, true},
        {SS_LEFT | WS_BORDER, Left, false},
    };
    // 200 wide and 40 high. With a text 60 wide, SS_RIGHT keeps 220 and moves the left edge to
    // 160, while SS_CENTER gives 90 to 150, whose sum of 240 is that of 20 and 220.
    const RECT before = {20, 20, 220, 60};
    for (const Case& c : cases) {
        LinkHost host("Home page", c.style, before);
        SIZE text = TextExtent(host.link->m_hWnd, host.link->m_underlineFont, "Home page");
        RECT client, after = host.LinkRect();
        GetClientRect(host.link->m_hWnd, &client);
        EXPECT_EQ(text.cx, client.right) << c.style;
        EXPECT_EQ(text.cy, client.bottom) << c.style;
        switch (c.horizontal) {
        case Left:
            EXPECT_EQ(before.left, after.left) << c.style;
            break;
        case Right:
            EXPECT_EQ(before.right, after.right) << c.style;
            break;
        case CentreX:
            // The sum of two edges is twice the centre, which avoids halves. An odd remainder
            // cannot be split evenly: a text 61 wide leaves 139, so the edges may be 89 and 150,
            // with a sum of 239 instead of 240. Hence the tolerance of 1.
            EXPECT_NEAR(before.left + before.right, after.left + after.right, 1) << c.style;
            break;
        }
        if (c.centreY)
            EXPECT_NEAR(before.top + before.bottom, after.top + after.bottom, 1) << c.style;
        else
            EXPECT_EQ(before.top, after.top) << c.style;
    }
}

TEST(HyperlinkSizeToText, ANewAddressResizesTheControlAndRetitlesItsTooltip)
{
    LinkHost host("", 0, {20, 20, 220, 50}, "https://orbkeys.example/");
    // Text and address differ on purpose: the width has to follow the text shown, and the tooltip
    // the address.
    host.link->SetWindowText("a much longer home page address");
    host.link->SetUrl("https://orbkeys.example/a/much/longer/address");
    SIZE text = TextExtent(host.link->m_hWnd, host.link->m_underlineFont, "a much longer home page address");
    RECT client;
    GetClientRect(host.link->m_hWnd, &client);
    EXPECT_EQ(text.cx, client.right);
    EXPECT_EQ("https://orbkeys.example/a/much/longer/address", ToolText(*host.link));
}

TEST(HyperlinkColors, TextColourFollowsTheState)
{
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Case {
        BOOL hovering;
        BOOL visited;
        COLORREF hover;
        COLORREF expected;
    };
    // Hovering wins over visited, as the fourth row shows. In the last row the hover colour is the
    // marker kHoverIsHighlight, which must come out as the system's highlight colour and not as a
    // colour of its own.
    const Case cases[] = {
        {FALSE, FALSE, RGB(255, 0, 0), RGB(0, 0, 238)},
        {FALSE, TRUE, RGB(255, 0, 0), RGB(0x55, 0x1A, 0x8B)},
        {TRUE, FALSE, RGB(255, 0, 0), RGB(255, 0, 0)},
        {TRUE, TRUE, RGB(255, 0, 0), RGB(255, 0, 0)},
        {TRUE, FALSE, kHoverIsHighlight, highlight},
    };
    LinkHost host("Home page", 0);
    for (const Case& c : cases) {
        host.link->SetColors(RGB(0, 0, 238), RGB(0x55, 0x1A, 0x8B), c.hover);
        // The state is set directly, without pointer or click, so each row tests the choice of
        // colour alone. TextColor then asks through the parent, the way a painting control would.
        host.link->m_hovering = c.hovering;
        host.link->m_visited = c.visited;
        EXPECT_EQ(c.expected, host.TextColor()) << c.hovering << c.visited;
    }
}

TEST(HyperlinkColors, ConstructionColoursAreThoseOfAWebLink)
{
    CHyperlinkStatic link;
    // A COLORREF holds blue in its high byte and red in its low one, so 0xEE0000 is RGB(0, 0,
    // 238), 0x8B1A55 is RGB(0x55, 0x1A, 0x8B) and 0xFF is pure red.
    EXPECT_EQ(COLORREF(0xEE0000), link.m_linkColor);
    EXPECT_EQ(COLORREF(0x8B1A55), link.m_visitedColor);
    EXPECT_EQ(COLORREF(0xFF), link.m_hoverColor);
    EXPECT_EQ(-1, link.m_underlineMode);
    EXPECT_EQ(100, link.m_timerId);
}

// The pointer really moves: the control learns of it from its own WM_MOUSEMOVE and its timer.
class HyperlinkHover : public ::testing::Test {
protected:
    // The rectangle is read afresh each time, because the link has shrunk to its text and the
    // centre of the rectangle it was created with could lie outside it.
    void MovePointerOver()
    {
        RECT r;
        GetWindowRect(host.link->m_hWnd, &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // The host covers (100, 100) to (400, 220) on the screen, so this point is clear of it.
    void MovePointerAway() { SetCursorPos(600, 600); }
    bool Underlined() { return host.link->GetFont() == host.link->m_underlineFont.m_hObject; }

    // The host is a member and already on the screen by now, perhaps under a pointer left there by
    // another test. Moving away and pumping for a moment gets leftover mouse messages handled
    // before the test begins.
    void SetUp() override
    {
        MovePointerAway();
        PumpFor(50);
    }

    LinkHost host{"Home page", 0};
};

TEST_F(HyperlinkHover, UnderlinesOnlyWhileThePointerIsOverInModeMinusOne)
{
    EXPECT_FALSE(Underlined());
    MovePointerOver();
    ASSERT_TRUE(WaitUntil([&] { return host.link->m_hovering == TRUE; })) << "no mouse move reached the link";
    EXPECT_TRUE(Underlined());
    EXPECT_EQ(host.link->m_hoverColor, host.TextColor());
    // The pointer rests, so no new moves arrive. This gives the timer time to run and shows that
    // it does not end the hover while the pointer is still inside.
    PumpFor(250);
    EXPECT_TRUE(Underlined()) << "the timer keeps it while the pointer stays";

    MovePointerAway();
    // Once the pointer is outside, the link gets no more WM_MOUSEMOVE, so it is the timer that has
    // to notice. That is why this waits, for up to 2 seconds.
    EXPECT_TRUE(WaitUntil([&] { return host.link->m_hovering == FALSE; }, 2000));
    EXPECT_FALSE(Underlined());
    EXPECT_EQ(host.link->m_linkColor, host.TextColor());
}

// The hover state still changes in these modes; just the font must not. Each check of the font
// waits for m_hovering first, so it looks after the link has noticed the move and not before.
TEST_F(HyperlinkHover, ModesOneAndZeroUnderlineAlwaysAndNever)
{
    for (int mode : {1, 0}) {
        host.link->SetUnderline(mode);
        EXPECT_EQ(mode == 1, Underlined()) << mode;
        MovePointerOver();
        ASSERT_TRUE(WaitUntil([&] { return host.link->m_hovering == TRUE; })) << mode;
        EXPECT_EQ(mode == 1, Underlined()) << mode;
        MovePointerAway();
        ASSERT_TRUE(WaitUntil([&] { return host.link->m_hovering == FALSE; }, 2000)) << mode;
        EXPECT_EQ(mode == 1, Underlined()) << mode;
    }
}

TEST(HyperlinkCursor, TheHandShowsWhenLoadedElseTheSystemDecides)
{
    LinkHost host("Home page", 0);
    host.link->m_handCursor = nullptr;
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message that caused it
    // in the high word.
    LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    // Without a cursor of its own the link must answer FALSE, which leaves the choice to the
    // system; TRUE would say that the cursor has been set.
    EXPECT_FALSE(SendMessageA(host.link->m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(host.link->m_hWnd), hit));
    host.link->m_handCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));
    EXPECT_TRUE(SendMessageA(host.link->m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(host.link->m_hWnd), hit));
    EXPECT_EQ(host.link->m_handCursor, GetCursor());
}

// A click: the shell first, then the web page class's own open command; what the user sees after.
class HyperlinkClick : public ::testing::Test {
protected:
    // What the replaced system calls return and what they were given. Both 42 and 33 are above 31,
    // the highest failure code of WinExec, and 42 is above ShellExecute's limit of 32 too, so by
    // default both ways of opening succeed.
    struct Recorded {
        int shellResult = 42;
        UINT winExecResult = 33;
        std::vector<std::string> shellFiles, commands, boxes;
        std::vector<UINT> beeps, boxTypes;
    };
    // Static because the replacement functions capture nothing and can reach no fixture object.
    // SetUp therefore has to renew it, or records would carry over from one test to the next.
    static Recorded s;

    void SetUp() override
    {
        s = Recorded();
        g_system.shellExecute = [](HWND, const char* verb, const char* file, const char*, const char*, int show) {
            EXPECT_STREQ("open", verb);
            EXPECT_EQ(SW_SHOW, show);
            s.shellFiles.push_back(file);
            return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(s.shellResult));
        };
        g_system.winExec = [](const char* command, UINT show) {
            EXPECT_EQ(UINT(SW_SHOW), show);
            s.commands.push_back(command);
            return s.winExecResult;
        };
        g_system.messageBeep = [](UINT type) -> BOOL {
            s.beeps.push_back(type);
            return TRUE;
        };
        // Answers at once in place of a modal box, which would stop the test until someone pressed
        // OK.
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            s.boxes.push_back(text);
            s.boxTypes.push_back(type);
            return IDOK;
        };
    }
    void TearDown() override { ResetSeams(); }

    // The control tells its parent of the click, which hands it back to the control.
    void Click()
    {
        // SendMessageA returns after the click has been handled, so tests can check the outcome
        // straight away without pumping messages.
        SendMessageA(host.Host(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(host.link->m_hWnd), STN_CLICKED),
                     reinterpret_cast<LPARAM>(host.link->m_hWnd));
    }

    LinkHost host{"", 0, {20, 20, 220, 50}, "https://orbkeys.example/"};
};
HyperlinkClick::Recorded HyperlinkClick::s;

TEST_F(HyperlinkClick, TheShellOpensTheAddressAndTheLinkTurnsVisited)
{
    // Set by hand, with no pointer involved, to show that a successful opening ends the hover.
    // Otherwise the hover colour would hide the visited one checked below.
    host.link->m_hovering = TRUE;
    Click();
    EXPECT_EQ(std::vector<std::string>{"https://orbkeys.example/"}, s.shellFiles);
    EXPECT_TRUE(s.commands.empty());
    EXPECT_TRUE(host.link->m_visited);
    EXPECT_FALSE(host.link->m_hovering);
    EXPECT_EQ(host.link->m_visitedColor, host.TextColor());
    EXPECT_TRUE(s.boxes.empty());
    EXPECT_TRUE(s.beeps.empty());
}

TEST_F(HyperlinkClick, ARealMouseClickReachesTheLink)
{
    RECT r;
    GetWindowRect(host.link->m_hWnd, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
    // The input is only queued, so messages must be pumped until the press has gone from the
    // static to its parent and back to the link.
    EXPECT_TRUE(WaitUntil([&] { return !s.shellFiles.empty(); }));
    EXPECT_TRUE(host.link->m_visited);
    SetCursorPos(600, 600);
}

// The shell fails: the web page class's open command, cut at its placeholder, gets the address.
TEST_F(HyperlinkClick, TheBrowsersOwnCommandOpensWhatTheShellCannot)
{
    struct Case {
        const char* openCommand;
        const char* started;
    };
    // The command is cut just before its placeholder and the address is joined with a space. The
    // space that stood before the placeholder remains, so the first two rows have two spaces and
    // the last, which has nothing to cut, has one.
    const Case cases[] = {
        {"\"C:\\Web\\browser.exe\" \"%1\"", "\"C:\\Web\\browser.exe\"  https://orbkeys.example/"},
        {"C:\\Web\\browser.exe %1", "C:\\Web\\browser.exe  https://orbkeys.example/"},
        {"C:\\Web\\browser.exe -new", "C:\\Web\\browser.exe -new https://orbkeys.example/"},
    };
    WebPageClass pages("OrbTestPage");
    // SE_ERR_NOASSOC is 31, not above 32, so the shell counts as having failed and the browser's
    // command is tried.
    s.shellResult = SE_ERR_NOASSOC;
    for (const Case& c : cases) {
        pages.SetOpenCommand(c.openCommand);
        // The records and the visited flag are reset so that each row has to earn its own result.
        s.commands.clear();
        host.link->m_visited = FALSE;
        Click();
        EXPECT_EQ(std::vector<std::string>{c.started}, s.commands) << c.openCommand;
        EXPECT_TRUE(host.link->m_visited) << c.openCommand;
    }
    EXPECT_TRUE(s.boxes.empty());
}

TEST_F(HyperlinkClick, AFailedOpenBeepsSaysWhyAndLeavesTheLinkUnvisited)
{
    WebPageClass pages("OrbTestPage");
    pages.SetOpenCommand("C:\\Web\\missing.exe %1");
    s.shellResult = SE_ERR_NOASSOC;
    // The two failures differ on purpose. The message must be the one for this code, from the last
    // attempt, and not the shell's about a missing association.
    s.winExecResult = ERROR_FILE_NOT_FOUND;
    Click();
    EXPECT_FALSE(host.link->m_visited);
    EXPECT_EQ(std::vector<UINT>{MB_ICONWARNING}, s.beeps);
    // An assertion, since the lines below index the lists and must not run when no box was shown.
    ASSERT_EQ(1u, s.boxes.size());
    EXPECT_EQ("Unable to open hyperlink:\n\nThe specified file was not found.", s.boxes[0]);
    EXPECT_EQ(UINT(MB_OK | MB_ICONWARNING), s.boxTypes[0]);
}

// Without a usable class or command the shell's own failure is what the user is told.
TEST_F(HyperlinkClick, AnUnreadableWebPageClassReportsTheShellsFailure)
{
    struct Case {
        const char* what;
        std::string className;
        bool withCommand;
    };
    // The long name comes with a valid command, so its length is the reason the lookup fails
    // there. In the second row the name is fine and the command is absent.
    const Case cases[] = {
        {"a class name too long for its buffer", std::string(300, 'c'), true},
        {"a class without an open command", "OrbTestPage", false},
    };
    s.shellResult = SE_ERR_NOASSOC;
    for (const Case& c : cases) {
        WebPageClass pages(c.className);
        if (c.withCommand)
            pages.SetOpenCommand("C:\\Web\\browser.exe %1");
        s.boxes.clear();
        Click();
        // winExecResult is still 33 here, so a command that was run would have succeeded. The
        // empty list shows that the fallback stopped before starting anything, and the shell's
        // code is therefore the one reported.
        EXPECT_TRUE(s.commands.empty()) << c.what;
        ASSERT_EQ(1u, s.boxes.size()) << c.what;
        EXPECT_EQ(OpenErrorMessage(SE_ERR_NOASSOC), s.boxes[0].c_str()) << c.what;
        EXPECT_FALSE(host.link->m_visited) << c.what;
    }
}
