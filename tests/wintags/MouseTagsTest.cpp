// The mouse tags: coordinate modes, button events, the context menu; then real clicks under Wine.
#include <gtest/gtest.h>

#include "tests/support/TagRun.h"
#include "TestWindow.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "engine/tags/WindowMouseTags.h"
#include "hookdll/HookProtocol.h"
#include "model/Item.h"

#include <vector>

namespace {

struct MouseEvent {
    DWORD flags;
    ULONG_PTR extraInfo;
};

struct KeyEvent {
    BYTE vk;
    DWORD flags;
};

// The hooks set in SetUp capture nothing, so the pretended cursor and the recorded events live in
// globals that must be cleared for each test.
POINT s_cursor;
std::vector<POINT> s_moves;
std::vector<MouseEvent> s_buttons;
std::vector<KeyEvent> s_keys;
HWND s_front;

class MouseTags : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_cursor = {300, 400};
        s_moves.clear();
        s_buttons.clear();
        s_keys.clear();
        s_front = nullptr;
        g_mouseSwapped = 0;
        g_leftHeld = g_middleHeld = g_rightHeld = 0;
        g_input.getCursorPos = [](POINT* point) -> BOOL {
            *point = s_cursor;
            return TRUE;
        };
        // Moves the pretended cursor as well as recording the call; without that, successive
        // relative moves would not add up.
        g_input.setCursorPos = [](int x, int y) -> BOOL {
            s_moves.push_back({x, y});
            s_cursor = {x, y};
            return TRUE;
        };
        // Keeps only the flags and the extra info; position and wheel data are dropped.
        g_input.mouseEvent = [](DWORD flags, DWORD, DWORD, DWORD, ULONG_PTR extraInfo) {
            s_buttons.push_back({flags, extraInfo});
        };
        g_input.keybdEvent = [](BYTE vk, BYTE, DWORD flags, ULONG_PTR) { s_keys.push_back({vk, flags}); };
        g_input.getForegroundWindow = []() -> HWND { return s_front; };
    }
    void TearDown() override
    {
        ResetSeams();
        // The mode tags change this for the whole program and SetUp does not touch it, so it must
        // be put back here or the next test would start in the wrong mode.
        g_mouseMoveMode = 2;
        g_mouseSwapped = 0;
        g_leftHeld = g_middleHeld = g_rightHeld = 0;
    }
};

std::vector<DWORD> ButtonFlags()
{
    std::vector<DWORD> flags;
    for (const MouseEvent& e : s_buttons)
        flags.push_back(e.flags);
    return flags;
}

} // namespace

TEST_F(MouseTags, MoveTableOverModes)
{
    // Only the window's position matters, so it stays hidden and s_front presents it as the
    // foreground window.
    TestWindow front("OrbMouse front", 50, 60, 200, 150, WS_POPUP);
    s_front = front.hwnd();
    struct Case {
        TagHandler mode;
        const char* args;
        LONG x, y;
    };
    // With the cursor at (300, 400) and the window at (50, 60), the offset (100, 200) gives 50 +
    // 100 = 150 and 60 + 200 = 260 in window mode. In absolute mode (-1, -1) means "stay here",
    // but only when both are -1: (-1, 7) is taken literally. In the relative modes (-1, -1) is an
    // ordinary offset, giving (299, 399) and (49, 59).
    const Case cases[] = {
        {ExecMouseMoveAbsolute, "(100, 200)", 100, 200},
        {ExecMouseMoveAbsolute, "(-1, -1)", 300, 400},
        {ExecMouseMoveAbsolute, "(-1, 7)", -1, 7},
        {ExecMouseMoveRelativePos, "(10, -20)", 310, 380},
        {ExecMouseMoveRelativePos, "(-1, -1)", 299, 399},
        {ExecMouseMoveRelativeWin, "(100, 200)", 150, 260},
        {ExecMouseMoveRelativeWin, "(-1, -1)", 49, 59},
    };
    for (const Case& c : cases) {
        // The fake setCursorPos moved the cursor in the previous case, so the starting point is
        // set again.
        s_cursor = {300, 400};
        s_moves.clear();
        RunTag(c.mode, "");
        TagResult r = RunTag(ExecMm, c.args);
        EXPECT_EQ(0, r.thrown) << c.args;
        // Even the "stay here" case makes one call, with the current position.
        ASSERT_EQ(1u, s_moves.size()) << c.args;
        EXPECT_EQ(c.x, s_moves[0].x) << c.args;
        EXPECT_EQ(c.y, s_moves[0].y) << c.args;
        // g_mmPoint holds the resolved screen point and not the arguments of the tag.
        EXPECT_EQ(c.x, g_mmPoint.load().x);
        EXPECT_EQ(c.y, g_mmPoint.load().y);
    }
}

TEST_F(MouseTags, ModeStaysUntilAnotherModeTag)
{
    RunTag(ExecMouseMoveRelativePos, "");
    RunTag(ExecMm, "(5, 5)");
    RunTag(ExecMm, "(5, 5)");
    RunTag(ExecMlbd, "");
    RunTag(ExecMlbu, "");
    ASSERT_EQ(2u, s_moves.size());
    // Two relative moves add up from (300, 400): first (305, 405), then (310, 410). The button
    // tags in between the moves and this check add no move of their own.
    EXPECT_EQ(310, s_moves[1].x);
    EXPECT_EQ(410, s_moves[1].y);
    RunTag(ExecMouseMoveAbsolute, "");
    RunTag(ExecMm, "(5, 5)");
    EXPECT_EQ(5, s_moves[2].x);
}

TEST_F(MouseTags, MalformedMoveDoesNotMove)
{
    // A missing comma or closing parenthesis throws 99, a coordinate that is not a number throws
    // 1. In either case the arguments are refused before the cursor is touched.
    EXPECT_EQ(99, RunTag(ExecMm, "(5 5)").thrown);
    EXPECT_EQ(99, RunTag(ExecMm, "(5, 5").thrown);
    EXPECT_EQ(1, RunTag(ExecMm, "(5, x)").thrown);
    EXPECT_TRUE(s_moves.empty());
}

TEST_F(MouseTags, ButtonsFollowTheSwapAndAreMarkedHeld)
{
    RunTag(ExecMlbd, "");
    // The held marks follow the tag's own button: a down tag sets its mark to 1, and the matching
    // up tag clears it.
    EXPECT_EQ(1, g_leftHeld.load());
    RunTag(ExecMrbd, "");
    EXPECT_EQ(1, g_rightHeld.load());
    RunTag(ExecMmbd, "");
    EXPECT_EQ(1, g_middleHeld.load());
    RunTag(ExecMlbu, "");
    RunTag(ExecMrbu, "");
    RunTag(ExecMmbu, "");
    EXPECT_EQ(0, g_leftHeld.load() + g_rightHeld.load() + g_middleHeld.load());
    std::vector<DWORD> plain = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN,
                                MOUSEEVENTF_LEFTUP,   MOUSEEVENTF_RIGHTUP,   MOUSEEVENTF_MIDDLEUP};
    EXPECT_EQ(plain, ButtonFlags());
    // Every event sent, press or release, carries kOrbInputTag as its extra info.
    for (const MouseEvent& e : s_buttons)
        EXPECT_EQ(kOrbInputTag, e.extraInfo);

    // Drops the events of the first half, so that the second comparison sees the swapped ones
    // alone.
    s_buttons.clear();
    g_mouseSwapped = 1;
    RunTag(ExecMlbd, "");
    RunTag(ExecMrbd, "");
    RunTag(ExecMmbd, "");
    RunTag(ExecMlbu, "");
    RunTag(ExecMrbu, "");
    RunTag(ExecMmbu, "");
    // mouse_event works on physical buttons. With the buttons swapped, the left tag must therefore
    // send the right button's event to give a logical left click; the middle button is unaffected.
    std::vector<DWORD> swapped = {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MIDDLEDOWN,
                                  MOUSEEVENTF_RIGHTUP,   MOUSEEVENTF_LEFTUP,   MOUSEEVENTF_MIDDLEUP};
    EXPECT_EQ(swapped, ButtonFlags());
}

TEST_F(MouseTags, ContextMenuIsALogicalRightClickAndTheApplicationsKey)
{
    for (int swapped : {0, 1}) {
        s_buttons.clear();
        s_keys.clear();
        g_mouseSwapped = swapped;
        RunTag(ExecContextMenu, "");
        // A logical right click is the physical left button when the buttons are swapped.
        std::vector<DWORD> expected = swapped ? std::vector<DWORD>{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}
                                              : std::vector<DWORD>{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
        EXPECT_EQ(expected, ButtonFlags()) << swapped;
        ASSERT_EQ(2u, s_keys.size());
        EXPECT_EQ(VK_APPS, s_keys[0].vk);
        // The Applications key goes down first and up second; without the release it would stay
        // pressed.
        EXPECT_EQ(0u, s_keys[0].flags & KEYEVENTF_KEYUP);
        EXPECT_EQ(VK_APPS, s_keys[1].vk);
        EXPECT_NE(0u, s_keys[1].flags & KEYEVENTF_KEYUP);
    }
    // Both passes release what they press, so no button is left marked as held.
    EXPECT_EQ(0, g_rightHeld.load() + g_leftHeld.load());
}

// Real input under Wine: the cursor moves and the click lands where the tags say.
TEST(MouseTagsOnScreen, MoveAndClickIntoAWindow)
{
    // This test has no fixture and needs the real input functions, so replaced ones are put back
    // first.
    ResetSeams();
    TestWindow target("OrbMouse click target", 120, 140, 300, 200, WS_POPUP | WS_VISIBLE);
    // The window-relative mode measures from the foreground window, so the target has to be that
    // window, and the pumping gives it time to become so.
    SetForegroundWindow(target.hwnd());
    PumpFor(100);
    POINT origin = {0, 0};
    ClientToScreen(target.hwnd(), &origin);

    RunTag(ExecMouseMoveRelativeWin, "");
    RunTag(ExecMm, "(40, 30)");
    POINT cursor;
    GetCursorPos(&cursor);
    // The window's corner is at (120, 140), so the offset (40, 30) lands on 160 and 170.
    EXPECT_EQ(160, cursor.x);
    EXPECT_EQ(170, cursor.y);

    RunTag(ExecMouseMoveAbsolute, "");
    RunTag(ExecMm, "(" + std::to_string(origin.x + 25) + ", " + std::to_string(origin.y + 35) + ")");
    RunTag(ExecMlbd, "");
    RunTag(ExecMlbu, "");
    // In absolute mode this leaves the cursor where it is, which the last cursor check relies on.
    RunTag(ExecMm, "(-1, -1)");
    // The click waits in this thread's message queue until it is pumped; only then can the window
    // record it.
    PumpFor(300);
    ASSERT_EQ(1u, target.leftClicks.size());
    EXPECT_EQ(25, target.leftClicks[0].x);
    EXPECT_EQ(35, target.leftClicks[0].y);
    GetCursorPos(&cursor);
    EXPECT_EQ(origin.x + 25, cursor.x);
    g_mouseMoveMode = 2;
}

// The coordinate mode is program state: a later macro still moves relative to the cursor.
TEST_F(MouseTags, ModeIsKeptAcrossPlaybacks)
{
    // Playback looks tags up in these maps, so they are built if no earlier test has done it.
    if (g_tagMap.empty())
        BuildTagMaps();
    CItem setMode;
    setMode.m_macro = "<mousemove_relative_pos><mm>(5, 6)";
    CItem moveOnly;
    moveOnly.m_macro = "<mm>(5, 6)";
    ChangeAppState(4);
    PlayMacro(&setMode, 0, nullptr);
    // Moves the cursor so the two modes can be told apart: relative gives 105 and 106, absolute
    // would give 5 and 6.
    s_cursor = {100, 100};
    s_moves.clear();
    PlayMacro(&moveOnly, 0, nullptr);
    ResetMainFrameLink();
    ASSERT_FALSE(s_moves.empty());
    EXPECT_EQ(105, s_moves[0].x);
    EXPECT_EQ(106, s_moves[0].y);
}
