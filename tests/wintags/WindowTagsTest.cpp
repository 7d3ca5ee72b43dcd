// The window tags on real windows under Wine: our own, and the end-to-end target in a process of its own.
#include <gtest/gtest.h>

#include "TagRun.h"
#include "TargetProcess.h"
#include "TestWindow.h"
#include "engine/EngineGlobals.h"
#include "engine/Seams.h"
#include "engine/TagExecutors.h"

#include <string>
#include <vector>

namespace {

WINDOWPLACEMENT PlacementOf(HWND window)
{
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    return placement;
}

RECT NormalRectOf(HWND window)
{
    return PlacementOf(window).rcNormalPosition;
}

struct Box {
    std::string text;
    UINT type;
};
std::vector<Box> s_boxes;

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

    RunTag(ExecWinMove, "(\"orbwin normal\", 0, 100, 120)");
    RECT rect;
    GetWindowRect(normal.hwnd(), &rect);
    EXPECT_EQ(100, rect.left);
    EXPECT_EQ(120, rect.top);
    EXPECT_EQ(300, rect.right - rect.left);

    RunTag(ExecWinMove, "(\"OrbWin maximised 5521\", 1, 140, 160)");
    EXPECT_TRUE(IsZoomed(maximised.hwnd()));
    RECT normalRect = NormalRectOf(maximised.hwnd());
    EXPECT_EQ(140, normalRect.left);
    EXPECT_EQ(160, normalRect.top);
    EXPECT_EQ(300, normalRect.right - normalRect.left);

    RunTag(ExecWinResize, "(\"maximised 5521\", 0, 250, 180)");
    EXPECT_TRUE(IsZoomed(maximised.hwnd()));
    normalRect = NormalRectOf(maximised.hwnd());
    EXPECT_EQ(140, normalRect.left);
    EXPECT_EQ(250, normalRect.right - normalRect.left);
    EXPECT_EQ(180, normalRect.bottom - normalRect.top);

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
    DWORD start = GetTickCount();
    TagResult r = RunTag(ExecWinMove, "(\"no such window 5521\", 0, 1, 1)");
    EXPECT_EQ(0, r.thrown);
    EXPECT_GE(GetTickCount() - start, 190u);
    EXPECT_EQ(0, r.outputLength);
}

TEST_F(WindowTags, WinStateWords)
{
    TestWindow window("OrbWin state 6613", 10, 20, 300, 200);
    RunTag(ExecWinState, "(\"orbwin STATE\", \"max\")");
    EXPECT_FALSE(IsZoomed(window.hwnd()));
    RunTag(ExecWinState, "(\"orbwin STATE\", \"MAX\")");
    EXPECT_TRUE(IsZoomed(window.hwnd()));
    RunTag(ExecWinState, "(\"orbwin STATE\", \"RESTORE\")");
    EXPECT_FALSE(IsZoomed(window.hwnd()));

    RunTag(ExecWinState, "(\"OrbWin state 6613\", \"ALWAYS_TOP\")");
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
    RunTag(ExecWinClose, "(\"OrbWin close\", 1)");
    EXPECT_EQ(0, window.closeRequests);
    RunTag(ExecWinClose, "(\"OrbWin close\", 0)");
    EXPECT_EQ(1, window.closeRequests);

    TargetProcess target("OrbWin close target 7717");
    ASSERT_TRUE(target.window());
    RunTag(ExecWinClose, "(\"OrbWin close target 7717\", 1)");
    EXPECT_TRUE(WaitUntil([&] { return !target.running(); }));
}

TEST_F(WindowTags, ActWinActivatesAnExistingWindow)
{
    TargetProcess target("OrbWin activate target 8819");
    ASSERT_TRUE(target.window());
    TestWindow other("OrbWin other 8819", 10, 20, 300, 200);
    SetForegroundWindow(other.hwnd());
    PumpFor(50);

    TagResult r = RunTag(ExecActWin, "(\"ACTIVATE TARGET 8819\", 0, 2, \"\")");
    EXPECT_EQ(0, r.outputLength);
    EXPECT_EQ(target.window(), g_lastActivatedWindow.load());
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == target.window(); }));
    EXPECT_TRUE(WaitUntil([&] { return IsZoomed(target.window()) != FALSE; }));
    EXPECT_TRUE(s_boxes.empty());
}

TEST_F(WindowTags, ActWinReportsAMissingWindow)
{
    TestWindow mainWindow("OrbWin main 9923", 10, 20, 300, 200);
    TestWindow other("OrbWin other 9923", 10, 20, 300, 200);
    g_mainFrame.window = mainWindow.hwnd();
    for (const char* shortcut : {"", "NO"}) {
        s_boxes.clear();
        SetForegroundWindow(other.hwnd());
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
