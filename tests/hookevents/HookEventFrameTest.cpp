// The hook library's messages sent to a real main frame window, with a fake hook library and the
// keyboard, prompts and input behind their seams.

#include "platform/AppState.h"
#include "engine/AppStateSwitch.h"
#include "engine/ChooserTypeAhead.h"
#include "engine/EngineGlobals.h"
#include "engine/HookEventRouting.h"
#include "engine/MacroPlayer.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/Settings.h"
#include "ui/MainFrame.h"

#include "tests/support/HookFakes.h"
#include "tests/support/Pump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Shown {
    std::string text;
    UINT type;
};

std::vector<Shown> s_boxes;
std::vector<std::pair<BYTE, DWORD>> s_keysSent;
// Run inside the next message box, as if the user pressed keys while it is open.
void (*s_whileBoxOpen)() = nullptr;

class HookEventFrame : public testing::Test {
protected:
    static inline CMainFrame* frame = nullptr;

    static void SetUpTestSuite()
    {
        HookFake::Install();
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(130));
    }

    static void TearDownTestSuite()
    {
        frame->DestroyWindow();
        frame = nullptr;
        HookFake::Remove();
    }

    void SetUp() override
    {
        HookFake::Install();
        s_boxes.clear();
        s_keysSent.clear();
        s_whileBoxOpen = nullptr;
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            s_boxes.push_back({text, type});
            if (auto run = s_whileBoxOpen) {
                s_whileBoxOpen = nullptr;
                run();
            }
            return IDOK;
        };
        g_input.keybdEvent = [](BYTE vk, BYTE, DWORD flags, ULONG_PTR) { s_keysSent.push_back({vk, flags}); };
        g_input.getForegroundWindow = []() -> HWND { return nullptr; };
        g_input.setForegroundWindow = [](HWND) -> BOOL { return TRUE; };
        frame->m_activated = 1;
        g_waitState = WaitNone;
        g_continueFlag = 0;
        g_pauseFlag = 0;
        g_stopFlag = 0;
        frame->SetAppState(StateActive);
    }

    static LRESULT Key(UINT vk, LPARAM flags = 0)
    {
        return SendMessageA(frame->m_hWnd, frame->m_keybEventMsg, vk, flags);
    }

    static LRESULT Mouse(UINT message) { return SendMessageA(frame->m_hWnd, frame->m_mouseEventMsg, message, 0); }

    static LRESULT Shell(int kind, HWND window)
    {
        HookFake::procCode = kind;
        return SendMessageA(frame->m_hWnd, frame->m_shellEventMsg, reinterpret_cast<WPARAM>(window), 0);
    }

    // The File menu's activation entry, in the document menu.
    static std::string ActivationMenuText()
    {
        char text[64] = "";
        GetMenuStringA(GetSubMenu(frame->m_normalMenu, 0), ID_FILE_DEACTIVATE, text, sizeof(text), MF_BYCOMMAND);
        return text;
    }

    static std::string Title()
    {
        char text[256] = "";
        GetWindowTextA(frame->m_hWnd, text, sizeof(text));
        return text;
    }
};

TEST_F(HookEventFrame, PauseEnterContinuesAndIsSwallowedOtherKeysPass)
{
    g_appState = StatePlaying;
    g_waitState = WaitEnter;
    EXPECT_EQ(Key('X'), 0);
    EXPECT_EQ(g_continueFlag, 0);
    EXPECT_EQ(Key(VK_RETURN, kKeyFlagExtended), 1);
    EXPECT_EQ(g_continueFlag, 1);
}

TEST_F(HookEventFrame, KeyWaitOnEnterIgnoresTheLetterE)
{
    g_appState = StatePlaying;
    g_waitState = WaitKey;
    g_waitText = "<enter>";
    Key('E');
    EXPECT_EQ(g_continueFlag, 0);
    Key(VK_RETURN);
    EXPECT_EQ(g_continueFlag, 1);
}

TEST_F(HookEventFrame, KeyWaitOnTheKeyTextOfF5)
{
    g_appState = StatePlaying;
    g_waitState = WaitKey;
    g_waitText = "F5";
    Key(VK_F6);
    EXPECT_EQ(g_continueFlag, 0);
    Key(VK_F5);
    EXPECT_EQ(g_continueFlag, 1);
}

TEST_F(HookEventFrame, ClickWaitsThroughMouseEvents)
{
    g_appState = StatePlaying;
    g_waitState = WaitRightClick;
    Mouse(WM_LBUTTONUP);
    EXPECT_EQ(g_continueFlag, 0);
    Mouse(WM_RBUTTONUP);
    EXPECT_EQ(g_continueFlag, 1);
}

TEST_F(HookEventFrame, WindowWaitsThroughShellEvents)
{
    HWND window = CreateWindowExA(0, "STATIC", "Untitled - Notepad", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    HWND other = CreateWindowExA(0, "STATIC", "Calculator", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
    g_waitText = "notepad";
    g_waitExact = 0;
    struct Case {
        int wait;
        int kind;
        HWND window;
        int expected;
    };
    const Case cases[] = {
        {WaitWindowOpen, 1, window, 1},   {WaitWindowOpen, 1, other, 0},   {WaitWindowOpen, 4, window, 0},
        {WaitWindowClose, 2, window, 1},  {WaitWindowClose, 2, other, 0},  {WaitWindowActive, 4, window, 1},
        {WaitWindowActive, 4, other, 0},  {WaitWindowInactive, 4, other, 1}, {WaitWindowInactive, 4, window, 0},
    };
    for (const Case& c : cases) {
        g_waitState = c.wait;
        g_continueFlag = 0;
        EXPECT_EQ(Shell(c.kind, c.window), 0);
        EXPECT_EQ(g_continueFlag, c.expected) << "wait " << c.wait << " kind " << c.kind;
    }
    DestroyWindow(window);
    DestroyWindow(other);
}

TEST_F(HookEventFrame, WindowActivationEmptiesTheTypedText)
{
    strcpy(frame->m_typedText, "abc");
    frame->m_typedLength = 3;
    Shell(1, frame->m_hWnd);
    EXPECT_EQ(frame->m_typedLength, 3);
    Shell(4, frame->m_hWnd);
    EXPECT_EQ(frame->m_typedLength, 0);
}

TEST_F(HookEventFrame, ButtonPressInStateActiveEmptiesTheTypedText)
{
    strcpy(frame->m_typedText, "abc");
    frame->m_typedLength = 3;
    Mouse(WM_MOUSEMOVE);
    Mouse(WM_LBUTTONUP);
    EXPECT_EQ(frame->m_typedLength, 3);
    Mouse(WM_RBUTTONDOWN);
    EXPECT_EQ(frame->m_typedLength, 0);

    // While deactivated the mouse is not watched at all.
    frame->m_typedLength = 3;
    frame->m_activated = 0;
    Mouse(WM_LBUTTONDOWN);
    EXPECT_EQ(frame->m_typedLength, 3);
}

TEST_F(HookEventFrame, ClipboardSetAndEmptyWaits)
{
    g_waitState = WaitClipboardSet;
    ASSERT_TRUE(OpenClipboard(frame->m_hWnd));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 2);
    strcpy(static_cast<char*>(GlobalLock(block)), "x");
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    PumpFor(100);
    // The change is taken at the next message the frame gets.
    SendMessageA(frame->m_hWnd, WM_NULL, 0, 0);
    EXPECT_EQ(g_continueFlag, 1);
    EXPECT_EQ(g_clipboardSetSeen, 0);

    g_continueFlag = 0;
    g_waitState = WaitClipboardEmpty;
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();  // the frame owned the text: it is told the clipboard was emptied
    CloseClipboard();
    PumpFor(50);
    EXPECT_EQ(g_continueFlag, 1);
}

TEST_F(HookEventFrame, AltKeypadCompositionReachesTheHookLibrary)
{
    HookFake::keybState = ModAlt;
    for (UINT vk : {VK_MENU, VK_NUMPAD0, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD3})
        Key(vk);
    EXPECT_EQ(HookFake::asciiCodes, (std::vector<int>{-1, 0, 2, 23, 233}));
    HookFake::asciiCodes.clear();
    for (UINT vk : {VK_MENU, VK_NUMPAD1, VK_NUMPAD3, VK_NUMPAD0})
        Key(vk);
    EXPECT_EQ(HookFake::asciiCodes, (std::vector<int>{-1, 1, 13, 233}));
}

TEST_F(HookEventFrame, StateTableThroughSetAppState)
{
    struct Case {
        int state;
        int activated;
        int hook;
        int icon;
        const char* title;
    };
    const Case cases[] = {
        {StateActive, 1, 1, 131, "ORB Keys"},
        {StatePlaying, 1, 1, 607, "ORB Keys - Macro playback is deactivated "},
        {StateQuickList, 1, 1, 607, "ORB Keys - Macro playback is deactivated "},
        {StatePaused, 1, 0, 622, "ORB Keys - Macro playback is paused "},
        {StateDialog, 1, 0, 152, "ORB Keys - Macro playback is deactivated "},
        {StateBusy, 1, 0, 152, "ORB Keys - Macro playback is deactivated "},
        {StateActive, 0, 1, 152, "ORB Keys"},
        {StatePlaying, 0, 1, 152, "ORB Keys - Macro playback is deactivated "},
        {StatePaused, 0, 0, 152, "ORB Keys - Macro playback is paused "},
    };
    for (const Case& c : cases) {
        frame->m_activated = c.activated;
        frame->SetAppState(c.state);
        EXPECT_EQ(g_appState, c.state);
        EXPECT_EQ(HookFake::enableCalls.back(), c.hook) << c.state << "/" << c.activated;
        EXPECT_EQ(frame->m_trayIconResource, c.icon) << c.state << "/" << c.activated;
        EXPECT_EQ(Title(), c.title) << c.state << "/" << c.activated;
    }
}

int s_titleSets = 0;
HWND s_countedWindow = nullptr;

LRESULT CALLBACK CountTitleSets(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->hwnd == s_countedWindow && call->message == WM_SETTEXT)
        ++s_titleSets;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The matcher sets the active state again after every key it passes on: that must not repaint the
// caption each time, yet a real switch still shows its title.
TEST_F(HookEventFrame, SwitchingToTheStateHeldAlreadyLeavesTheTitleAlone)
{
    frame->m_activated = 1;
    frame->SetAppState(StatePlaying);
    frame->SetAppState(StateActive);
    s_titleSets = 0;
    s_countedWindow = frame->m_hWnd;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, CountTitleSets, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    for (int i = 0; i < 3; ++i)
        frame->SetAppState(StateActive);
    EXPECT_EQ(s_titleSets, 0);
    EXPECT_EQ(Title(), "ORB Keys");
    frame->SetAppState(StatePlaying);
    EXPECT_EQ(s_titleSets, 1);
    EXPECT_EQ(Title(), "ORB Keys - Macro playback is deactivated ");
    frame->m_activated = 0;  // the same state with another look is shown
    frame->SetAppState(StatePlaying);
    EXPECT_EQ(frame->m_trayIconResource, 152);
    UnhookWindowsHookEx(hook);
    frame->m_activated = 1;
    frame->SetAppState(StateActive);
}

// The matcher's playbacks hold their look back: an expansion over within a moment repaints neither
// caption nor tray, a longer one shows its look while it goes on, and a switch meanwhile wins.
TEST_F(HookEventFrame, APlaybackShowsItsLookOnlyIfItLasts)
{
    const std::string playing = "ORB Keys - Macro playback is deactivated ";
    frame->m_activated = 1;
    frame->SetAppState(StateActive);
    const int activeIcon = frame->m_trayIconResource;
    s_titleSets = 0;
    s_countedWindow = frame->m_hWnd;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, CountTitleSets, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    frame->SetAppState(StatePlaying, false);
    EXPECT_EQ(g_appState, StatePlaying);
    EXPECT_EQ(HookFake::enableCalls.back(), 1);
    PumpMessages();
    frame->SetAppState(StateActive);
    EXPECT_EQ(s_titleSets, 0);
    EXPECT_EQ(frame->m_trayIconResource, activeIcon);

    frame->SetAppState(StatePlaying, false);
    EXPECT_TRUE(WaitUntil([&] { return Title() == playing; }));
    EXPECT_EQ(frame->m_trayIconResource, 607);
    frame->SetAppState(StateActive);
    EXPECT_EQ(Title(), "ORB Keys");

    frame->SetAppState(StatePlaying, false);
    frame->SetAppState(StatePaused);
    frame->ShowHeldBackLook();  // as if the timer had fired late: the pause's look stays
    EXPECT_EQ(Title(), "ORB Keys - Macro playback is paused ");
    UnhookWindowsHookEx(hook);
    frame->SetAppState(StateActive);
}

TEST_F(HookEventFrame, BlinkAlternatesWhileRecordingAndStopsOnStateActive)
{
    frame->SetAppState(StateRecording);
    EXPECT_EQ(frame->m_trayIconResource, 629);
    EXPECT_NE(g_blinkTimer, 0u);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        PumpFor(kBlinkIntervalMs + 150);
        seen.push_back(frame->m_trayIconResource);
    }
    EXPECT_EQ(seen, (std::vector<int>{131, 629, 131}));
    frame->SetAppState(StateActive);
    EXPECT_EQ(g_blinkTimer, 0u);
    PumpFor(kBlinkIntervalMs + 150);
    EXPECT_EQ(frame->m_trayIconResource, 131);
    EXPECT_EQ(g_appState, StateActive);
}

TEST_F(HookEventFrame, PauseHotkeyPausesAndResumesAPlayback)
{
    frame->SetAppState(StatePlaying);
    PostMessageA(frame->m_hWnd, WM_HOTKEY, frame->m_pauseHotkeyAtom, 0);
    PumpFor(50);
    EXPECT_EQ(g_appState, StatePaused);
    EXPECT_EQ(g_pauseFlag, 1);
    EXPECT_EQ(HookFake::enableCalls.back(), 0);
    EXPECT_EQ(frame->m_trayIconResource, 622);
    EXPECT_EQ(Title(), "ORB Keys - Macro playback is paused ");

    PostMessageA(frame->m_hWnd, WM_HOTKEY, frame->m_pauseHotkeyAtom + 1, 0);  // not ours
    PumpFor(50);
    EXPECT_EQ(g_appState, StatePaused);

    PostMessageA(frame->m_hWnd, WM_HOTKEY, frame->m_pauseHotkeyAtom, 0);
    PumpFor(50);
    EXPECT_EQ(g_appState, StatePlaying);
    EXPECT_EQ(g_pauseFlag, 0);
}

TEST_F(HookEventFrame, PauseHotkeyInStateActiveDoesNothingAndDropsAStaleFlag)
{
    PostMessageA(frame->m_hWnd, WM_HOTKEY, frame->m_pauseHotkeyAtom, 0);
    PumpFor(50);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(g_pauseFlag, 0);

    // Paused during a playback that a halt then ended: the flag is still set in state 1.
    frame->SetAppState(StatePlaying);
    frame->TogglePause();
    frame->SetAppState(StateActive);
    frame->TogglePause();
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(g_pauseFlag, 0);
    frame->SetAppState(StatePlaying);
    frame->TogglePause();
    EXPECT_EQ(g_appState, StatePaused);  // a fresh pause, not a resume
}

TEST_F(HookEventFrame, ResumeAfterTheStateMovedOnOnlyClearsTheFlag)
{
    frame->SetAppState(StatePlaying);
    frame->TogglePause();
    frame->SetAppState(StateDialog);
    frame->TogglePause();
    EXPECT_EQ(g_appState, StateDialog);
    EXPECT_EQ(g_pauseFlag, 0);
}

TEST_F(HookEventFrame, HaltReleasesHeldModifiersAndShowsTheMessageOnce)
{
    frame->SetAppState(StatePlaying);
    HookFake::systemKeys[VK_CONTROL] = HookFake::systemKeys[VK_LCONTROL] = 0x80;
    HookFake::keybState = ModCtrl;
    // Ctrl+Break again while the message is up (autorepeat, an impatient user).
    s_whileBoxOpen = []() { SendMessageA(frame->m_hWnd, frame->m_keybEventMsg, VK_CANCEL, 0); };
    EXPECT_EQ(Key(VK_CANCEL), 0);  // the key itself passes
    ASSERT_EQ(s_boxes.size(), 1u);
    EXPECT_EQ(s_boxes[0].text, "Macro playback halted.");
    EXPECT_EQ(s_boxes[0].type & (MB_SYSTEMMODAL | MB_ICONINFORMATION), UINT(MB_SYSTEMMODAL | MB_ICONINFORMATION));
    EXPECT_EQ(g_stopFlag, 0);  // nothing plays, so no stop request is left for the next playback
    EXPECT_EQ(g_appState, StateActive);
    ASSERT_EQ(s_keysSent.size(), 1u);
    EXPECT_EQ(s_keysSent[0].first, VK_CONTROL);
    EXPECT_TRUE(s_keysSent[0].second & KEYEVENTF_KEYUP);
}

// Over a window of ours the box would wait inside our own reading of Ctrl+Break, where no click
// reaches it: the halt takes effect at once, the box comes from the message loop, and only once.
TEST_F(HookEventFrame, HaltOverOurOwnWindowShowsTheMessageFromTheMessageLoop)
{
    g_input.getForegroundWindow = []() { return frame->m_hWnd; };
    frame->SetAppState(StatePlaying);
    HookFake::systemKeys[VK_CONTROL] = HookFake::systemKeys[VK_LCONTROL] = 0x80;
    HookFake::keybState = ModCtrl;
    EXPECT_EQ(Key(VK_CANCEL), 0);
    Key(VK_CANCEL);
    EXPECT_TRUE(s_boxes.empty());
    ASSERT_EQ(s_keysSent.size(), 1u) << "the held Ctrl is let go at once";
    PumpMessages();
    ASSERT_EQ(s_boxes.size(), 1u);
    EXPECT_EQ(s_boxes[0].text, "Macro playback halted.");
    EXPECT_EQ(g_appState, StateActive);
    Key(VK_CANCEL);
    EXPECT_EQ(s_boxes.size(), 1u) << "nothing plays any more";
}

// The letters of the macro that reached the keyboard, in order (key presses only).
std::string TypedLetters()
{
    std::string letters;
    for (auto [vk, flags] : s_keysSent) {
        if (!(flags & KEYEVENTF_KEYUP) && vk >= 'A' && vk <= 'Z')
            letters += static_cast<char>(vk - 'A' + 'a');
    }
    return letters;
}

TEST_F(HookEventFrame, HaltStopsThePlaybackAndTheNextOnePlaysWhole)
{
    CItem item;
    item.m_macro = "ab<wx>(20)cd";
    frame->SetAppState(StatePlaying);
    // Ctrl+Break comes in with the pending messages that the playback dispatches after its first key.
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, VK_CANCEL, 0);
    PlayMacro(&item, 0, frame->m_hWnd);
    EXPECT_EQ(s_boxes.size(), 1u);
    std::string typed = TypedLetters();
    EXPECT_TRUE(typed == "a" || typed == "ab") << typed;  // at the latest the wait before "cd" sees it
    EXPECT_EQ(g_stopFlag, 0);

    s_keysSent.clear();
    frame->SetAppState(StatePlaying);
    PlayMacro(&item, 0, frame->m_hWnd);
    EXPECT_EQ(TypedLetters(), "abcd");
}

TEST_F(HookEventFrame, HaltBetweenPlaybacksLeavesTheNextOneWhole)
{
    // The pumped wait after a playback is still state 4; the user's Ctrl+Break lands there.
    frame->SetAppState(StatePlaying);
    Key(VK_CANCEL);
    ASSERT_EQ(s_boxes.size(), 1u);

    CItem item;
    item.m_macro = "cd";
    frame->SetAppState(StatePlaying);
    PlayMacro(&item, 0, frame->m_hWnd);
    EXPECT_EQ(s_boxes.size(), 1u);
    EXPECT_EQ(TypedLetters(), "cd");
}

TEST_F(HookEventFrame, KeysOutsidePlaybackNeverHalt)
{
    for (int state : {StateActive, StatePaused, StateDialog}) {
        frame->SetAppState(state);
        Key(VK_CANCEL);
    }
    EXPECT_TRUE(s_boxes.empty());
    EXPECT_EQ(g_stopFlag, 0);
}

// Every key typed anywhere is posted to the main window; the idle pass after it (tool bar, lock
// key indicators, clipboard) is skipped when the key changed nothing it shows.
TEST_F(HookEventFrame, OnlyAPostedKeyThatChangedNothingSkipsTheIdlePass)
{
    auto handled = [](UINT vk, LPARAM flags) {
        MSG msg{frame->m_hWnd, frame->m_keybEventMsg, vk, flags};
        DispatchMessageA(&msg);
        return frame->IdlePassNeededAfter(msg);
    };
    const LPARAM posted = CarryModifiers(0, 0);
    handled('A', posted);
    EXPECT_FALSE(handled('B', posted));
    EXPECT_TRUE(handled(VK_CAPITAL, posted)) << "the status bar shows the lock keys";
    EXPECT_TRUE(handled('C', 0)) << "a key the hook library waited on may have been a hotkey";
    EXPECT_TRUE(handled('D' | kKeyKeptForProgram, posted)) << "a key kept for a window of the program";
    EXPECT_FALSE(handled('E', posted));

    Shell(HookShellActivated, nullptr);
    EXPECT_TRUE(handled('F', posted)) << "a message sent in between is handled inside the wait";
    EXPECT_FALSE(handled('G', posted));

    MSG other{frame->m_hWnd, WM_NULL};
    EXPECT_TRUE(frame->IdlePassNeededAfter(other));
}

TEST_F(HookEventFrame, KeysInABurstAskForTheLayoutOfTheWindowInFrontOnce)
{
    static DWORD tick;
    static int asked;
    tick = 5000;
    asked = 0;
    const ClockSeam clock = g_clock;
    g_clock.tickCount = [] { return tick; };
    g_keyboard.foregroundLayout = [] {
        ++asked;
        return LoadKeyboardLayoutA("00000409", 0);
    };
    const LPARAM posted = CarryModifiers(0, 0);
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'A', posted);
    PumpFor(20);
    tick += 29;
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'B', posted);
    PumpFor(20);
    EXPECT_EQ(1, asked);
    tick += 30;
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'C', posted);
    PumpFor(20);
    EXPECT_EQ(2, asked) << "a key after a pause asks again";
    g_clock = clock;
}

TEST_F(HookEventFrame, ActivationFlipsTheMenuTextAndKeepsTheHookOn)
{
    EXPECT_EQ(ActivationMenuText(), "&Deactivate");
    SendMessageA(frame->m_hWnd, WM_COMMAND, ID_FILE_DEACTIVATE, 0);
    EXPECT_EQ(ActivationMenuText(), "&Activate");
    EXPECT_EQ(frame->m_activated, 0);
    EXPECT_EQ(Title(), "ORB Keys - Macro playback is deactivated ");
    EXPECT_EQ(frame->m_trayIconResource, 152);
    EXPECT_EQ(HookFake::enableCalls.back(), 1);
    frame->SetAppState(StatePlaying);
    EXPECT_EQ(HookFake::enableCalls.back(), 1);  // Ctrl+Break still arrives
    frame->SetAppState(StateActive);

    frame->ToggleActivation();
    EXPECT_EQ(ActivationMenuText(), "&Deactivate");
    EXPECT_EQ(frame->m_activated, 1);
    EXPECT_EQ(Title(), "ORB Keys");
    EXPECT_EQ(frame->m_trayIconResource, 131);
}

TEST_F(HookEventFrame, SetAppStateFromAnotherThreadIsCarriedOutOnTheWindowsThread)
{
    std::thread worker([]() { frame->SetAppState(StatePlaying); });
    worker.join();
    EXPECT_EQ(g_appState, StateActive);
    PumpFor(50);
    EXPECT_EQ(g_appState, StatePlaying);
    EXPECT_EQ(frame->m_trayIconResource, 607);
}

}  // namespace

namespace {

// Sends as the hook thread does, from another thread, and dispatches here only once the message
// is pending: a pump takes a sent message before any posted one.
LRESULT SendFromTheHookThread(HWND window, UINT message, WPARAM wParam)
{
    const LPARAM lParam = kEventFollowsPostedKeys;
    std::atomic<bool> answered{false};
    LRESULT reply = 0;
    std::thread hook([&] {
        reply = SendMessageA(window, message, wParam, lParam);
        answered = true;
    });
    while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE))
        Sleep(1);
    while (!answered)
        PumpFor(10);
    hook.join();
    return reply;
}

std::vector<std::pair<HWND, std::string>> s_typedAhead;   // list, virtual key and character

void RecordTypeAhead(HWND list, const TypeAheadKey& key)
{
    s_typedAhead.emplace_back(list, std::string{static_cast<char>(key.vk), key.ch});
}

TEST_F(HookEventFrame, KeysPostedBeforeASentKeyReachTheMatcherFirstWithTheirOwnModifiers)
{
    frame->m_typedLength = 0;
    frame->m_typedText[0] = '\0';
    HookFake::keybState = ModCtrl;  // the library's state has moved on since the keys were posted
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'A', CarryModifiers(0, 0));
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'B', CarryModifiers(0, ModShift));
    HookFake::keybState = 0;
    SendFromTheHookThread(frame->m_hWnd, frame->m_keybEventMsg, 'C');
    EXPECT_EQ(std::string(frame->m_typedText, frame->m_typedLength), "aBc");

    // An activation empties the typed text after the keys typed before it, not before them.
    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'D', CarryModifiers(0, 0));
    HookFake::procCode = HookShellActivated;
    SendFromTheHookThread(frame->m_hWnd, frame->m_shellEventMsg, 0);
    HookFake::procCode = 0;
    EXPECT_EQ(frame->m_typedLength, 0);
}

TEST_F(HookEventFrame, StateChangesAndFiledShortcutsArePublishedToTheHook)
{
    frame->SetAppState(StateRecording);
    EXPECT_EQ(HookFake::waitEveryKey, 1);
    frame->SetAppState(StatePlaying);
    EXPECT_EQ(HookFake::waitEveryKey, 0);
    frame->SetAppState(StateQuickList);
    EXPECT_EQ(HookFake::waitEveryKey, 1);
    frame->SetAppState(StateActive);
    EXPECT_EQ(HookFake::waitEveryKey, 0);

    StartKeyWaitPublishing();
    CItem item;
    item.m_keyShortcut = VK_F7 | DWORD(ModAlt) << 16;
    GlobalItemList.AddTail(&item);
    GlobalItemList.Remove(&item);
    EXPECT_EQ(HookFake::addedWaitCodes, std::vector<DWORD>{item.m_keyShortcut}) << "filed as it joined";

    // A setting written (a hotkey, say) has the set read and published whole again at the next key.
    HookFake::waitCodes = {0xFFFF};
    Key('X');
    EXPECT_EQ(HookFake::waitCodes, std::vector<DWORD>{0xFFFF}) << "settings are not read per key";
    SetExpandAfterPressing(GetExpandAfterPressing());
    Key('X');
    EXPECT_NE(HookFake::waitCodes, std::vector<DWORD>{0xFFFF});
    StopKeyWaitPublishing();
}

// A chooser coming up: the keys the hook kept for it and the keys it sends reach its list in the
// order typed, with their characters; a key the hook posted went on to the application already and
// is not handed over a second time; and a kept key that no window takes any more is typed on.
TEST_F(HookEventFrame, KeysForAWindowComingUpReachItsListOnceAndNoneIsLost)
{
    static HWND front;
    front = nullptr;
    g_input.getForegroundWindow = []() { return front; };
    const HWND dialog = frame->m_hWnd;   // stands for the chooser and its list
    frame->SetAppState(StatePlaying);
    s_typedAhead.clear();
    {
        TypeAheadScope typeAhead(RecordTypeAhead);
        EXPECT_EQ(HookFake::waitEveryKey, KeyWaitKeepTypeAhead);
        PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'B' | kKeyKeptForProgram, CarryModifiers(0, ModShift));
        PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'C', CarryModifiers(0, 0));
        EXPECT_EQ(1, SendFromTheHookThread(frame->m_hWnd, frame->m_keybEventMsg, 'D')) << "swallowed";
        EXPECT_TRUE(s_typedAhead.empty()) << "kept until the window is there";

        front = dialog;
        AttachTypeAhead(dialog, dialog);
        EXPECT_EQ(HookFake::waitEveryKey, KeyWaitEvery) << "in front: keys reach it by themselves";
        const std::vector<std::pair<HWND, std::string>> expected{{dialog, "BB"}, {dialog, "Dd"}};
        EXPECT_EQ(expected, s_typedAhead);
        EXPECT_TRUE(s_keysSent.empty());
    }
    EXPECT_EQ(HookFake::waitEveryKey, KeyWaitListed);

    PostMessageA(frame->m_hWnd, frame->m_keybEventMsg, 'E' | kKeyKeptForProgram, CarryModifiers(0, 0));
    PumpMessages();
    const std::vector<std::pair<BYTE, DWORD>> typedOn{{'E', 0}, {'E', KEYEVENTF_KEYUP}};
    EXPECT_EQ(typedOn, s_keysSent);
    EXPECT_EQ(2u, s_typedAhead.size());
}

}  // namespace
