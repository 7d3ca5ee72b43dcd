// HOOKDLL.dll for real, loaded as the program loads it: its exports, its switches, and the events it
// delivers to a window of this process (keys sent with SendInput from another thread, windows of
// another process).
#include "engine/HookLibrary.h"
#include "hookdll/HookTimings.h"
#include "tests/support/TargetProcess.h"
#include "tests/support/Pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// One message as the window got it, with the hook code read at that moment, since a later read
// could belong to another event.
struct Delivered {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int code;
};

HookMessages s_messages;
std::vector<Delivered> s_delivered;
LRESULT s_keyReply;
DWORD s_keyDelay;   // how long the window takes to answer a key it is sent

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Events are recorded in the order of arrival, and several tests depend on that order.
    if (message == s_messages.keybEvent || message == s_messages.shellEvent || message == s_messages.mouseEvent) {
        s_delivered.push_back({message, wParam, lParam, GetHookProcCode()});
        // The delay applies only to a key that was sent, where the hook is waiting for the reply.
        // A posted key has nobody waiting, so sleeping would only slow the test.
        if (message == s_messages.keybEvent && s_keyDelay && InSendMessage())
            Sleep(s_keyDelay);
        return message == s_messages.keybEvent ? s_keyReply : 0;
    }
    // A right-button release that gets through to the window is recorded like the hook events, so
    // a test can tell whether it was swallowed.
    if (message == WM_RBUTTONUP)
        s_delivered.push_back({message, wParam, lParam, 0});
    return DefWindowProcA(window, message, wParam, lParam);
}

INPUT Key(WORD vk, bool up, ULONG_PTR extraInfo = 0)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.ki.dwExtraInfo = extraInfo;
    return input;
}

// SendInput returns only after the hooks saw every event, and the hook waits for this thread's
// window: so the keys go out from another thread while this one keeps dispatching.
void SendFromAnotherThread(std::vector<INPUT> inputs)
{
    // The flag is atomic because the sender thread sets it while this thread polls it.
    std::atomic<bool> done{false};
    std::thread sender([&] {
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        done = true;
    });
    while (!done)
        PumpFor(10);
    // The join must come before the return, as the thread refers to the locals of this function.
    sender.join();
    // Posted events may still be in the queue after SendInput has returned, so they get a little
    // longer to arrive.
    PumpFor(100);
}

std::vector<Delivered> Of(UINT message)
{
    std::vector<Delivered> found;
    for (const Delivered& event : s_delivered) {
        if (event.message == message)
            found.push_back(event);
    }
    return found;
}

class HookLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library is loaded anew for each test, and TearDown unloads it.
        ASSERT_TRUE(LoadHookLibrary());
        s_messages = RegisterHookMessages();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = MainWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrbHookTestMain";
        RegisterClassA(&wc);
        main = CreateWindowA(wc.lpszClassName, "hook test", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
        edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 30, main, nullptr, wc.hInstance, nullptr);
        // Injected keys go to the focused control of the foreground window. The edit box has to be
        // that control, since its text shows which keys were let through.
        SetForegroundWindow(main);
        SetFocus(edit);
        s_delivered.clear();
        s_keyReply = 0;
        s_keyDelay = 0;
    }
    void TearDown() override
    {
        UninstallHookLibrary();
        EnableHook(0);
        SetDllRecording(0);
        SetDllExpanding(0);
        DestroyWindow(main);
        UnloadHookLibrary();
    }

    // Kept apart from SetUp because some tests need the library loaded but not installed. The pump
    // lets events from the installation arrive, and clearing the list then drops them.
    void Install()
    {
        ASSERT_TRUE(InstallHookLibrary(main));
        EnableHook(1);
        PumpFor(50);
        s_delivered.clear();
    }

    std::string EditText()
    {
        char text[64] = "";
        GetWindowTextA(edit, text, sizeof(text));
        return text;
    }

    HWND main = nullptr;
    HWND edit = nullptr;
};

TEST_F(HookLibraryTest, InstallNeedsAWindowAndUninstallReportsWhetherItWasInstalled)
{
    // The failed install must leave nothing behind, which the next line confirms: there is nothing
    // to uninstall.
    EXPECT_FALSE(InstallHookLibrary(nullptr));
    EXPECT_FALSE(UninstallHookLibrary());
    EXPECT_TRUE(InstallHookLibrary(main));
    EXPECT_TRUE(UninstallHookLibrary());
    EXPECT_FALSE(UninstallHookLibrary());
}

TEST_F(HookLibraryTest, MissingLibraryLeavesTheStandIns)
{
    // SetUp has already loaded the real library, so a failed load must also give that one up and
    // not leave it in use.
    EXPECT_FALSE(LoadHookLibrary("Z:\\nowhere\\HOOKDLL.dll"));
    EXPECT_FALSE(IsHookLibraryLoaded());
    EXPECT_FALSE(InstallHookLibrary(main));
}

INPUT Mouse(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    // A relative step of one pixel, so that a move event really moves the pointer. Windows ignores
    // the value for events without the move flag.
    input.mi.dx = 1;
    return input;
}

size_t MovesDelivered()
{
    size_t moves = 0;
    for (const Delivered& event : Of(s_messages.mouseEvent))
        moves += event.wParam == WM_MOUSEMOVE;
    return moves;
}

TEST_F(HookLibraryTest, MouseActivationMasterSwitchStaysOnWhateverTheProgramSays)
{
    // All the switches go off, as after a refresh that found no mouse activation, and IsEnableMA
    // must still answer true.
    EnableMA(0);
    SetMAState(0);
    SetMAExpand(0);
    EnableRMouseMA(0);
    EnableMMouseMA(0);
    EXPECT_TRUE(IsEnableMA()) << "a refresh without activations must not lock the next one out";
}

TEST_F(HookLibraryTest, MovesFlowWhileAGestureIsUnderWayAndStopAtTheRelease)
{
    Install();
    EnableMA(1);
    SendFromAnotherThread({Mouse(MOUSEEVENTF_MOVE)});
    EXPECT_EQ(0u, MovesDelivered()) << "no button held, no gesture";

    // This state stands for a gesture under way, and from here on moves are passed to the window.
    SetMAState(1);
    SendFromAnotherThread({Mouse(MOUSEEVENTF_MOVE)});
    EXPECT_EQ(1u, MovesDelivered());

    // A gesture that fired nothing: the program never sends SetMAState(0) for it.
    s_delivered.clear();
    // The release itself must end the gesture. The state set above is still 1 as far as the
    // program is concerned, and without that rule the last move would be a third event.
    SendFromAnotherThread({Mouse(MOUSEEVENTF_MIDDLEDOWN), Mouse(MOUSEEVENTF_MIDDLEUP), Mouse(MOUSEEVENTF_MOVE)});
    EXPECT_EQ(2u, Of(s_messages.mouseEvent).size()) << "the press and the release, not the move";
    EXPECT_EQ(0u, MovesDelivered());
    EnableMA(0);
}

TEST_F(HookLibraryTest, RightButtonReleaseOfAFiredGestureNeverReachesTheWindowBelow)
{
    Install();
    EnableMA(1);
    EnableRMouseMA(1);
    // Main covers 200 by 100 pixels from the screen corner and the edit box its top 30 rows. The
    // point (50, 50) is therefore in main itself, whose procedure records the right-button
    // release.
    SetCursorPos(50, 50);
    PumpFor(50);
    // Moving the cursor can produce events of its own, which must not be counted.
    s_delivered.clear();
    SendFromAnotherThread({Mouse(MOUSEEVENTF_RIGHTDOWN), Mouse(MOUSEEVENTF_RIGHTUP)});
    EXPECT_EQ(1u, Of(WM_RBUTTONUP).size()) << "a gesture that fired nothing is an ordinary click";

    s_delivered.clear();
    SendFromAnotherThread({Mouse(MOUSEEVENTF_RIGHTDOWN)});
    // This comes between press and release, as when the program starts playing a text while the
    // button is still down. The release that follows must then be swallowed.
    SetMAExpand(1);
    SendFromAnotherThread({Mouse(MOUSEEVENTF_RIGHTUP)});
    EXPECT_EQ(0u, Of(WM_RBUTTONUP).size()) << "no context menu over the played text";
    EXPECT_EQ(2u, Of(s_messages.mouseEvent).size()) << "the program still sees the press and the release";

    s_delivered.clear();
    // The swallowing applies to one release only: the switch isn't cleared here, and yet this
    // click passes.
    SendFromAnotherThread({Mouse(MOUSEEVENTF_RIGHTDOWN), Mouse(MOUSEEVENTF_RIGHTUP)});
    EXPECT_EQ(1u, Of(WM_RBUTTONUP).size()) << "the release ended that gesture";
    EnableRMouseMA(0);
    EnableMA(0);
}

TEST_F(HookLibraryTest, KeyPressArrivesWithItsVirtualKeyAndReleasesOnlyWhileRecording)
{
    Install();
    SendFromAnotherThread({Key('Q', false), Key('Q', true)});
    auto keys = Of(s_messages.keybEvent);
    ASSERT_EQ(1u, keys.size());
    EXPECT_EQ(WPARAM('Q'), keys[0].wParam);
    // Bit 31 of lParam is 0 for a press and 1 for a release, as in Windows keyboard messages.
    EXPECT_EQ(0, keys[0].lParam >> 31 & 1);
    EXPECT_EQ(0, keys[0].code);

    s_delivered.clear();
    // With recording on, the same press and release give two events in place of one.
    SetDllRecording(1);
    SendFromAnotherThread({Key('W', false), Key('W', true)});
    keys = Of(s_messages.keybEvent);
    ASSERT_EQ(2u, keys.size());
    EXPECT_EQ(1, keys[1].lParam >> 31 & 1);
}

TEST_F(HookLibraryTest, NonzeroReplySwallowsTheKey)
{
    Install();
    s_keyReply = 1;
    // The reply to the press decides, and the edit box stays empty because no character is made
    // from Q.
    SendFromAnotherThread({Key('Q', false), Key('Q', true)});
    EXPECT_EQ("", EditText());
    s_keyReply = 0;
    SendFromAnotherThread({Key('Z', false), Key('Z', true)});
    EXPECT_EQ("z", EditText());
}

TEST_F(HookLibraryTest, OnlyPublishedKeysWaitTheOthersArePostedWithTheirModifiers)
{
    Install();
    s_keyReply = 1;  // whatever the program would answer
    SetKeyWaitMode(0);
    // A wait code holds the virtual key in its low word and the modifier bits in its high word, so
    // plain Q and Ctrl + Q are different codes.
    const DWORD ctrlQ = 'Q' | DWORD(HookCtrlBit) << 16;
    SetKeyWaitCodes(&ctrlQ, 1);
    SendFromAnotherThread({Key('Z', false), Key('Z', true)});
    EXPECT_EQ("", EditText()) << "with a window of the program in front every key waits";

    // The target is a window of another process. With it in front, only the listed codes wait for
    // an answer.
    TargetProcess target("ORB Hook Keys");
    ASSERT_TRUE(target.Window());
    PumpFor(100);
    s_delivered.clear();
    SendFromAnotherThread({Key(VK_SHIFT, false), Key('Z', false), Key('Z', true), Key(VK_SHIFT, true),
                           Key('Q', false), Key('Q', true)});
    // The window answers 1 to every key here, yet both letters arrive: a posted key has already
    // gone on when the window reads it.
    EXPECT_EQ("Zq", target.WaitForText("Zq")) << "posted keys go on: nobody waited for the answer";
    auto keys = Of(s_messages.keybEvent);
    ASSERT_EQ(3u, keys.size());
    EXPECT_EQ(WPARAM(VK_SHIFT), keys[0].wParam);
    EXPECT_EQ(WPARAM('Z'), keys[1].wParam);
    EXPECT_EQ(HookShiftBit, CarriedModifiers(keys[1].lParam)) << "the Shift held with it";
    // Only Ctrl + Q is listed, so this plain Q was posted and carries an empty modifier set, which
    // is 0 and not negative.
    EXPECT_EQ(0, CarriedModifiers(keys[2].lParam)) << "released by the time of the Q";

    // A listed code waits and is swallowed; a code added later waits too.
    s_delivered.clear();
    // The Ctrl press isn't a listed code itself and is posted. The Q that follows is matched
    // together with the held Ctrl.
    SendFromAnotherThread({Key(VK_CONTROL, false), Key('Q', false), Key('Q', true), Key(VK_CONTROL, true)});
    AddKeyWaitCode('Z');
    SendFromAnotherThread({Key('Z', false), Key('Z', true), Key('Y', false), Key('Y', true)});
    EXPECT_EQ("Zqy", target.WaitForText("Zqy")) << "Ctrl+Q and Z swallowed, Y posted";
    ASSERT_EQ(4u, Of(s_messages.keybEvent).size()) << "Ctrl, Ctrl+Q, Z, Y: the program sees every key";
    for (const Delivered& event : Of(s_messages.keybEvent)) {
        bool waited = event.wParam == 'Q' || event.wParam == 'Z';
        // A negative result means that no modifiers were packed into lParam, which marks a key
        // whose sender waited.
        EXPECT_EQ(waited, CarriedModifiers(event.lParam) < 0) << "only a posted key carries its modifiers";
    }

    // Replacing the set drops Z; reinstalling waits for every key until told otherwise.
    SetKeyWaitCodes(nullptr, 0);
    SendFromAnotherThread({Key('Z', false), Key('Z', true)});
    EXPECT_EQ("Zqyz", target.WaitForText("Zqyz"));
    // The mode was 0 until now. X and Space aren't in the wait set, so they can be swallowed only
    // if the new installation made every key wait again.
    Install();
    s_keyReply = 1;
    SendFromAnotherThread({Key('X', false), Key('X', true), Key(VK_SPACE, false), Key(VK_SPACE, true)});
    s_keyReply = 0;
    SendFromAnotherThread({Key('W', false), Key('W', true)});
    EXPECT_EQ("Zqyzw", target.WaitForText("Zqyzw"));
}

TEST_F(HookLibraryTest, KeysAndWheelTurnsThatDoNotWaitReachTheProgramInTheirOrder)
{
    Install();
    // With mode 0 and another process in front, the keys are posted, so their order against the
    // wheel depends on the queue alone.
    SetKeyWaitMode(0);
    TargetProcess target("ORB Hook Order");
    ASSERT_TRUE(target.Window());
    PumpFor(100);
    s_delivered.clear();
    // None of these waits for the window, which reads them only once all have come.
    // A turn of the wheel, which brings no window in front as a click might.
    INPUT wheel = Mouse(MOUSEEVENTF_WHEEL);
    wheel.mi.mouseData = WHEEL_DELTA;
    std::vector<INPUT> inputs = {Key('A', false), Key('A', true), wheel, Key('B', false), Key('B', true)};
    // The join blocks this thread, so no message is dispatched until all the input has gone out.
    // The calls would never return if the hook waited without limit for this window.
    std::thread([&] { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }).join();
    PumpFor(100);
    std::string order;
    // Releases aren't delivered outside recording, so A, the wheel turn and B leave one character
    // each: "AwB".
    for (const Delivered& event : s_delivered) {
        if (event.message == s_messages.mouseEvent)
            order += event.wParam == WM_MOUSEWHEEL ? "w" : "?";
        else if (event.message == s_messages.keybEvent)
            order += static_cast<char>(event.wParam);
    }
    EXPECT_EQ("AwB", order);

    s_delivered.clear();
    // C is posted and Enter waits. A sent message can overtake a posted one, so the Enter has to
    // carry a flag saying that earlier keys are still queued.
    SendFromAnotherThread({Key('C', false), Key('C', true), Key(VK_RETURN, false), Key(VK_RETURN, true)});
    int enters = 0;
    for (const Delivered& event : Of(s_messages.keybEvent)) {
        if (event.wParam != VK_RETURN)
            continue;
        ++enters;
        EXPECT_TRUE(event.lParam & kEventFollowsPostedKeys) << "Enter waits, and says that keys went before it";
    }
    EXPECT_EQ(1, enters);
}

// A QuickList or the chooser of the program takes a moment to come to the front, and meanwhile the
// program is busy building it and answers late: a key typed then must not reach the window in
// front, however late the answer. Once the window is in front the keys go their usual way.
TEST_F(HookLibraryTest, TypingKeysForAWindowOfTheProgramComingUpAreKeptForIt)
{
    Install();
    TargetProcess target("ORB Hook Keys");
    ASSERT_TRUE(target.Window());
    PumpFor(100);
    s_delivered.clear();
    s_keyReply = 0;      // the program would let the keys pass
    s_keyDelay = 400;    // but answers after the hook stopped waiting
    // In this mode a key whose answer comes too late is held back from the window in front and
    // handed to the program instead.
    SetKeyWaitMode(KeyWaitKeepTypeAhead);
    SendFromAnotherThread({Key(VK_SHIFT, false), Key('B', false), Key('B', true), Key(VK_SHIFT, true),
                           Key('1', false), Key('1', true)});
    // Delay and mode go back to normal together, and the Z shows that keys pass again. The
    // target's text is exactly "z", so neither B nor 1 came through late.
    s_keyDelay = 0;
    SetKeyWaitMode(KeyWaitEvery);
    SendFromAnotherThread({Key('Z', false), Key('Z', true)});
    EXPECT_EQ("z", target.WaitForText("z")) << "B and 1 never reached the window in front";

    std::vector<Delivered> kept;
    for (const Delivered& event : Of(s_messages.keybEvent)) {
        // The same keys may also be in the list without the mark, so only marked events are
        // collected.
        if (event.wParam & kKeyKeptForProgram)
            kept.push_back(event);
    }
    ASSERT_EQ(2u, kept.size()) << "the program has them, marked as kept";
    // The mark shares wParam with the virtual key, and the mask leaves the low word, which is the
    // key.
    EXPECT_EQ(WPARAM('B'), kept[0].wParam & 0xFFFF);
    EXPECT_EQ(HookShiftBit, CarriedModifiers(kept[0].lParam)) << "with the Shift held";
    EXPECT_EQ(WPARAM('1'), kept[1].wParam & 0xFFFF);
    EXPECT_EQ(0, CarriedModifiers(kept[1].lParam));
}

// A shortcut typed right after a window came to the front: the activation (which empties the typed
// text) reaches the program before the key, not at the next poll after it.
TEST_F(HookLibraryTest, AKeyTypedRightAfterAWindowCameInFrontFollowsItsActivation)
{
    Install();
    TargetProcess target("ORB Hook Front");
    ASSERT_TRUE(target.Window());
    SendFromAnotherThread({Key('Q', false), Key('Q', true)});   // the user is typing: the poll is fast
    for (int round = 0; round < 5; ++round) {
        // Rounds 0, 2 and 4 bring up main, rounds 1 and 3 the target. From round 1 on the front
        // window therefore changes each time, and in both directions.
        HWND next = round % 2 ? target.Window() : main;
        // The wait lets the change of the round before grow old, and its late events are cleared
        // with the list.
        PumpFor(2 * kFrontWindowFresh);
        s_delivered.clear();
        SetForegroundWindow(next);
        SendFromAnotherThread({Key('W', false), Key('W', true)});
        // Both the code and the window handle must match, because an activation of the other
        // window would prove nothing about this round.
        auto activation = std::find_if(s_delivered.begin(), s_delivered.end(), [&](const Delivered& event) {
            return event.message == s_messages.shellEvent && event.code == HookShellActivated &&
                   reinterpret_cast<HWND>(event.wParam) == next;
        });
        auto key = std::find_if(s_delivered.begin(), s_delivered.end(),
                                [](const Delivered& event) { return event.message == s_messages.keybEvent; });
        // Both must have been found before their positions are compared, since the end of the list
        // isn't an event.
        ASSERT_NE(s_delivered.end(), activation) << "round " << round;
        ASSERT_NE(s_delivered.end(), key) << "round " << round;
        EXPECT_LT(activation - s_delivered.begin(), key - s_delivered.begin()) << "round " << round;
    }
}

// The watch on a thread: the marker key sent behind other keys sets the named event once the
// thread has taken it; the keys before it have reached the window by then. Without the watch the
// event stays clear.
TEST_F(HookLibraryTest, WatchedThreadSignalsWhenItHasTakenTheMarkerKey)
{
    Install();
    // The event is created before the watch starts, so that its name exists when the marker
    // arrives. It resets only by hand and stays set until the test reads it.
    HANDLE taken = CreateEventA(nullptr, TRUE, FALSE, ORB_KEYS_TAKEN_EVENT);
    ASSERT_TRUE(taken);
    ASSERT_TRUE(WatchKeysTaken(GetCurrentThreadId()));
    // The tag marks the input as the program's own. The marker goes last, so when this thread
    // takes it the A before it has been taken too.
    SendFromAnotherThread({Key('A', false, kOrbInputTag), Key('A', true, kOrbInputTag),
                           Key(kKeysTakenMarkerKey, false, kOrbInputTag), Key(kKeysTakenMarkerKey, true, kOrbInputTag)});
    // A timeout of 0 only reads the state. The pumping is over, so the event must be set by now.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(taken, 0));
    EXPECT_EQ("a", EditText());

    EndKeysTakenWatch();
    // The event is still set from the first part and has to be cleared, or the check below would
    // fail without a new signal.
    ResetEvent(taken);
    SendFromAnotherThread({Key(kKeysTakenMarkerKey, false, kOrbInputTag), Key(kKeysTakenMarkerKey, true, kOrbInputTag)});
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(taken, 0));
    CloseHandle(taken);
}

TEST_F(HookLibraryTest, DisabledHookAndTheProgramsOwnInputDeliverNothing)
{
    Install();
    // Three separate reasons for silence are tried in turn: A carries the program's tag, B comes
    // while a text is being expanded, and C comes with the hook disabled.
    SendFromAnotherThread({Key('A', false, kOrbInputTag), Key('A', true, kOrbInputTag)});
    SetDllExpanding(1);
    SendFromAnotherThread({Key('B', false), Key('B', true)});
    SetDllExpanding(0);
    EnableHook(0);
    SendFromAnotherThread({Key('C', false), Key('C', true)});
    EXPECT_TRUE(Of(s_messages.keybEvent).empty());
    // Silence toward the program must not mean swallowing, so all three letters reach the edit
    // box.
    EXPECT_EQ("abc", EditText()) << "the keys themselves still pass";
}

TEST_F(HookLibraryTest, ModifierStateAndIdleTimeFollowTheKeys)
{
    Install();
    SendFromAnotherThread({Key(VK_SHIFT, false)});
    // Shift alone gives state 1, and after its release the state must be back to 0 and not
    // remember the key.
    EXPECT_EQ(1, GetDllKeybState());
    SendFromAnotherThread({Key(VK_SHIFT, true)});
    EXPECT_EQ(0, GetDllKeybState());

    FILETIME last = GetLastInputFileTime();
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // A FILETIME is two 32-bit halves counting steps of 100 ns, joined here so they can be
    // subtracted. The limit of 20,000,000 steps is 2 seconds.
    ULONGLONG lastTicks = (ULONGLONG(last.dwHighDateTime) << 32) | last.dwLowDateTime;
    ULONGLONG nowTicks = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    EXPECT_LE(lastTicks, nowTicks);
    EXPECT_LT(nowTicks - lastTicks, 20000000ull) << "the last input was the Shift release, under 2 s ago";
}

TEST_F(HookLibraryTest, WindowOfAnotherProcessGivesCreatedActivatedAndDestroyed)
{
    Install();
    // The program and its arguments are quoted one by one, because the temporary folder and the
    // window title can contain spaces.
    std::string command = "\"" + TargetProcess::Program() + "\" \"";
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    command += std::string(temp) + "orb-hook-target.txt\" \"ORB Hook Target\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // CreateProcess wants a command line it may write to, which is why data() of a non-const
    // string is passed.
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process));
    HWND target = nullptr;
    // Waits up to 5 seconds, 100 rounds of 50 ms, and keeps dispatching so that the hook's
    // messages are taken in the meantime.
    for (int i = 0; i < 100 && !target; ++i) {
        PumpFor(50);
        target = FindWindowA("OrbE2ETarget", "ORB Hook Target");
    }
    ASSERT_TRUE(target);
    // The activation needs time to arrive before the window is closed, or the expected middle
    // event could be missing.
    PumpFor(500);
    PostMessageA(target, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 5000);
    // The pump runs after the process has ended, so that the destroyed event still gets in.
    PumpFor(800);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    std::vector<int> codes;
    for (const Delivered& event : Of(s_messages.shellEvent)) {
        // Other windows on the desktop can come and go during the test, so only events about the
        // target count.
        if (reinterpret_cast<HWND>(event.wParam) == target)
            codes.push_back(event.code);
    }
    // The whole list is compared, so a repeated event or a wrong order fails as well as a missing
    // one.
    EXPECT_EQ((std::vector<int>{HookShellCreated, HookShellActivated, HookShellDestroyed}), codes);
}

} // namespace
