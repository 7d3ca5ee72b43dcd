/*
 * Runs the gesture recogniser inside a real main frame while the functions it uses for input, hook
 * switches and playing are replaced before each test. A test sets the scripted globals, sends
 * mouse messages through Press, MoveTo or GlideTo, and then compares g_calls, which keeps the
 * order of the recorded calls. The replacements capture nothing, so what they share with a test
 * lives in the inline globals that SetUp resets. One frame serves a whole suite, and the
 * replacements are installed again for each test because TearDown resets them.
 */
#pragma once
// Items with mouse activations in GlobalItemList, a scripted cursor and modifier keys, and one
// record of every call the recogniser makes to the hook library and the program. Mouse messages
// reach the recogniser as the hook library delivers them: "OrbMouseEvent" sent to a real main frame.

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MouseGesture.h"
#include "platform/Seams.h"
#include "fw/CProfile.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"
#include "model/Settings.h"
#include "res/resource.h"
#include "ui/MainFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The messages carry no coordinates, so the position comes from here and must be set before a
// message is sent.
inline POINT g_cursor = {};
inline std::set<int> g_heldKeys;
inline std::vector<std::string> g_calls;
inline CItem* g_quickListOwner = nullptr;
// What the scripted chooser returns; null stands for a cancelled chooser.
inline CItem* g_chosen = nullptr;
inline int g_isEnableMA = 1;
// An arbitrary handle value that the recorders just compare, to tell whether the window in front
// was the one used.
inline HWND g_foreground = reinterpret_cast<HWND>(0x1234);
// Stays -1 when no item was played.
inline int g_buttonDuringPlay = -1;

inline void Record(const std::string& call)
{
    g_calls.push_back(call);
}

// Gives "EnableMA(1)" for "EnableMA" and 1. GestureDocumentsTest reads the digit at a fixed
// position after the bracket, so this format must not change.
inline void Record(const char* name, int value)
{
    g_calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
}

class GestureFixture : public ::testing::Test {
protected:
    static inline CMainFrame* frame = nullptr;

    static void SetUpTestSuite()
    {
        // A key of its own keeps the suite's settings apart; TearDownTestSuite deletes the whole
        // tree.
        AppProfile().SetRegistryKey("OrbKeysGestureTests\\UJ_3.1_r111");
        AppProfile().SetProfileName("ORB Keys 3");
        ScriptFrameSeams();
        // The dead zone setting and the button are given recognisable values before the frame
        // exists, so a test can see that creating the frame took the first and reset the second.
        SetMADeadZone(kDeadZoneSetting);
        g_gestureButton = GestureButtonRight;
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINWND, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN));
        // Copied now because SetUp sets the dead zone to 100 and resets the gesture before a test
        // can look.
        deadZoneAtStart = g_gestureDeadZone;
        buttonAtStart = g_gestureButton;
    }

    static constexpr int kDeadZoneSetting = 37;
    static inline int deadZoneAtStart = 0;
    static inline BYTE buttonAtStart = 0;

    static void TearDownTestSuite()
    {
        // The last TearDown reset the seams, so they are scripted again before the frame is
        // destroyed and uninstalls the hook.
        ScriptFrameSeams();
        frame->DestroyWindow();
        frame = nullptr;
        // A WM_QUIT left in the thread's queue would end the next message loop run on it, such as
        // a later suite's dialog.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            continue;
        UnloadHookLibrary();
        ResetSeams();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysGestureTests");
    }

    // The frame installs and uninstalls the hook library and may show boxes: none of it real.
    static void ScriptFrameSeams()
    {
        g_hookApi.install = [](HWND) { return 1; };
        g_hookApi.uninstall = [] { return 1; };
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            Record(std::string("Box ") + text);
            return IDOK;
        };
    }

    void SetUp() override
    {
        ScriptFrameSeams();
        // The frame is shared, so a value changed by one test would otherwise reach the next.
        frame->m_activated = 1;
        g_waitState = WaitNone;
        g_cursor = {500, 500};
        g_heldKeys.clear();
        g_calls.clear();
        g_quickListOwner = nullptr;
        g_chosen = nullptr;
        g_isEnableMA = 1;
        g_buttonDuringPlay = -1;
        g_input.getCursorPos = [](POINT* point) {
            *point = g_cursor;
            return TRUE;
        };
        g_input.getForegroundWindow = [] { return g_foreground; };
        g_input.setForegroundWindow = [](HWND window) {
            Record("Foreground", window == g_foreground ? 1 : 0);
            return TRUE;
        };
        g_hookApi.isEnableMA = [] { return g_isEnableMA; };
        g_hookApi.enableMA = [](int on) { Record("EnableMA", on); };
        g_hookApi.enableRMouseMA = [](int on) { Record("EnableRMouseMA", on); };
        g_hookApi.enableMMouseMA = [](int on) { Record("EnableMMouseMA", on); };
        g_hookApi.setMAState = [](int on) { Record("SetMAState", on); };
        g_hookApi.setMAExpand = [](int on) { Record("SetMAExpand", on); };
        g_hookApi.setDllExpanding = [](int on) { Record("SetDllExpanding", on); };
        g_gestureHost.setAppState = [](int state) {
            Record("State", state);
            // The state really changes, because the frame decides by it which mouse messages to
            // track.
            g_appState = state;
        };
        // The high bit means "down", as in GetAsyncKeyState.
        g_gestureHost.asyncKeyState = [](int vk) -> SHORT { return g_heldKeys.count(vk) ? SHORT(0x8000) : 0; };
        g_gestureHost.quickListItem = [] { return g_quickListOwner; };
        g_gestureHost.cancelQuickList = [] { Record("CancelQuickList"); };
        g_gestureHost.chooseCandidate = [] {
            Record("Choose", g_gestureCandidates.GetCount());
            return g_chosen;
        };
        g_gestureHost.replyToHook = [](LRESULT result) { Record("Reply", static_cast<int>(result)); };
        g_gestureHost.playItem = [](CItem* item, HWND target) {
            // Copied during the play, since the button is back to kGestureNone when the test can
            // look.
            g_buttonDuringPlay = g_gestureButton;
            Record("Play " + std::string(item->m_name.GetString()) + (target == g_foreground ? " in front" : ""));
        };
        g_gestureHost.waitWithPump = [](int ms) { Record("Wait", ms); };
        // With presses at (500, 500), a straight gesture to the left fires at x = 400.
        g_gestureDeadZone = 100;
        g_appState = StateActive;
        ResetMouseGesture();
    }

    void TearDown() override
    {
        // The gesture ends before the items its candidates may point to are deleted.
        ResetMouseGesture();
        for (CItem* item : m_items) {
            GlobalItemList.Remove(item);
            delete item;
        }
        ResetGestureHost();
        UnloadHookLibrary();
        ResetSeams();
        g_appState = StateActive;
    }

    // The item is in both GlobalItemList and m_items, and TearDown deletes what is still in
    // m_items. A test that removes one early must use DeleteItem, or it would be deleted twice.
    CItem* AddGestureItem(const char* name, BYTE button, BYTE direction, DWORD modifiers = 0)
    {
        auto* item = new CItem;
        item->m_name = name;
        item->m_mouseActivation = new CMouseActiveItem;
        item->m_mouseActivation->m_button = button;
        item->m_mouseActivation->m_direction = direction;
        item->m_mouseActivation->m_keys = static_cast<int>(MakeHotkey(modifiers, 0));
        m_items.push_back(item);
        GlobalItemList.AddTail(item);
        return item;
    }

    void DeleteItem(CItem* item)
    {
        GlobalItemList.Remove(item);
        std::erase(m_items, item);
        delete item;
    }

    // SendMessageA returns after the frame has handled the message, including a play or a chooser,
    // so results can be checked right away.
    static void Feed(UINT message) { SendMessageA(frame->m_hWnd, frame->m_mouseEventMsg, message, 0); }

    static void Press(UINT message, int x, int y)
    {
        g_cursor = {x, y};
        Feed(message);
    }

    static void MoveTo(int x, int y)
    {
        g_cursor = {x, y};
        Feed(WM_MOUSEMOVE);
    }

    // Moves in steps of `step` pixels to (x, y), as a hand does.
    static void GlideTo(LONG x, LONG y, LONG step = 10)
    {
        while (g_cursor.x != x || g_cursor.y != y) {
            // Each axis is limited by itself. From (500, 500) to (401, 401) this makes nine
            // diagonal steps of 10 to (410, 410) and one of 9; a target already reached sends
            // nothing.
            const int dx = std::clamp<LONG>(x - g_cursor.x, -step, step);
            const int dy = std::clamp<LONG>(y - g_cursor.y, -step, step);
            MoveTo(g_cursor.x + dx, g_cursor.y + dy);
        }
    }

    // Drops the five characters of "Play ", so "Play Back in front" becomes "Back in front".
    static std::vector<std::string> Plays()
    {
        std::vector<std::string> plays;
        for (const std::string& call : g_calls) {
            if (call.rfind("Play ", 0) == 0)
                plays.push_back(call.substr(5));
        }
        return plays;
    }

    std::vector<CItem*> m_items;
};
