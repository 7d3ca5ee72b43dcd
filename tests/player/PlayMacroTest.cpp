// PlayMacro on the simulated desktop: the walk, repetitions, stop and pause, lock keys, paste mode,
// targets that take no keys, and nested playbacks.
#include "tests/support/FakeDesktop.h"
#include "tests/support/Play.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "engine/TagTables.h"
#include "model/TagTokenizer.h"
#include "model/Item.h"
#include "res/resource.h"
#include "tests/support/PlainWindow.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Executors of the tests, entered into the tag map beside the real ones.
int s_calls;
// Points at an item local to a test, so it has to be set before a macro with <t:runinner> plays
// and is of no use after that test.
CItem* s_innerItem;

// Hands text back through the output buffer. The length says how much is valid, no terminating
// null is written, and the CR LF inside is expected to come out as one Enter.
void TextTag(const char*, int&, char* output, int& length, int)
{
    memcpy(output, "Q\r\nR", 4);
    length = 4;
}

// Throws on the second call only. The count runs on across repetitions, so with one tag per
// repetition the second repetition fails and the third plays normally.
void FailSecondTag(const char*, int&, char*, int&, int)
{
    if (++s_calls == 2)
        ThrowTagError(TagErrorSyntax);
}

// A length of -1 is the signal to end the current repetition without an error.
void EndRepetitionTag(const char*, int&, char*, int& length, int)
{
    length = -1;
}

// As Ctrl+Break does it.
void HaltTag(const char*, int&, char*, int&, int)
{
    g_stopFlag = 1;
    g_appState = StateActive;
}

// As <exitmacro> does it.
void ExitTag(const char*, int&, char*, int& length, int)
{
    length = -1;
    g_stopFlag = 1;
    g_appState = StateActive;
}

// Starts a playback from inside an executor, on the same thread, with no erasure and no given
// target.
void RunInnerTag(const char*, int&, char*, int&, int)
{
    PlayMacro(s_innerItem, 0, nullptr);
}

// Plays the item that is already playing, so it recurses until the nesting limit refuses. The
// count goes up before the nested call and so includes the attempt that is refused.
void RunSelfTag(const char*, int&, char*, int&, int)
{
    ++s_calls;
    PlayMacro(g_currentItem, 0, nullptr);
}

// Produces no output; its count tells whether the walk got as far as this tag.
void CountTag(const char*, int&, char*, int&, int)
{
    ++s_calls;
}

// Sets the flag and returns at once; the waiting is done by the player. A test using it must clear
// the flag from onSleep, or the playback would not go on.
void PauseTag(const char*, int&, char*, int&, int)
{
    g_pauseFlag = 1;
}

// Sets the marks without sending a press, so mouse events seen afterwards are the player's own
// releases.
void HoldButtonsTag(const char*, int&, char*, int&, int)
{
    g_leftHeld = 1;
    g_middleHeld = 1;
}

// The tag map keeps pointers to these entries, so the table must live as long as they are
// registered. The "t:" prefix keeps the names apart from the real tags.
const TagHandlerEntry kTestTags[] = {
    {"t:text", TextTag},     {"t:failsecond", FailSecondTag}, {"t:end", EndRepetitionTag},
    {"t:halt", HaltTag},     {"t:exit", ExitTag},             {"t:runinner", RunInnerTag},
    {"t:runself", RunSelfTag}, {"t:count", CountTag},         {"t:pause", PauseTag},
    {"t:hold", HoldButtonsTag},
};

// Runs macros against a new FakeDesktop with a real window as the target. The test tags are
// registered once for the suite, while the global flags are reset around each test.
class PlayMacroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (g_tagMap.empty())
            BuildTagMaps();
        // Bound by reference on purpose: the address of a loop copy would be invalid after the
        // loop.
        for (const TagHandlerEntry& entry : kTestTags)
            g_tagMap[entry.name] = &entry;
    }
    // Takes the test tags out again, so that later suites see the tag map without them.
    static void TearDownTestSuite()
    {
        for (const TagHandlerEntry& entry : kTestTags)
            g_tagMap.erase(entry.name);
    }

    void SetUp() override
    {
        target = CreatePlainWindow("OrbPlayTarget");
        // The player takes its target from the foreground window, which the fake desktop reports
        // from this field.
        desktop.foreground = target;
        g_appState = StatePlaying;
        g_stopFlag = g_pauseFlag = 0;
        // With both locks off no lock key events mix into the output; tests about the locks switch
        // them on themselves.
        g_capsLockOn = g_numLockOn = 0;
        g_pendingTarget = nullptr;
        s_calls = 0;
    }
    void TearDown() override
    {
        DestroyWindow(target);
        g_appState = StateActive;
        g_stopFlag = g_pauseFlag = 0;
        g_capsLockOn = g_numLockOn = 0;
        // Toggle tags mark keys as held in a global table, which would carry over into the next
        // test.
        for (int i = 0; i < g_keyTableCount; ++i)
            g_keyTable[i].held = 0;
    }

    // The leading :: reaches the free function; without it the name would find this member again.
    std::string Play(const char* macro, int repeat = 1) { return ::Play(desktop, item, macro, repeat); }

    FakeDesktop desktop;
    CItem item;
    HWND target = nullptr;
};

// Covers tags in any letter case, line ends in the macro and in an executor's output, and text
// that merely looks like a tag. An unknown tag, a lone < and an empty <> are typed as they stand,
// without a message.
TEST_F(PlayMacroTest, WalkTypesTextKeyTagsAndExecutorOutput)
{
    struct Case {
        const char* macro;
        const char* typed;
    } cases[] = {
        {"abc<enter>def", "abc{enter}def"},
        {"ab\r\ncd", "ab{enter}cd"},
        {"<shift>ab<shift>c", "ABc"},
        {"<SHIFT>ab<Shift>", "AB"},
        {"<ctrl>a<ctrl>", "^a"},
        {"a<nosuch>b", "a<nosuch>b"},
        {"a<b", "a<b"},
        {"x<>y", "x<>y"},
        {"<tab>x<back>", "{tab}x{back}"},
        {"x<t:text>y", "xQ{enter}Ry"},
        {"<numpadenter>", "{enter}"},
    };
    for (const Case& c : cases) {
        desktop.events.clear();
        EXPECT_EQ(c.typed, Play(c.macro)) << c.macro;
        EXPECT_TRUE(desktop.messages.empty()) << c.macro;
    }
}

TEST_F(PlayMacroTest, KeyTagIsFollowedByAPause)
{
    Play("a<enter>");
    EXPECT_GE(desktop.tick, 30u);
}

// The three repetitions give "ab", then "a" as the executor throws, then "ab" again. One message
// appears, for the one that failed.
TEST_F(PlayMacroTest, ErrorInOneRepetitionEndsOnlyThatOne)
{
    EXPECT_EQ("ab" "a" "ab", Play("a<t:failsecond>b", 3));
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ("The parser has encountered an expansion error. The macro will be stopped.", desktop.messages[0].text);
    EXPECT_TRUE(desktop.cursorMoves.empty()) << "the cursor is not restored after an error";
}

// Both repetitions type "a" and stop at the tag. Unlike a thrown error, this shows no message.
TEST_F(PlayMacroTest, LengthMinusOneEndsTheRepetitionSilently)
{
    EXPECT_EQ("aa", Play("a<t:end>b", 2));
    EXPECT_TRUE(desktop.messages.empty());
}

// No text is typed, yet Caps Lock is switched off and on again (two presses, four events) and the
// cursor is put back once.
TEST_F(PlayMacroTest, RepeatCountZeroStillRunsStartAndEndSteps)
{
    g_capsLockOn = 1;
    g_stopFlag = 0;
    EXPECT_EQ("", Play("abc", 0));
    EXPECT_EQ(4u, desktop.KeyEvents(VK_CAPITAL).size());
    ASSERT_EQ(1u, desktop.cursorMoves.size());
    EXPECT_EQ(10, desktop.cursorMoves[0].x);
}

TEST_F(PlayMacroTest, StateActiveTypesNothing)
{
    g_appState = StateActive;
    EXPECT_EQ("", Play("abc"));
}

// The executor sets the stop flag and also leaves the playing state, so none of the remaining
// repetitions types anything. The stop flag must be cleared again when the playback is over, or it
// would block the next one.
TEST_F(PlayMacroTest, HaltEndsThePlaybackAndBringsTheTargetBack)
{
    EXPECT_EQ("ab", Play("ab<t:halt>cd", 3));
    ASSERT_EQ(1u, desktop.foregroundCalls.size());
    EXPECT_EQ(target, desktop.foregroundCalls[0]);
    EXPECT_EQ(0, g_stopFlag);
}

TEST_F(PlayMacroTest, PauseWaitsInStepsUntilReleased)
{
    // Called during the player's simulated sleeps, so the pause passes on the fake clock without
    // real waiting.
    desktop.onSleep = [this] {
        if (desktop.tick >= 1000)
            g_pauseFlag = 0;
    };
    EXPECT_EQ("abcd", Play("ab<t:pause>cd"));
    EXPECT_GE(desktop.tick, 1000u);
}

// The pause ends with the tray in front, where "cd" would go astray. The player must bring its
// target forward before it types on.
TEST_F(PlayMacroTest, APauseThatPutAnotherWindowInFrontGivesTheTargetBack)
{
    HWND tray = CreatePlainWindow("OrbPlayerTray");
    desktop.onSleep = [this, tray] {
        if (desktop.tick >= 200)
            desktop.foreground = tray;   // the click on the tray icon activated the shell's tray
        if (desktop.tick >= 1000)
            g_pauseFlag = 0;
    };
    EXPECT_EQ("abcd", Play("ab<t:pause>cd"));
    ASSERT_FALSE(desktop.foregroundCalls.empty());
    EXPECT_EQ(target, desktop.foregroundCalls[0]) << "the target is back before \"cd\"";
    DestroyWindow(tray);
}

// Here the stop flag is set while the state stays playing, so the second repetition still runs. It
// pauses and is stopped in the same way, which gives "ab" twice.
TEST_F(PlayMacroTest, StopDuringPauseEndsTheRepetitionOnly)
{
    desktop.onSleep = [this] {
        // The pause flag is tested too, so that an ordinary sleep in the second repetition does
        // not set the stop flag before its own pause.
        if (desktop.tick >= 400 && g_pauseFlag) {
            g_pauseFlag = 0;
            g_stopFlag = 1;
        }
    };
    EXPECT_EQ("abab", Play("ab<t:pause>cd", 2));
}

TEST_F(PlayMacroTest, CapsLockIsSwitchedOffAroundTheTyping)
{
    g_capsLockOn = 1;
    // The low bit is the toggle state. It is set to match g_capsLockOn, so the two presses can be
    // followed from on to off and back to on.
    desktop.keyState[VK_CAPITAL] = 1;
    EXPECT_EQ("Abc", Play("Abc"));
    auto caps = desktop.KeyEvents(VK_CAPITAL);
    ASSERT_EQ(4u, caps.size());
    // First and last event: the lock is switched off before any character and back on after the
    // last one.
    EXPECT_EQ(VK_CAPITAL, desktop.events.front().vk);
    EXPECT_EQ(VK_CAPITAL, desktop.events.back().vk);
    EXPECT_EQ(1, desktop.keyState[VK_CAPITAL] & 1) << "Caps Lock toggled twice: on again";
}

// Num Lock is switched only if the macro has a <shift> tag and a navigation key somewhere after
// its very beginning. Off and on again are two presses, hence four events.
TEST_F(PlayMacroTest, NumLockOnlyForShiftWithNavigationKeysAfterTheStart)
{
    struct Case {
        const char* macro;
        size_t numLockEvents;
    } cases[] = {
        {"a<shift><end><shift>", 4},
        {"<end><shift>x<shift>", 0},  // at the very start only
        {"a<end>", 0},                // no <shift>
    };
    g_numLockOn = 1;
    for (const Case& c : cases) {
        desktop.events.clear();
        Play(c.macro);
        EXPECT_EQ(c.numLockEvents, desktop.KeyEvents(VK_NUMLOCK).size()) << c.macro;
    }
}

// The macro goes to the clipboard as it stands, with <enter> as plain characters and not as a key.
// Each repetition sends one Ctrl+V batch, and Caps Lock is left alone even though it is on.
TEST_F(PlayMacroTest, PasteModePutsTheTextOnTheClipboardAndSendsCtrlV)
{
    item.m_passTextThroughClipboard = 1;
    g_capsLockOn = 1;
    EXPECT_EQ("^v^v", Play("Hi<enter>", 2));
    EXPECT_EQ(2, desktop.BatchCount());
    EXPECT_TRUE(desktop.KeyEvents(VK_CAPITAL).empty());
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    // Copies the text while the memory is locked. The handle belongs to the clipboard, so it is
    // unlocked but not freed.
    std::string text = data ? static_cast<const char*>(GlobalLock(data)) : "";
    if (data)
        GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ("Hi<enter>", text);
}

TEST_F(PlayMacroTest, DesktopTargetRefusesPlainTextButPlaysCommands)
{
    // Progman is the window class of the Windows desktop, so a plain window of that class stands
    // in for it.
    HWND desktopWindow = CreatePlainWindow("Progman");
    desktop.foreground = desktopWindow;
    EXPECT_EQ("", Play("abc"));
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ("No window has key focus. Macro win not run properly.", desktop.messages[0].text);
    EXPECT_EQ(UINT(MB_OK), desktop.messages[0].type);

    desktop.messages.clear();
    // A single command tag is enough to let the whole macro play, its plain text included.
    EXPECT_EQ("abc{enter}", Play("abc<enter>"));
    EXPECT_TRUE(desktop.messages.empty());

    // Paste mode refuses the desktop as well, with a system-modal error box in place of the plain
    // message.
    item.m_passTextThroughClipboard = 1;
    desktop.events.clear();
    EXPECT_EQ("", Play("abc"));
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_TRUE(desktop.messages[0].type & MB_SYSTEMMODAL);
    EXPECT_TRUE(desktop.messages[0].type & MB_ICONERROR);
    DestroyWindow(desktopWindow);
}

// With no foreground window at all, plain text is refused with one message, as on the desktop.
TEST_F(PlayMacroTest, NoForegroundWindowIsNoTarget)
{
    desktop.foreground = nullptr;
    EXPECT_EQ("", Play("abc"));
    EXPECT_EQ(1u, desktop.messages.size());
}

// Calls PlayMacro directly to pass 1 for the erasure. The two letters of the shortcut and the
// expand key make three backspaces, sent ahead of the text.
TEST_F(PlayMacroTest, EraseGoesBeforeTheMacro)
{
    item.m_textShortcut = "ab";
    item.m_macro = "X";
    PlayMacro(&item, 1, target);
    EXPECT_EQ("{back}{back}{back}X", desktop.Typed());
}

TEST_F(PlayMacroTest, QuickListMacroLeavesTheCursorWhereItIs)
{
    const TagHandlerEntry* quickList = g_tagMap.at("qlist");
    static const TagHandlerEntry idle = {"qlist", CountTag};
    // Replaces the real executor, so that playing <qlist> opens no list; the tag's presence alone
    // must keep the cursor from being moved.
    g_tagMap["qlist"] = &idle;
    Play("a<qlist>");
    g_tagMap["qlist"] = quickList;
    EXPECT_TRUE(desktop.cursorMoves.empty());
    // The counter-check: without the tag the cursor is put back once.
    Play("a");
    EXPECT_EQ(1u, desktop.cursorMoves.size());
}

// With the buttons swapped, the held left button must be released with a right-up event, while the
// middle one keeps its own. The right button was not held and gets no release.
TEST_F(PlayMacroTest, HeldButtonsAreReleasedAsTheSystemSwapsThem)
{
    desktop.buttonsSwapped = TRUE;
    Play("<t:hold>");
    EXPECT_EQ(1, g_mouseSwapped);
    std::vector<DWORD> releases;
    for (const FakeEvent& event : desktop.events) {
        if (event.kind == FakeEvent::Mouse)
            releases.push_back(event.flags);
    }
    EXPECT_EQ((std::vector<DWORD>{MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP}), releases);
}

// Neither tag is repeated to let its key go, so both are still down when the text ends and the
// player has to release them.
TEST_F(PlayMacroTest, ModifiersLeftDownAreReleasedAtTheEnd)
{
    Play("<alt><ctrl>a");
    EXPECT_FALSE(desktop.keyState[VK_MENU] & 0x80);
    EXPECT_FALSE(desktop.keyState[VK_CONTROL] & 0x80);
}

// The pending window wins over the foreground window. The halt makes the player bring its target
// back, which shows which window that was. The pending value is then null, so the next playback
// does not inherit it.
TEST_F(PlayMacroTest, PendingTargetIsTheTargetOnce)
{
    HWND pending = CreatePlainWindow("OrbPendingTarget");
    g_pendingTarget = pending;
    Play("ab<t:halt>", 2);
    ASSERT_EQ(1u, desktop.foregroundCalls.size());
    EXPECT_EQ(pending, desktop.foregroundCalls[0]);
    EXPECT_EQ(nullptr, g_pendingTarget.load());
    DestroyWindow(pending);
}

TEST_F(PlayMacroTest, PlaysAPrivateCopyOfTheMacro)
{
    // An executor that changes the stored macro cannot change what plays.
    static CItem* playing;
    // A lambda without captures is needed for a plain function pointer, so it reaches the item
    // through this static. It is set on each run, because the item belongs to the fixture.
    playing = &item;
    static const TagHandlerEntry rewrite = {"t:rewrite", [](const char*, int&, char*, int&, int) {
                                                playing->m_macro = "";
                                            }};
    g_tagMap["t:rewrite"] = &rewrite;
    EXPECT_EQ("abcd", Play("ab<t:rewrite>cd"));
    // Not part of kTestTags, so the suite's teardown would leave it in the map.
    g_tagMap.erase("t:rewrite");
}

// The nested exit leaves the playing state, and the outer playback must notice this when the
// executor returns. So neither "y" nor the second repetition is played.
TEST_F(PlayMacroTest, ExitInsideANestedPlaybackEndsTheOuterOne)
{
    CItem inner;
    inner.m_macro = "in<t:exit>side";
    s_innerItem = &inner;
    EXPECT_EQ("xin", Play("x<t:runinner>y<t:count>z", 2));
    EXPECT_EQ(0, s_calls) << "nothing after the nested exit runs";
    EXPECT_FALSE(IsPlaybackRunning());

    // The exit left the application active; without this the second macro would type nothing
    // whatever became of the aborted mark.
    g_appState = StatePlaying;
    desktop.events.clear();
    EXPECT_EQ("ab", Play("ab")) << "the aborted mark ends with the outermost playback";
}

// Unlike the exit tag, this one does not return a length of -1, so the stop flag and the state
// alone must end both playbacks.
TEST_F(PlayMacroTest, HaltInsideANestedPlaybackEndsTheOuterOne)
{
    CItem inner;
    inner.m_macro = "in<t:halt>side";
    s_innerItem = &inner;
    EXPECT_EQ("xin", Play("x<t:runinner>y<t:count>z"));
    EXPECT_EQ(0, s_calls);
}

// The outer playback is level 1, and each call of the tag tries to start the next level. With a
// limit of 3 there would be three levels and three calls, the third one refused. The error is
// reported once, not once for each level on the way out.
TEST_F(PlayMacroTest, NestingDeeperThanTheLimitIsAnExecutorError)
{
    Play("<t:runself>");
    EXPECT_EQ(kMaxPlaybackDepth, s_calls);
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ(g_errorText, desktop.messages[0].text.c_str());
    EXPECT_FALSE(IsPlaybackRunning());
}

} // namespace

// Run from the program's own window: the keys wait until the window behind the minimised program
// has come forward, and go to it; with nothing coming forward the macro still plays.
TEST_F(PlayMacroTest, StartedFromTheMainWindowTypesIntoTheWindowThatComesForward)
{
    struct Case {
        int stepsUntilForward;   // pumped milliseconds before the window behind is in front
        bool ownedWindowFirst;   // a window the program owns is in front meanwhile
        int activationLag = 0;   // pumps after that until its thread has it active with a focus
    };
    // In turn: the target is already in front, comes forward after 30 sleeps, does so from behind
    // an owned window, never comes, and comes after 5 sleeps but has its focus only after 35.
    for (Case c : {Case{0, false}, Case{30, false}, Case{30, true}, Case{-1, false}, Case{5, false, 30}}) {
        SCOPED_TRACE(c.stepsUntilForward);
        HWND main = CreatePlainWindow("OrbPlayMain");
        // Shown without activation, so that the active window is the one the case chooses below.
        ShowWindow(main, SW_SHOWNOACTIVATE);
        // Passing main as the parent of a popup makes it an owned window, which is destroyed
        // together with main.
        HWND owned = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, main, nullptr, nullptr, nullptr);
        g_mainFrame.window = main;
        g_minimizeOnPlay = 1;
        desktop.events.clear();
        HWND other = CreatePlainWindow("OrbPlayOther");
        // The window behind takes its activation and focus at once, or only some pumps after the
        // foreground moved to it.
        SetActiveWindow(c.activationLag ? other : target);
        SetFocus(c.activationLag ? other : target);
        desktop.foreground = c.stepsUntilForward == 0 ? target : (c.ownedWindowFirst ? owned : main);
        int sleeps = 0;
        // Starting from SIZE_MAX makes the later check for 0 fail if the move never happens. The
        // cases without a move start from 0, since the hook never sets the value for them.
        size_t keysBeforeForward = c.stepsUntilForward > 0 ? SIZE_MAX : 0;   // the move must come
        desktop.onSleep = [&] {
            ++sleeps;
            if (sleeps == c.stepsUntilForward)
                desktop.foreground = target;
            // Without a lag this happens in the same sleep as the change of foreground. The number
            // of events so far shows whether the player typed too early.
            if (sleeps == c.stepsUntilForward + c.activationLag) {
                keysBeforeForward = desktop.events.size();
                SetActiveWindow(target);
                SetFocus(target);
            }
        };
        item.m_macro = "ab<t:halt>";
        item.m_repeatCount = 2;   // the halt is seen as the second repetition starts
        PlayMacro(&item, 0, nullptr);
        // The hook refers to locals of this loop pass and must not be called after they are gone.
        desktop.onSleep = nullptr;
        EXPECT_NE(std::string::npos, desktop.Typed().find("ab"));
        EXPECT_EQ(0u, keysBeforeForward);
        EXPECT_TRUE(IsIconic(main));
        // The halt brings back the window that was typed into.
        ASSERT_FALSE(desktop.foregroundCalls.empty());
        // If nothing came forward, the program's own window was still in front and counts as the
        // target.
        EXPECT_EQ(c.stepsUntilForward < 0 ? main : target, desktop.foregroundCalls.back());
        desktop.foregroundCalls.clear();
        // Drops the link to the window before the window is destroyed.
        ResetMainFrameLink();
        DestroyWindow(other);
        DestroyWindow(main);
        // The halt left the application active, and SetUp does not run between the cases.
        g_appState = StatePlaying;
        g_stopFlag = 0;
    }
}
