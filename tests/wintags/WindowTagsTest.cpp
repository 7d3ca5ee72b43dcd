// The window tags on real windows under Wine: our own, and the end-to-end target in a process of its own.
#include <gtest/gtest.h>

#include "tests/support/TagRun.h"
#include "tests/support/TargetProcess.h"
#include "TestWindow.h"
#include "engine/EngineGlobals.h"
#include "platform/Seams.h"
#include "engine/MacroPlayer.h"
#include "engine/TagExecutors.h"
#include "engine/WindowMatch.h"
#include "engine/tags/WindowActivation.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <memory>

#include <string>
#include <vector>

namespace {

WINDOWPLACEMENT PlacementOf(HWND window)
{
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement fails unless the length is set before the call.
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    return placement;
}

// The restored rectangle, which a window keeps while it is maximised or minimised. GetWindowRect
// would give the maximised size instead.
RECT NormalRectOf(HWND window)
{
    return PlacementOf(window).rcNormalPosition;
}

struct Box {
    std::string text;
    UINT type;
};
// The message-box replacement captures nothing, so it records here at file scope rather than in
// the fixture.
std::vector<Box> s_boxes;

// Replaces the message box with a recorder that answers OK at once, so an error report cannot halt
// a test waiting for a user. Each test starts with no recorded boxes and no remembered window.
class WindowTags : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_boxes.clear();
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) -> int {
            s_boxes.push_back({text, type});
            return IDOK;
        };
        g_lastActivatedWindow = nullptr;
    }
    // The windows of a test body are destroyed before this runs, so the globals that may still
    // hold their handles are cleared for the next test.
    void TearDown() override
    {
        ResetSeams();
        g_lastActivatedWindow = nullptr;
        g_mainFrame.window = nullptr;
    }
};

} // namespace

TEST_F(WindowTags, MoveAndResizeKeepTheShowState)
{
    TestWindow normal("OrbWin normal 5521", 10, 20, 300, 200);
    TestWindow maximised("OrbWin maximised 5521", 10, 20, 300, 200);
    TestWindow hidden("OrbWin hidden 5521", 10, 20, 300, 200, WS_OVERLAPPEDWINDOW);
    ShowWindow(maximised.hwnd(), SW_SHOWMAXIMIZED);
    PumpFor(50);

    // The second tag argument chooses the match: 0 finds part of a title in any case, 1 wants the
    // whole title. Here "orbwin normal" is enough to find "OrbWin normal 5521".
    RunTag(ExecWinMove, "(\"orbwin normal\", 0, 100, 120)");
    RECT rect;
    GetWindowRect(normal.hwnd(), &rect);
    EXPECT_EQ(100, rect.left);
    EXPECT_EQ(120, rect.top);
    EXPECT_EQ(300, rect.right - rect.left);

    RunTag(ExecWinMove, "(\"OrbWin maximised 5521\", 1, 140, 160)");
    EXPECT_TRUE(IsZoomed(maximised.hwnd()));
    // The window has to stay maximised, so the move shows in its restored rectangle, with the
    // width of 300 unchanged.
    RECT normalRect = NormalRectOf(maximised.hwnd());
    EXPECT_EQ(140, normalRect.left);
    EXPECT_EQ(160, normalRect.top);
    EXPECT_EQ(300, normalRect.right - normalRect.left);

    // The resize must keep the corner set by the move before it, so left is still 140 while the
    // size becomes 250 by 180.
    RunTag(ExecWinResize, "(\"maximised 5521\", 0, 250, 180)");
    EXPECT_TRUE(IsZoomed(maximised.hwnd()));
    normalRect = NormalRectOf(maximised.hwnd());
    EXPECT_EQ(140, normalRect.left);
    EXPECT_EQ(250, normalRect.right - normalRect.left);
    EXPECT_EQ(180, normalRect.bottom - normalRect.top);

    // Moving and resizing must not show a hidden window as a side effect. Its rectangle can still
    // be read with GetWindowRect.
    RunTag(ExecWinMove, "(\"OrbWin hidden\", 0, 60, 70)");
    RunTag(ExecWinResize, "(\"OrbWin hidden\", 0, 220, 130)");
    EXPECT_FALSE(IsWindowVisible(hidden.hwnd()));
    GetWindowRect(hidden.hwnd(), &rect);
    EXPECT_EQ(60, rect.left);
    EXPECT_EQ(70, rect.top);
    EXPECT_EQ(220, rect.right - rect.left);
    EXPECT_EQ(130, rect.bottom - rect.top);
}

TEST_F(WindowTags, MoveOfAMissingWindowStillWaits)
{
    // Unsigned subtraction of tick counts stays right even if the counter wraps between the two
    // readings.
    DWORD start = GetTickCount();
    TagResult r = RunTag(ExecWinMove, "(\"no such window 5521\", 0, 1, 1)");
    EXPECT_EQ(0, r.thrown);
    // A missing window is no error for this tag, but it still takes its pause. GetTickCount
    // advances in coarse steps, so the bound is a loose one.
    EXPECT_GE(GetTickCount() - start, 190u);
    EXPECT_EQ(0, r.outputLength);
}

TEST_F(WindowTags, WinStateWords)
{
    TestWindow window("OrbWin state 6613", 10, 20, 300, 200);
    // The title part ignores case but the state word does not: "max" finds the window and leaves
    // it as it was, and "MAX" maximises it.
    RunTag(ExecWinState, "(\"orbwin STATE\", \"max\")");
    EXPECT_FALSE(IsZoomed(window.hwnd()));
    RunTag(ExecWinState, "(\"orbwin STATE\", \"MAX\")");
    EXPECT_TRUE(IsZoomed(window.hwnd()));
    RunTag(ExecWinState, "(\"orbwin STATE\", \"RESTORE\")");
    EXPECT_FALSE(IsZoomed(window.hwnd()));

    RunTag(ExecWinState, "(\"OrbWin state 6613\", \"ALWAYS_TOP\")");
    // Gives the window time to handle its messages before the style is read.
    PumpFor(100);
    EXPECT_NE(0, GetWindowLongA(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    RunTag(ExecWinState, "(\"OrbWin state 6613\", \"NOT_ALWAYS_TOP\")");
    PumpFor(100);
    EXPECT_EQ(0, GetWindowLongA(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    RunTag(ExecWinState, "(\"OrbWin state 6613\", \"MIN\")");
    PumpFor(100);
    EXPECT_TRUE(IsIconic(window.hwnd()));
}

TEST_F(WindowTags, WinCloseDeliversWmClose)
{
    TestWindow window("OrbWin close 7717", 10, 20, 300, 200);
    // An exact match on part of the title finds nothing, so no request arrives. The same text with
    // 0 then delivers one.
    RunTag(ExecWinClose, "(\"OrbWin close\", 1)");
    EXPECT_EQ(0, window.closeRequests);
    RunTag(ExecWinClose, "(\"OrbWin close\", 0)");
    EXPECT_EQ(1, window.closeRequests);

    // TestWindow swallows WM_CLOSE, so it can show that the message arrives but not that a program
    // ends. A separate process covers that.
    TargetProcess target("OrbWin close target 7717");
    ASSERT_TRUE(target.Window());
    RunTag(ExecWinClose, "(\"OrbWin close target 7717\", 1)");
    EXPECT_TRUE(WaitUntil([&] { return !target.Running(); }));
}

TEST_F(WindowTags, ActWinActivatesAnExistingWindow)
{
    TargetProcess target("OrbWin activate target 8819");
    ASSERT_TRUE(target.Window());
    // Another window takes the foreground first, so that the tag has a real change to make.
    TestWindow other("OrbWin other 8819", 10, 20, 300, 200);
    SetForegroundWindow(other.hwnd());
    PumpFor(50);

    // Show argument 2 stands for maximised. The target handles its messages in its own process, so
    // the foreground and zoom checks wait for the result instead of reading it once.
    TagResult r = RunTag(ExecActWin, "(\"ACTIVATE TARGET 8819\", 0, 2, \"\")");
    EXPECT_EQ(0, r.outputLength);
    EXPECT_EQ(target.Window(), g_lastActivatedWindow.load());
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == target.Window(); }));
    EXPECT_TRUE(WaitUntil([&] { return IsZoomed(target.Window()) != FALSE; }));
    EXPECT_TRUE(s_boxes.empty());
}

TEST_F(WindowTags, ActWinReportsAMissingWindow)
{
    TestWindow mainWindow("OrbWin main 9923", 10, 20, 300, 200);
    TestWindow other("OrbWin other 9923", 10, 20, 300, 200);
    g_mainFrame.window = mainWindow.hwnd();
    // Both an empty shortcut and "NO" mean that there is no item to play: the report about the
    // window is the only box, with none about a shortcut.
    for (const char* shortcut : {"", "NO"}) {
        s_boxes.clear();
        SetForegroundWindow(other.hwnd());
        // Set to a real window beforehand, so the check for null proves that the failed tag clears
        // it. The output length of -1 is the result that goes with "will not playback further".
        g_lastActivatedWindow = other.hwnd();
        TagResult r = RunTag(ExecActWin, std::string("(\"Missing 9923\", 1, 0, \"") + shortcut + "\")");
        EXPECT_EQ(-1, r.outputLength) << shortcut;
        EXPECT_EQ(nullptr, g_lastActivatedWindow.load());
        EXPECT_EQ(mainWindow.hwnd(), GetForegroundWindow());
        ASSERT_EQ(1u, s_boxes.size());
        EXPECT_EQ("Macro will not playback further as Missing 9923 is not loaded", s_boxes[0].text);
        EXPECT_EQ(static_cast<UINT>(MB_SYSTEMMODAL | MB_ICONERROR), s_boxes[0].type);
    }
}

namespace {

// Items of a pretend document whose macros open the target program.
class ActWinFallback : public WindowTags {
protected:
    void SetUp() override
    {
        WindowTags::SetUp();
        // The tag maps are global and outlast a test, so they are built only if an earlier test
        // has not done so. The fallback plays macros, whose tags have to be known.
        if (g_tagMap.empty())
            BuildTagMaps();
        ChangeAppState(4);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_report = std::string(temp) + "orb-actwin-fallback.txt";
    }
    // The items leave the global list before m_items frees them; the other way round, the list
    // would hold pointers to deleted items. The found list is emptied as well, and the base class
    // puts back its own state last.
    void TearDown() override
    {
        CloseTargets();
        for (auto& item : m_items)
            GlobalItemList.Remove(item.get());
        m_items.clear();
        FoundItemList.RemoveAll();
        g_chooseActWinItem = s_savedChooser;
        ResetMainFrameLink();
        DeleteFileA(m_report.c_str());
        WindowTags::TearDown();
    }

    // m_items owns the item, and the global list gets a plain pointer. That pointer and the
    // returned one stay valid as m_items grows, because the vector moves its unique_ptrs and not
    // the items.
    CItem* AddItem(const char* shortcut, const std::string& macro)
    {
        m_items.push_back(std::make_unique<CItem>());
        CItem* item = m_items.back().get();
        item->m_name = shortcut;
        item->SetTextShortcut(shortcut);
        item->m_macro = macro.c_str();
        GlobalItemList.AddTail(item);
        return item;
    }

    // The target's title is its second command-line word: no blanks in it.
    std::string OpenTargetMacro(const char* title)
    {
        // Remembers the title so that CloseTargets can find the window later, whether or not the
        // test did.
        m_titles.push_back(title);
        return "<open>(\"" + TargetProcess::Program() + "\", \"" + m_report + " " + title + "\", \"\", 0, 0)";
    }

    // A target left running would keep the test's output open after it ended.
    void CloseTargets()
    {
        // A target may still be starting when the test ends, so each title gets up to three
        // seconds to appear. One that was never opened is passed over.
        for (const std::string& title : m_titles) {
            HWND window = nullptr;
            WaitUntil([&] { return (window = FindWindowByTitle(title.c_str(), TRUE)) != nullptr; }, 3000);
            if (window)
                TargetProcess::CloseStarted(window);
        }
    }

    static CItem* (*s_savedChooser)(HWND);
    std::string m_report;
    std::vector<std::string> m_titles;
    std::vector<std::unique_ptr<CItem>> m_items;
};

// Copied during static initialisation, before a test can put its own chooser in place, so TearDown
// can restore it.
CItem* (*ActWinFallback::s_savedChooser)(HWND) = g_chooseActWinItem;

// The chooser replacement captures nothing, so its answer and its run count live at file scope.
CItem* s_chosen;
int s_chooserRuns;

} // namespace

TEST_F(ActWinFallback, PlaysTheItemThatOpensTheWindowAndActivatesIt)
{
    AddItem("opntgt", OpenTargetMacro("OrbActWinFallback3301"));
    // Show argument 2 would maximise a window found at once. Here the title is unknown until the
    // item has opened the target, which is why the checks below expect other results than for an
    // existing window.
    TagResult r = RunTag(ExecActWin, "(\"OrbActWinFallback3301\", 1, 2, \"opntgt\")");
    EXPECT_EQ(0, r.outputLength);
    EXPECT_TRUE(s_boxes.empty()) << (s_boxes.empty() ? "" : s_boxes[0].text);
    HWND target = FindWindowByTitle("OrbActWinFallback3301", TRUE);
    ASSERT_TRUE(target);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == target; }));
    // Found only after the items ran: the show argument is not applied and nothing is remembered.
    EXPECT_FALSE(IsZoomed(target));
    EXPECT_EQ(nullptr, g_lastActivatedWindow.load());
    EXPECT_TRUE(FoundItemList.IsEmpty());
}

TEST_F(ActWinFallback, SeveralItemsGoThroughTheChooser)
{
    // Two items share the shortcut and only the second opens the target, so the window appears
    // only if the chooser's answer is the item played.
    AddItem("dupopen", "<mousemove_absolute>");
    s_chosen = AddItem("dupopen", OpenTargetMacro("OrbActWinChosen3302"));
    s_chooserRuns = 0;
    g_chooseActWinItem = [](HWND) -> CItem* {
        ++s_chooserRuns;
        // The candidates are already in the found list when the chooser is called, which is where
        // it can pick from them.
        EXPECT_EQ(2, FoundItemList.GetCount());
        return s_chosen;
    };
    TagResult r = RunTag(ExecActWin, "(\"OrbActWinChosen3302\", 0, 0, \"dupopen\")");
    EXPECT_EQ(0, r.outputLength);
    EXPECT_EQ(1, s_chooserRuns);
    EXPECT_TRUE(FindWindowByTitle("OrbActWinChosen3302", TRUE));
}

TEST_F(ActWinFallback, UnknownShortcutIsReported)
{
    // The failed shortcut search and the missing window are reported separately and in this order,
    // and the macro stops with -1.
    TagResult r = RunTag(ExecActWin, "(\"OrbActWin never 3303\", 0, 0, \"nosuchshortcut\")");
    EXPECT_EQ(-1, r.outputLength);
    ASSERT_EQ(2u, s_boxes.size());
    EXPECT_EQ("Cannot find text shortcut.\r\nPlease check the macro syntax", s_boxes[0].text);
    EXPECT_EQ("Macro will not playback further as OrbActWin never 3303 is not loaded", s_boxes[1].text);
}

TEST_F(ActWinFallback, WindowStillMissingAfterTheItemLetsTheMacroGoOn)
{
    // Once an item has been played, a window that is still missing gives no report and a length of
    // 0, unlike the -1 when no item could be played.
    AddItem("noop", "<mousemove_absolute>");
    TagResult r = RunTag(ExecActWin, "(\"OrbActWin absent 3304\", 0, 0, \"noop\")");
    EXPECT_EQ(0, r.outputLength);
    // The streamed text is evaluated only when the check fails, so s_boxes[0] is read only if
    // there is a box.
    EXPECT_TRUE(s_boxes.empty()) << s_boxes[0].text;
}

TEST_F(ActWinFallback, AnItemThatCallsItselfEndsAtThePlayersDepthLimit)
{
    // The window never appears, so each level plays the item again until the player refuses. The
    // outer levels then go on as after any played item, hence the length of 0.
    AddItem("selfcall", "<actwin>(\"OrbActWin recursion 3305\", 0, 0, \"selfcall\")");
    TagResult r = RunTag(ExecActWin, "(\"OrbActWin recursion 3305\", 0, 0, \"selfcall\")");
    EXPECT_EQ(0, r.outputLength);
    // The innermost playback refused to start; its caller reported that once.
    EXPECT_EQ(1u, s_boxes.size());
}
