// <qlist> with real popups on the simulated desktop: the tag's arguments, the rows, picking by
// Enter, double click and typed labels, the lookups behind a row, staying open, placement, and a
// popup opened from an entry of another one.
#include "tests/support/FakeDesktop.h"
#include "tests/support/Play.h"

#include "platform/AppState.h"
#include "engine/ChooserTypeAhead.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/KeysTaken.h"
#include "engine/MacroPlayer.h"
#include "engine/QuickListPopupDlg.h"
#include "engine/TagExecutors.h"
#include "engine/TagTables.h"
#include "model/TagTokenizer.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "tests/support/PlainWindow.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Step = std::function<void(CQuickListPopupDlg&)>;

// The steps run one per timer tick inside the popup's modal loop; once they are done, an open
// popup is closed, so no test can hang on it.
std::vector<Step> s_steps;
// Index of the next step to run. It survives a closed popup, so a test that plays several tags
// resets it before each one; otherwise the next popup would find its steps used up and be
// cancelled at once.
size_t s_nextStep;
// Set while a step runs. A step that pumps messages could let the timer in again, and the next
// step would then start inside the unfinished one.
bool s_inStep;

// The timer calls this from whichever message loop is running, so it first checks that a popup is
// really waiting for input. The index moves on before the step's body runs, and the popup passed
// is the one currently open, which for nested lists changes from step to step.
void CALLBACK DriveProc(HWND, UINT, UINT_PTR, DWORD)
{
    CQuickListPopupDlg* popup = g_quickListDlg;
    // Steps wait while an entry plays (state 4): the player's own pumped waits dispatch timers too.
    if (s_inStep || !popup || !popup->GetSafeHwnd() || g_appState != StateQuickList)
        return;
    s_inStep = true;
    if (s_nextStep < s_steps.size())
        s_steps[s_nextStep++](*popup);
    else
        popup->PostMessage(WM_COMMAND, IDCANCEL);
    s_inStep = false;
}

// The character is posted, not sent, so the step returns before the popup reacts and possibly
// closes. The cast through unsigned char keeps characters above 127 from being sign-extended into
// a wrong WPARAM.
void TypeInto(CQuickListPopupDlg& popup, char ch)
{
    PostMessageA(GetDlgItem(popup, IDC_QUICKLIST_LIST), WM_CHAR, static_cast<unsigned char>(ch), 0);
}

int RowCount(CQuickListPopupDlg& popup)
{
    return ListView_GetItemCount(GetDlgItem(popup, IDC_QUICKLIST_LIST));
}

// Reads one cell through the control itself, so the test sees what the list holds and not what the
// tag said. Text beyond 63 characters is cut by the buffer.
std::string Cell(CQuickListPopupDlg& popup, int row, int column)
{
    char text[64] = "";
    ListView_GetItemText(GetDlgItem(popup, IDC_QUICKLIST_LIST), row, column, text, sizeof(text));
    return text;
}

// Plays macros against a plain target window on the simulated desktop while a timer feeds the
// scripted steps to the popup. A test fills s_steps first and then calls Play, which returns after
// the popup's modal loop has ended, so results gathered by the steps can be checked right behind
// it.
class QuickListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tag tables are global and shared with other suites in the same program, so they are
        // built only if nobody has done so yet.
        if (g_tagMap.empty())
            BuildTagMaps();
    }

    void SetUp() override
    {
        target = CreatePlainWindow("OrbQuickListTarget");
        desktop.foreground = target;
        g_appState = StatePlaying;
        g_stopFlag = 0;
        s_steps.clear();
        s_nextStep = 0;
        s_inStep = false;
        // Without a window the timer's messages belong to the thread, so any loop on it that
        // dispatches messages calls DriveProc, the popup's modal loop included. Windows picks the
        // id, which must be kept for KillTimer.
        m_timer = SetTimer(nullptr, 0, 30, DriveProc);
    }

    void TearDown() override
    {
        // The timer goes first, so that no step can be started while the items and the window are
        // taken apart.
        KillTimer(nullptr, m_timer);
        // The global list holds plain pointers to items owned by this fixture. They must leave it
        // before m_items is destroyed, or later tests would walk over freed items.
        for (auto& added : m_items)
            GlobalItemList.Remove(added.get());
        FoundItemList.RemoveAll();
        DestroyWindow(target);
        g_appState = StateActive;
        g_stopFlag = 0;
    }

    // Registers an item that a row can find by its shortcut and name. Each item is allocated on
    // its own, so the pointer in the global list and the returned reference stay valid when the
    // vector grows.
    CItem& AddItem(const char* name, const char* shortcut, const char* macro)
    {
        m_items.push_back(std::make_unique<CItem>());
        CItem& added = *m_items.back();
        added.m_name = name;
        added.m_textShortcut = shortcut;
        added.m_macro = macro;
        GlobalItemList.AddTail(&added);
        return added;
    }

    // Plays a macro holding the tag and returns what reached the target.
    std::string Play(const std::string& macro)
    {
        // A playback that closed a popup leaves the state at StateActive, so it is set again for
        // each call and a test may play several tags in a row.
        g_appState = StatePlaying;
        // The leading :: is needed: inside the class the plain name finds this member and not the
        // support function.
        return ::Play(desktop, item, macro);
    }

    FakeDesktop desktop;
    CItem item;
    HWND target = nullptr;

private:
    std::vector<std::unique_ptr<CItem>> m_items;
    UINT_PTR m_timer = 0;
};

// Numbering 1 counts from 1, numbering 2 goes on from 'a' by character code and numbering 3 has no
// labels. Row 26 under numbering 2 is therefore 'a' + 26 = 123, the character '{'.
TEST(QuickListRulesTest, RowLabelsAndTheCharactersThatPickThem)
{
    EXPECT_EQ(CString("1"), CQuickListPopupDlg::RowLabel(1, 0));
    EXPECT_EQ(CString("12"), CQuickListPopupDlg::RowLabel(1, 11));
    EXPECT_EQ(CString("b"), CQuickListPopupDlg::RowLabel(2, 1));
    EXPECT_EQ(CString("{"), CQuickListPopupDlg::RowLabel(2, 26));
    EXPECT_EQ(CString(""), CQuickListPopupDlg::RowLabel(3, 0));
    // The cases sit on the edges. ':' follows '9' in the character table and would compute to row
    // 9, yet it picks nothing even with 12 rows; '0' would compute to -1; '5' means row 4, which a
    // list of 4 rows lacks. '{' is a valid label once there are 27 rows.
    struct Case {
        int numbering;
        char ch;
        int rows, row;
    } cases[] = {
        {1, '1', 12, 0}, {1, '9', 12, 8}, {1, ':', 12, -1}, {1, '0', 12, -1}, {1, '5', 4, -1},
        {2, 'a', 3, 0},  {2, 'b', 3, 1},  {2, 'B', 3, -1},  {2, 'd', 3, -1},  {2, '{', 27, 26},
        {3, 'a', 3, -1}, {3, '1', 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row, CQuickListPopupDlg::RowOfCharacter(c.numbering, c.ch, c.rows)) << c.numbering << c.ch;
}

TEST_F(QuickListTest, MalformedTagsOpenNoPopupAndLeaveTheState)
{
    // In order: no opening parenthesis, no comma between a shortcut and its name, no closing
    // parenthesis, six numbers where seven are needed, and a title of 260 characters. Each has its
    // own expected error code, thrown as an int.
    struct Case {
        std::string arguments;
        int thrown;
    } cases[] = {
        {"1, 5, 100, 100, 0, 0, 0, \"T\", \"\")", TagErrorSyntax},
        {"(1, 5, 100, 100, 0, 0, 0, \"T\", \"\", \"sig1\" \"Sig\")", TagErrorSyntax},
        {"(1, 5, 100, 100, 0, 0, 0, \"T\", \"\", \"sig1\", \"Sig\"", TagErrorSyntax},
        {"(1, 5, 100, 100, 0, 0, \"T\", \"\")", TagErrorNumberExpected},
        {"(1, 5, 100, 100, 0, 0, 0, \"" + std::string(260, 't') + "\", \"\")", TagErrorStringTooLong},
    };
    for (const Case& c : cases) {
        char output[kTagOutputSize];
        // Zero stands for "nothing thrown", so a tag that was accepted by mistake fails the
        // comparison below.
        int length = 0, position = 0, thrown = 0;
        try {
            ExecQList(c.arguments.c_str(), position, output, length, 0);
        } catch (int code) {
            thrown = code;
        }
        // Parsing has to fail before the state changes to StateQuickList; otherwise the state
        // would be left behind with no popup to end it.
        EXPECT_EQ(c.thrown, thrown) << c.arguments;
        EXPECT_EQ(StatePlaying, g_appState) << c.arguments;
    }
    // Here the list ends with a shortcut that has no name. Played as a whole macro, the error does
    // not escape to the caller: the player reports it in a message and types nothing.
    EXPECT_EQ("", Play("<qlist>(1, 5, 100, 100, 0, 0, 0, \"T\", \"\", \"a\")"));
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ("The parser has encountered an expansion error. The macro will be stopped.", desktop.messages[0].text);
}

TEST_F(QuickListTest, EveryPairIsAListedRowAndTheListShowsTheVisibleRows)
{
    // The second argument, 5, is the number of visible rows, while eight pairs follow. The list
    // must hold all eight and show five per page, so the rest is reached by scrolling.
    std::string tag = "<qlist>(1, 5, 100, 100, 0, 0, 0, \"Eight\", \"pick one\"";
    for (int i = 1; i <= 8; ++i)
        tag += ", \"s" + std::to_string(i) + "\", \"Name " + std::to_string(i) + "\"";
    tag += ")";
    int rows = 0, perPage = 0, state = 0;
    std::string caption, help, firstRow;
    // This is the only step. On the next tick the driver finds none left and cancels the popup,
    // which is how the test also covers closing without a pick.
    s_steps = {[&](CQuickListPopupDlg& popup) {
        rows = RowCount(popup);
        perPage = ListView_GetCountPerPage(GetDlgItem(popup, IDC_QUICKLIST_LIST));
        caption = popup.GetWindowText().GetString();
        help = popup.GetDlgItemText(IDC_QUICKLIST_HELP).GetString();
        firstRow = Cell(popup, 0, 0) + "|" + Cell(popup, 0, 1) + "|" + Cell(popup, 0, 2);
        state = g_appState;
    }};
    // The text behind the tag must not be typed: cancelling the popup ends the rest of the macro,
    // hence the empty result.
    EXPECT_EQ("", Play(tag + "after"));
    EXPECT_EQ(8, rows);
    EXPECT_EQ(5, perPage);
    EXPECT_EQ("Eight", caption);
    EXPECT_EQ("pick one", help);
    EXPECT_EQ("1|Name 1|s1", firstRow);
    EXPECT_EQ(StateQuickList, state);
    EXPECT_EQ(StateActive, g_appState) << "closing the popup ends the playback's typing";
    EXPECT_EQ(nullptr, g_quickListDlg.load());
    EXPECT_FALSE(g_quickListOpen);
}

// A help text longer than the static's width wraps, and the static grows to show all its lines;
// the list below keeps its height and moves down with the buttons and the window's bottom.
TEST_F(QuickListTest, LongHelpTextWrapsAndPushesTheListDown)
{
    struct Layout {
        int helpHeight, listTop, listHeight, windowHeight;
    };
    std::vector<Layout> layouts;
    // The list's top is measured from the window's top, so the two layouts can be compared even if
    // the popups were placed differently. The bound on help.bottom checks in both runs that the
    // texts do not overlap the list.
    auto measure = [&](CQuickListPopupDlg& popup) {
        RECT help, list, window;
        GetWindowRect(GetDlgItem(popup, IDC_QUICKLIST_HELP), &help);
        GetWindowRect(GetDlgItem(popup, IDC_QUICKLIST_LIST), &list);
        popup.GetWindowRect(&window);
        EXPECT_LE(help.bottom, list.top);
        layouts.push_back({help.bottom - help.top, list.top - window.top, list.bottom - list.top,
                           window.bottom - window.top});
    };
    for (const char* help : {"short", "Press or click the Shortcut/Hotkey below to run the macro, or type its "
                                      "number; Esc closes the list without running anything."}) {
        // The second popup must start with the first step again; with the index left at 1 it would
        // be cancelled unmeasured and only one layout recorded.
        s_nextStep = 0;
        s_steps = {measure};
        Play(std::string("<qlist>(1, 5, 0, 0, 0, 0, 0, \"Q\", \"") + help + "\", \"x\", \"X\")");
    }
    ASSERT_EQ(2u, layouts.size());
    // The growth is taken from the static itself, and the list's top and the window's height must
    // change by exactly that amount. Fixed pixel numbers would depend on the font and the display
    // scaling.
    int grown = layouts[1].helpHeight - layouts[0].helpHeight;
    EXPECT_GE(grown, layouts[0].helpHeight) << "at least one more line";
    EXPECT_EQ(layouts[0].listTop + grown, layouts[1].listTop);
    EXPECT_EQ(layouts[0].listHeight, layouts[1].listHeight);
    EXPECT_EQ(layouts[0].windowHeight + grown, layouts[1].windowHeight);
}

TEST_F(QuickListTest, LetterPicksItsRowAndUpperCaseNothing)
{
    AddItem("Signature", "sig1", "sig");
    AddItem("Address", "adr", "addr");
    int stateAfterB = 0;
    // 'B' must leave the popup open, or the second step would have no popup to type into. 'b' is
    // row 1, the Address entry. With 0 as the tag's seventh number the popup closes after that
    // pick, so the third step never runs and stateAfterB keeps its 0.
    s_steps = {
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'B'); },
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'b'); },
        [&](CQuickListPopupDlg&) { stateAfterB = g_appState; },
    };
    Play("<qlist>(2, 5, 100, 100, 0, 0, 0, \"Q\", \"\", \"sig1\", \"Signature\", \"adr\", \"Address\")");
    EXPECT_EQ("addr", desktop.Typed());
    EXPECT_EQ(0, stateAfterB) << "the popup closed after the run";
    EXPECT_EQ(StateActive, g_appState);
}

// The label column's title is drawn whole: the header item leaves room for the title's text
// beside the header's margins, in the header's own font.
TEST_F(QuickListTest, TheLabelColumnShowsItsWholeTitle)
{
    int itemWidth = 0, titleWidth = 0;
    s_steps = {[&](CQuickListPopupDlg& popup) {
        HWND header = ListView_GetHeader(GetDlgItem(popup, IDC_QUICKLIST_LIST));
        RECT item;
        Header_GetItemRect(header, 0, &item);
        itemWidth = item.right - item.left;
        HDC dc = GetDC(header);
        // A fresh device context carries the system's default font, so the header's own font is
        // selected before measuring. The old one is put back before the context is released.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(header, WM_GETFONT, 0, 0)));
        SIZE text;
        GetTextExtentPoint32A(dc, "HotKey", 6, &text);
        titleWidth = text.cx;
        SelectObject(dc, old);
        ReleaseDC(header, dc);
        popup.PostMessage(WM_COMMAND, IDCANCEL);
    }};
    Play("<qlist>(2, 5, 100, 100, 0, 0, 0, \"Q\", \"\", \"x\", \"X\")");
    ASSERT_GT(titleWidth, 0);
    // The text alone is not enough, as the header draws it with margins. With an edge of 2 pixels
    // the column must be at least 12 pixels wider than the title.
    EXPECT_GE(itemWidth, titleWidth + 6 * GetSystemMetrics(SM_CXEDGE));
}

// The keys the hook library kept while the popup came up are handed to it with the characters
// they made: a lowercase letter picks its row, an uppercase one nothing.
TEST_F(QuickListTest, KeysKeptWhileThePopupCameUpPickByTheirCharacter)
{
    AddItem("Alpha", "qa", "alpha");
    AddItem("Beta", "qb", "beta");
    bool taken[2] = {};
    // Both calls hand over the same key, B, once with the character 'B' and once with 'b'. Both
    // are accepted, although only the lowercase one picks a row: the second, whose item types
    // "beta".
    s_steps = {[&](CQuickListPopupDlg&) {
        taken[0] = TakeChooserTypeAhead({'B', 'B'}, 1, true);
        taken[1] = TakeChooserTypeAhead({'B', 'b'}, 0, true);
    }};
    Play("<qlist>(2, 5, 0, 0, 0, 0, 0, \"Q\", \"\", \"qa\", \"Alpha\", \"qb\", \"Beta\")");
    EXPECT_TRUE(taken[0] && taken[1]);
    EXPECT_EQ("beta", desktop.Typed());
    EXPECT_FALSE(TheChooserTypeAhead().IsOpen()) << "closed with the popup";
}

// On a busy machine the target takes its activation back only a while after it is in front again
// (its thread reads it from its queue): the picked entry is typed once it has, or its first keys
// reach no window.
TEST_F(QuickListTest, PickedEntryIsTypedOnceTheTargetHasTakenItsActivationBack)
{
    AddItem("Beta", "qb", "beta");
    HWND other = CreatePlainWindow("OrbQuickListOther");
    constexpr int kLag = 80;   // pumped milliseconds after the pick
    int sleeps = 0;
    // Starts at a value that no event count reaches, so the check for 0 below also fails if the
    // hook never got as far as kLag sleeps.
    size_t typedBeforeActive = SIZE_MAX;
    // Runs on each simulated sleep. For the first 79 calls it moves the activation to the other
    // window whenever the target has it; the 80th notes how many events were sent so far and then
    // gives activation and focus to the target.
    desktop.onSleep = [&] {
        if (++sleeps < kLag) {
            if (GetActiveWindow() == target)
                SetActiveWindow(other);
            return;
        }
        if (sleeps == kLag) {
            typedBeforeActive = desktop.events.size();
            SetActiveWindow(target);
            SetFocus(target);
        }
    };
    s_steps = {[](CQuickListPopupDlg& popup) { TypeInto(popup, 'a'); }};
    Play("<qlist>(2, 5, 0, 0, 0, 0, 0, \"Q\", \"\", \"qb\", \"Beta\")");
    // The hook refers to local variables of this test and to the window destroyed next, so it is
    // removed first.
    desktop.onSleep = nullptr;
    DestroyWindow(other);
    EXPECT_EQ(0u, typedBeforeActive);
    EXPECT_EQ("beta", desktop.Typed());
}

// The popup remains open here (seventh number 1), so several characters can be tried on one list.
// Of 12 rows, ':' and '0' pick none, '9' picks the ninth and '1' the first; rows 10 to 12 have no
// single digit.
TEST_F(QuickListTest, DigitsReachOnlyRowsOneToNine)
{
    std::string tag = "<qlist>(1, 5, 0, 0, 0, 0, 1, \"Q\", \"\"";
    for (int i = 1; i <= 12; ++i) {
        std::string shortcut = "d" + std::to_string(i);
        // Each macro ends with a space, so the typed text shows where one run stops and the next
        // begins, and "r1 " cannot be confused with "r10 ".
        AddItem(("Row " + std::to_string(i)).c_str(), shortcut.c_str(), ("r" + std::to_string(i) + " ").c_str());
        tag += ", \"" + shortcut + "\", \"Row " + std::to_string(i) + "\"";
    }
    tag += ")";
    s_steps = {
        [](CQuickListPopupDlg& popup) { TypeInto(popup, ':'); },
        [](CQuickListPopupDlg& popup) { TypeInto(popup, '9'); },
        [](CQuickListPopupDlg& popup) { TypeInto(popup, '0'); },
        [](CQuickListPopupDlg& popup) { TypeInto(popup, '1'); },
    };
    Play(tag);
    EXPECT_EQ("r9 r1 ", desktop.Typed());
}

TEST_F(QuickListTest, WithoutLabelsCharactersPickNothingAndEnterRunsTheSelection)
{
    AddItem("Alpha", "al", "alpha");
    std::string firstCell;
    // With numbering 3 the label column is absent and the name moves to column 0. The two
    // characters must run nothing; had one of them run the entry, the popup would have closed or
    // "alpha" been typed more than once.
    s_steps = {
        [&](CQuickListPopupDlg& popup) {
            firstCell = Cell(popup, 0, 0);
            TypeInto(popup, 'a');
            TypeInto(popup, '1');
        },
        [](CQuickListPopupDlg& popup) { popup.PostMessage(WM_COMMAND, IDOK); },
    };
    Play("<qlist>(3, 5, 0, 0, 0, 0, 0, \"Q\", \"\", \"al\", \"Alpha\")");
    EXPECT_EQ("Alpha", firstCell);
    EXPECT_EQ("alpha", desktop.Typed());
}

TEST_F(QuickListTest, RemainOpenShowsThePopupAgainAfterEachRun)
{
    AddItem("One", "o1", "one ");
    AddItem("Two", "t2", "two ");
    std::vector<int> states;
    std::vector<bool> visible;
    // DriveProc holds this back until the entry has finished and the state is StateQuickList
    // again, so what it records is the popup after its return and not a moment within the run.
    auto look = [&](CQuickListPopupDlg& popup) {
        states.push_back(g_appState);
        visible.push_back(popup.IsWindowVisible() != FALSE);
    };
    // The second pick goes to the same popup, which shows that its list still takes characters
    // after it was hidden and brought back.
    s_steps = {
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'a'); }, look,
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'b'); }, look,
    };
    Play("<qlist>(2, 5, 0, 0, 0, 0, 1, \"Q\", \"\", \"o1\", \"One\", \"t2\", \"Two\")");
    EXPECT_EQ("one two ", desktop.Typed());
    EXPECT_EQ((std::vector<int>{StateQuickList, StateQuickList}), states);
    EXPECT_EQ((std::vector<bool>{true, true}), visible);
    EXPECT_EQ(StateActive, g_appState);
}

// Both items answer to "dup", and the wanted one was added last. A lookup by the shortcut alone
// that stopped at the first match would type "first"; the row's name has to decide.
TEST_F(QuickListTest, SharedShortcutRunsTheItemWithTheRowsName)
{
    AddItem("First", "dup", "first");
    AddItem("Second", "dup", "second");
    s_steps = {[](CQuickListPopupDlg& popup) { TypeInto(popup, '1'); }};
    Play("<qlist>(1, 5, 0, 0, 0, 0, 0, \"Q\", \"\", \"dup\", \"Second\")");
    EXPECT_EQ("second", desktop.Typed());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(QuickListTest, RowWithoutAnItemWarnsAndThePopupStays)
{
    bool stillOpen = false;
    s_steps = {
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'a'); },
        [&](CQuickListPopupDlg& popup) { stillOpen = popup.IsWindowVisible() != FALSE; },
    };
    Play("<qlist>(2, 5, 0, 0, 0, 0, 0, \"Q\", \"\", \"none\", \"Nobody\")");
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ("There was an error finding the macro you selected.\r\nPlease check the QuickList syntax",
              desktop.messages[0].text);
    EXPECT_EQ("", desktop.Typed());
    // Without an item nothing ran; the popup was closed as after any pick.
    EXPECT_FALSE(stillOpen);
}

TEST_F(QuickListTest, PlacesByModeAndKeepsTheWindowOnTheScreen)
{
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The fifth number of the tag is the mode: 0 takes the given coordinates, 1 the mouse cursor
    // and 2 the centre of the screen. The last two cases have no rows at all.
    struct Case {
        const char* tag;
        POINT cursor;
    } cases[] = {
        {"<qlist>(1, 5, 60, 70, 0, 0, 0, \"Q\", \"\", \"x\", \"X\")", {0, 0}},
        {"<qlist>(1, 5, 60, 70, 1, 0, 0, \"Q\", \"\", \"x\", \"X\")", {300, 200}},
        {"<qlist>(1, 5, 60, 70, 1, 0, 0, \"Q\", \"\", \"x\", \"X\")", {screenWidth - 2, screenHeight - 2}},
        {"<qlist>(1, 5, 60, 70, 2, 0, 0, \"Q\", \"\", \"x\", \"X\")", {0, 0}},
        {"<qlist>(1, 5, 60, 70, 0, 0, 0, \"Q\", \"\")", {0, 0}},
        {"<qlist>(1, 5, 60, 70, 2, 0, 0, \"Q\", \"\")", {300, 200}},
    };
    std::vector<RECT> places;
    for (const Case& c : cases) {
        // The cursor has to be set before the tag is played, since the popup is placed as it
        // opens.
        desktop.cursor = c.cursor;
        s_nextStep = 0;
        s_steps = {[&](CQuickListPopupDlg& popup) {
            RECT r;
            popup.GetWindowRect(&r);
            places.push_back(r);
        }};
        Play(c.tag);
    }
    ASSERT_EQ(6u, places.size());
    EXPECT_EQ(60, places[0].left);
    EXPECT_EQ(70, places[0].top);
    // The window opens 5 pixels left of and above the cursor: 300 - 5 = 295 and 200 - 5 = 195.
    EXPECT_EQ(295, places[1].left);
    EXPECT_EQ(195, places[1].top);
    // With the cursor 2 pixels from the corner the window would run off the screen, so it is moved
    // back until its right and bottom edges meet the screen's.
    EXPECT_EQ(screenWidth, places[2].right);
    EXPECT_EQ(screenHeight, places[2].bottom);
    // Halving odd sizes rounds, so the centres may differ by one pixel.
    EXPECT_NEAR(screenWidth / 2, (places[3].left + places[3].right) / 2, 1);
    EXPECT_NEAR(screenHeight / 2, (places[3].top + places[3].bottom) / 2, 1);
    EXPECT_EQ(60, places[4].left);
    EXPECT_EQ(295, places[5].left) << "an empty popup in the centre mode opens at the cursor";
    EXPECT_EQ(195, places[5].top);
}

TEST_F(QuickListTest, PopupFromAnEntryGivesTheOuterPopupBackWhenCancelled)
{
    // The outer popup's entry is itself a macro with a <qlist>, so picking it opens the inner
    // popup while the outer one's modal loop is still on the stack.
    AddItem("Nest", "nest", "<qlist>(2, 5, 0, 0, 0, 0, 0, \"Inner\", \"\", \"leaf\", \"Leaf\")");
    AddItem("Leaf", "leaf", "leaf");
    CQuickListPopupDlg* outer = nullptr;
    CQuickListPopupDlg* inner = nullptr;
    CQuickListPopupDlg* afterCancel = outer;
    bool outerIsBack = false;
    // The same driver serves both popups: the first step gets the outer one, the second the inner
    // one that has replaced it in g_quickListDlg, and the third runs only after the inner has
    // ended and the outer is current again.
    s_steps = {
        [&](CQuickListPopupDlg& popup) {
            outer = &popup;
            TypeInto(popup, 'a');
        },
        [&](CQuickListPopupDlg& popup) {
            inner = &popup;
            // Called directly instead of posted, so the global can be read on the next line,
            // before the inner modal loop has had a chance to unwind.
            popup.OnCancel();  // as the opening item's gesture does
            afterCancel = g_quickListDlg;
        },
        [&](CQuickListPopupDlg& popup) { outerIsBack = &popup == outer && g_quickListOpen; },
    };
    Play("<qlist>(2, 5, 0, 0, 0, 0, 1, \"Outer\", \"\", \"nest\", \"Nest\")");
    ASSERT_TRUE(outer && inner);
    EXPECT_NE(outer, inner);
    EXPECT_EQ(nullptr, afterCancel) << "a cancelled popup is no longer the open one";
    EXPECT_TRUE(outerIsBack) << "the outer popup is the open one again";
    // After its last step the driver cancels the outer popup too. Both globals that name the open
    // popup and its item must then be empty, since they would otherwise point to objects that are
    // gone.
    EXPECT_EQ(nullptr, g_quickListDlg.load());
    EXPECT_FALSE(g_quickListOpen);
    EXPECT_EQ(nullptr, g_quickListItem.load());
    EXPECT_EQ("", desktop.Typed());
    EXPECT_EQ(StateActive, g_appState);
}

// The library's watch on the target's thread, as the tests below stand it in.
std::vector<DWORD> s_watchedThreads;
int s_watchesEnded;

class KeysTakenTest : public QuickListTest {
protected:
    void SetUp() override
    {
        QuickListTest::SetUp();
        m_saved = g_hookApi;
        s_watchedThreads.clear();
        s_watchesEnded = 0;
        g_hookApi.watchKeysTaken = [](DWORD thread) {
            s_watchedThreads.push_back(thread);
            return 1;
        };
        g_hookApi.endKeysTakenWatch = [] { ++s_watchesEnded; };
    }

    void TearDown() override
    {
        // The hook captures this fixture, so it is dropped before the base class starts its
        // cleanup.
        desktop.onSleep = nullptr;
        g_hookApi = m_saved;
        QuickListTest::TearDown();
    }

    // The target takes the marker key `lag` pumped milliseconds after it was sent (never with -1);
    // meanwhile the popup must stay hidden.
    void TargetTakesTheMarkerAfter(int lag)
    {
        desktop.onSleep = [this, lag] {
            // A marker is two events, down and up. Only when two more than at the last report have
            // been sent is a new marker complete; after the first report the count is 2, so the
            // next one needs 4.
            size_t sent = desktop.KeyEvents(kKeysTakenMarkerKey).size();
            if (sent < m_markersSeen + 2)
                return;
            // Checked on every sleep from the marker up to the report, also when the lag is -1.
            // One early showing is enough to make the counter non-zero.
            CQuickListPopupDlg* popup = g_quickListDlg;
            if (popup && popup->IsWindowVisible())
                ++m_shownBeforeTaken;
            if (lag < 0 || ++m_waited < lag)
                return;
            m_markersSeen = sent;
            m_waited = 0;
            // OpenEvent finds only an event that already exists, so this also requires the waiting
            // side to have created it by the time its marker is out.
            HANDLE taken = OpenEventA(EVENT_MODIFY_STATE, FALSE, ORB_KEYS_TAKEN_EVENT);
            ASSERT_TRUE(taken);
            SetEvent(taken);
            CloseHandle(taken);
        };
    }

    int m_shownBeforeTaken = 0;

private:
    HookApi m_saved;
    size_t m_markersSeen = 0;
    int m_waited = 0;
};

// Picked one after the other, each entry's keys are followed by the marker, and the popup comes
// back only once the target has taken it.
TEST_F(KeysTakenTest, RemainingOpenComesBackOnceTheTargetHasTakenTheEntrysKeys)
{
    AddItem("One", "o1", "one");
    AddItem("Two", "t2", "two");
    // The lag is longer than a few pumped sleeps, so a popup that came back without waiting would
    // be seen by the hook and counted.
    TargetTakesTheMarkerAfter(300);
    std::vector<bool> visible;
    auto look = [&](CQuickListPopupDlg& popup) { visible.push_back(popup.IsWindowVisible() != FALSE); };
    s_steps = {
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'a'); }, look,
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'b'); }, look,
    };
    Play("<qlist>(2, 5, 0, 0, 0, 0, 1, \"Q\", \"\", \"o1\", \"One\", \"t2\", \"Two\")");
    EXPECT_EQ(0, m_shownBeforeTaken);
    EXPECT_EQ((std::vector<bool>{true, true}), visible);
    // The watch has to be set on the thread that owns the target window, once for each entry, and
    // each watch begun must also be ended.
    DWORD targetThread = GetWindowThreadProcessId(target, nullptr);
    EXPECT_EQ((std::vector<DWORD>{targetThread, targetThread}), s_watchedThreads);
    EXPECT_EQ(2, s_watchesEnded);
    // The marker goes down and up behind the last key of each entry.
    std::vector<std::string> after;
    std::string keys;
    // Collects the virtual key of each press and a blank for each release, and copies the text so
    // far whenever a marker goes up. The text is not cleared in between, so the first copy holds
    // the first entry alone and the final text holds both.
    for (const FakeEvent& event : desktop.events) {
        if (event.vk != kKeysTakenMarkerKey) {
            keys += static_cast<char>(event.up ? ' ' : event.vk);
            continue;
        }
        if (event.up)
            after.push_back(keys);
    }
    keys.erase(std::remove(keys.begin(), keys.end(), ' '), keys.end());
    EXPECT_EQ("ONETWO", keys);
    ASSERT_EQ(2u, after.size());
    // With the blanks removed, the first copy must read "ONE": a marker sent too early would leave
    // letters missing, one sent too late would add some of "TWO".
    after[0].erase(std::remove(after[0].begin(), after[0].end(), ' '), after[0].end());
    EXPECT_EQ("ONE", after[0]);
    EXPECT_EQ(StateActive, g_appState);
}

// A target that never takes the marker holds the popup back no longer than the time-out; a
// popup that closes after the entry sends no marker at all.
TEST_F(KeysTakenTest, WaitIsBoundedAndOnlyForAPopupThatRemainsOpen)
{
    AddItem("One", "o1", "one");
    // The target never reports the marker, so only the time-out can bring the popup back.
    TargetTakesTheMarkerAfter(-1);
    DWORD shownAt = 0;
    s_steps = {
        [](CQuickListPopupDlg& popup) { TypeInto(popup, 'a'); },
        [&](CQuickListPopupDlg&) { shownAt = desktop.tick; },
    };
    Play("<qlist>(2, 5, 0, 0, 0, 0, 1, \"Q\", \"\", \"o1\", \"One\")");
    EXPECT_GE(shownAt, kKeysTakenTimeout);
    EXPECT_EQ(1, s_watchesEnded);

    // The second half plays a tag whose seventh number is 0. Events, step index and watched
    // threads are cleared first, so the checks below speak of this playback alone.
    desktop.events.clear();
    s_nextStep = 0;
    s_watchedThreads.clear();
    s_steps = {[](CQuickListPopupDlg& popup) { TypeInto(popup, 'a'); }};
    Play("<qlist>(2, 5, 0, 0, 0, 0, 0, \"Q\", \"\", \"o1\", \"One\")");
    EXPECT_EQ("one", desktop.Typed());
    EXPECT_TRUE(s_watchedThreads.empty());
}

}  // namespace
