// The recorder in a real main frame: the hook library's registered messages sent to it with a fake
// hook library, the clock, the pointer and the window in front behind their seams, the options
// dialog, the prompts and the item sheet answered by the test.

#include "tests/frame/FrameFixture.h"
#include "tests/support/HookFakes.h"

#include "dialogs/pickers/SelectMacroDlg.h"
#include "dialogs/recording/AppNotLoadedDlg.h"
#include "dialogs/recording/RecordMacroDlg.h"
#include "dialogs/recording/RecordWarningDlg.h"
#include "dialogs/recording/RecordingDlg.h"
#include "engine/EngineGlobals.h"
#include "engine/HookEventRouting.h"
#include "engine/PlaybackPausedDlg.h"
#include "engine/RecorderRules.h"
#include "fw/CDocTemplate.h"
#include "fw/DialogTestHook.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "ui/DocumentTemplate.h"
#include "ui/FrameMatcherHost.h"
#include "ui/ItemListDialogs.h"
#include "ui/OrbKeysView.h"
#include "ui/RecordingPrompts.h"

#include <commctrl.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The low word is the virtual key and the high word the modifier bits, the layout the auto-add
// test takes apart with LOWORD and HIWORD.
constexpr DWORD kCtrlAltR = 'R' | (ModCtrl | ModAlt) << 16;
constexpr DWORD kCtrlShiftA = 'A' | (ModCtrl | ModShift) << 16;
constexpr int kNothingStored = -1;   // a save-as choice that stores nowhere: the text stays to read

// What the test answers in the recording options dialog. The defaults record the keyboard alone
// and name no target window. Designated initializers must name the fields in the order declared
// here, so reordering them breaks the Start calls.
struct Options {
    int saveAs = kNothingStored;
    int keyboard = 1;
    int mouse = 0;
    int moves = 0;
    int activation = ActivationNone;
    const char* title = "";
    int numpad = 0;
};

// The texts are copies taken while the sheet is up, because a new item may be deleted before the
// test looks. Follow the item pointer only when the item is known to have survived.
struct SheetCall {
    std::string macro;
    CItem* item;   // gone after a Cancel of a new item
    std::string textShortcut;
};

// The seams are filled with lambdas that capture nothing, so what they read and record lives in
// these statics. SetUp resets them for each test; s_template alone is kept from one test to the
// next.
DWORD s_now = 1000;
HWND s_foreground = nullptr;
POINT s_cursor = {};
std::vector<int> s_dllRecording;
std::vector<std::string> s_boxes;
int s_boxAnswer = IDOK;
std::vector<SheetCall> s_sheets;
INT_PTR s_sheetAnswer = IDOK;
Options s_options;
int s_optionsShown = 0;
std::function<INT_PTR(CDialog&)> s_otherModal;
CDocTemplate* s_template = nullptr;

// Takes the place of running a modal dialog: it fills the options object's members as the real
// window would on OK, and no window opens. The one title goes into both title fields, so a test
// has to choose only the activation. Other dialogs go to s_otherModal, or get IDCANCEL while that
// is empty.
INT_PTR AnswerModal(CDialog& dialog)
{
    if (auto* options = dynamic_cast<CRecordMacroDlg*>(&dialog)) {
        ++s_optionsShown;
        options->m_saveAs = s_options.saveAs;
        options->m_recordKeyboard = s_options.keyboard;
        options->m_recordMouse = s_options.mouse;
        options->m_recordMouseMoves = s_options.moves;
        options->m_activation = s_options.activation;
        options->m_selectedTitle = s_options.title;
        options->m_defaultTitle = s_options.title;
        options->m_replaceNumpad = s_options.numpad;
        return IDOK;
    }
    return s_otherModal ? s_otherModal(dialog) : IDCANCEL;
}

// A window of another program, as far as the recorder can tell: shown without becoming this
// thread's active window.
HWND MakeWindow(const char* title, int x = 100, int y = 50)
{
    HWND window =
        CreateWindowExA(0, "STATIC", title, WS_POPUP, x, y, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

// A test drives a recording from outside: Start sends the menu command and AnswerModal answers the
// options, Key and Mouse deliver events as the hook library would, and a hotkey, a button or
// StopRecording ends it. The outcome is read from Text, from s_sheets when something is to be
// stored, and from s_boxes when a message is shown.
class RecordingFrame : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        HookFake::Install();
        s_now = 1000;
        s_foreground = nullptr;
        s_cursor = {};
        s_dllRecording.clear();
        s_boxes.clear();
        s_boxAnswer = IDOK;
        s_sheets.clear();
        s_sheetAnswer = IDOK;
        s_options = {};
        s_optionsShown = 0;
        s_otherModal = nullptr;
        g_waitState = WaitNone;
        g_cancelFlag = 0;
        // The program's own waits move the clock on as they sleep.
        g_clock.tickCount = [] { return s_now; };
        // A wait loop that compares tick counts could spin forever on a clock that stood still.
        g_clock.sleep = [](DWORD milliseconds) {
            s_now += milliseconds;
            Sleep(0);
        };
        g_hookApi.setDllRecording = [](int on) { s_dllRecording.push_back(on); };
        g_input.getForegroundWindow = [] { return s_foreground; };
        g_input.setForegroundWindow = [](HWND) -> BOOL { return TRUE; };
        g_input.getCursorPos = [](POINT* point) -> BOOL {
            *point = s_cursor;
            return TRUE;
        };
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            s_boxes.push_back(text);
            return s_boxAnswer;
        };
        g_itemListDialogs.itemProperties = [](CItem* item, HWND) {
            s_sheets.push_back({item->m_macro.GetString(), item, item->GetTextShortcut().GetString()});
            return s_sheetAnswer;
        };
        CDialog::SetModalOverride(&AnswerModal);
        SetKeyStartStopMacro(kCtrlAltR);
        SetKeyAutoAdd(kCtrlShiftA);
        SetAutoRecord(0);
        AppProfile().WriteProfileString("Dialog", "war", "1");
        // Deleted in TearDown only if it was made here, so a default item that existed before is
        // left alone.
        if (!DefaultItem) {
            DefaultItem = new CItem;
            m_ownDefaultItem = true;
        }
        // The application keeps the template once it is added, so it is made for the first test
        // and used again by the rest. Building one per test would register duplicates.
        if (!s_template) {
            s_template = CreateOrbKeysDocTemplate();
            theApp.AddDocTemplate(s_template);
        }
        ASSERT_TRUE(CreateFrame());
    }

    void TearDown() override
    {
        CDialog::SetModalOverride(nullptr);
        for (POSITION pos = s_template->GetFirstDocPosition(); pos;)
            s_template->GetNextDoc(pos)->SetModifiedFlag(FALSE);
        s_template->CloseAllDocuments(TRUE);
        for (HWND window : m_windows)
            DestroyWindow(window);
        ResetItemListDialogs();
        ResetRecordingPrompts();
        g_sharedOptions = 0;
        g_recordingPaused = 0;
        g_pendingTarget = nullptr;
        if (m_ownDefaultItem) {
            delete DefaultItem;
            DefaultItem = nullptr;
        }
        FrameFixture::TearDown();
    }

    HWND Window(const char* title, int x = 100, int y = 50)
    {
        HWND window = MakeWindow(title, x, y);
        m_windows.push_back(window);
        return window;
    }

    // SendMessageA returns once the command has been handled, options dialog included, so a test
    // can check the state on the next line.
    void Start(const Options& options)
    {
        s_options = options;
        SendMessageA(m_frameHwnd, WM_COMMAND, ID_TOOLS_RECORD_MACRO, 0);
    }

    // A key event 100 ms after the previous event, with the modifiers as they stand after it.
    void Key(UINT vk, int modifiers = 0, bool release = false, LPARAM flags = 0)
    {
        // Clock and modifiers are set before the message goes out, because the recorder needs both
        // while handling it. For a modifier's own key the caller passes the state afterwards:
        // ModShift with the press of Shift, 0 with its release.
        s_now += 100;
        HookFake::keybState = modifiers;
        SendMessageA(m_frameHwnd, m_frame->m_keybEventMsg, vk, flags | (release ? kKeyFlagRelease : 0));
    }

    // Press and release are 100 ms apart, so the next press comes 200 ms after this one. That is
    // the delay of 200 seen after a tapped X.
    void Tap(UINT vk, int modifiers = 0)
    {
        Key(vk, modifiers);
        Key(vk, modifiers, true);
    }

    void Mouse(UINT message)
    {
        // The message carries no position here; the recorder gets it from s_cursor through
        // getCursorPos, so a test sets that first.
        s_now += 100;
        SendMessageA(m_frameHwnd, m_frame->m_mouseEventMsg, message, 0);
    }

    std::string Text() const { return m_frame->m_recordedText.GetString(); }

    // A new document in front, its item list showing its folder.
    COrbKeysDoc* OpenDocument()
    {
        auto* document = dynamic_cast<COrbKeysDoc*>(s_template->OpenDocumentFile(nullptr));
        EXPECT_NE(document, nullptr);
        Pump();
        COrbKeysView* list = GetActiveItemListView();
        EXPECT_TRUE(list && list->GetShownFolder());
        return document;
    }

    static std::vector<CItem*> ShownItems()
    {
        COrbKeysView* list = GetActiveItemListView();
        if (!list || !list->GetShownFolder())
            return {};
        return list->GetShownFolder()->m_items;
    }

    bool m_ownDefaultItem = false;
    std::vector<HWND> m_windows;
};

TEST_F(RecordingFrame, StartHidesTheFrameShowsTheRecordingWindowAndStopTurnsBack)
{
    CRecordingDlg* recording = m_frame->m_recordingDlg;
    ASSERT_NE(recording, nullptr);
    ASSERT_TRUE(IsWindow(recording->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(recording->m_hWnd));
    EXPECT_TRUE(GetWindowLongA(recording->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT desktop, window;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(recording->m_hWnd, &window);
    EXPECT_EQ(window.right, desktop.right - 7);
    EXPECT_EQ(window.bottom, desktop.bottom - 27);
    HWND pause = recording->GetDlgItemHandle(IDC_RECORDING_PAUSE);
    EXPECT_FALSE(IsWindowVisible(pause));
    EXPECT_FALSE(IsWindowEnabled(pause));

    m_frame->ShowWindow(SW_SHOW);
    Start({});
    EXPECT_EQ(s_optionsShown, 1);
    EXPECT_EQ(g_appState, StateRecording);
    EXPECT_EQ(s_dllRecording, std::vector<int>{1});
    EXPECT_FALSE(IsWindowVisible(m_frameHwnd));
    EXPECT_TRUE(IsWindowVisible(recording->m_hWnd));
    EXPECT_EQ(recording->GetDlgItemText(IDC_RECORDING_PAUSE), "Pause");
    EXPECT_EQ(g_recordingPaused, 0);

    // The command is refused while a recording runs.
    Start({});
    EXPECT_EQ(s_optionsShown, 1);

    SendMessageA(recording->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_RECORDING_STOP, BN_CLICKED),
                 reinterpret_cast<LPARAM>(recording->GetDlgItemHandle(IDC_RECORDING_STOP)));
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(s_dllRecording, (std::vector<int>{1, 0}));
    EXPECT_TRUE(IsWindowVisible(m_frameHwnd));
    EXPECT_FALSE(IsWindowVisible(recording->m_hWnd));
}

TEST_F(RecordingFrame, CancelledOptionsRecordNothing)
{
    s_options = {};
    CDialog::SetModalOverride([](CDialog&) -> INT_PTR { return IDCANCEL; });
    SendMessageA(m_frameHwnd, WM_COMMAND, ID_TOOLS_RECORD_MACRO, 0);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(s_dllRecording.empty());
}

TEST_F(RecordingFrame, RecordedKeyTexts)
{
    struct Event {
        UINT vk;
        int modifiers;
        bool release;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        const char* text;
    };
    // Traced for the first case, events 100 ms apart: Shift goes down, the first event and so
    // without a delay. A follows after 100. Its release writes nothing, but the time counts, so
    // the release of Shift stands at 200, and b comes 100 later. Shift and Ctrl write a toggle on
    // press and again on release, and the letter's case follows the modifier state.
    const Case cases[] = {
        {"Shift held for A, then b",
         {{VK_LSHIFT, ModShift, false}, {'A', ModShift, false}, {'A', ModShift, true}, {VK_LSHIFT, 0, true},
          {'B', 0, false}, {'B', 0, true}},
         "<shift><wx>(100)A<wx>(200)<shift><wx>(100)b"},
        {"Ctrl+C",
         {{VK_LCONTROL, ModCtrl, false}, {'C', ModCtrl, false}, {'C', ModCtrl, true}, {VK_LCONTROL, 0, true}},
         "<ctrl><wx>(100)c<wx>(200)<ctrl>"},
        {"Esc into another window", {{VK_ESCAPE, 0, false}, {VK_ESCAPE, 0, true}}, "<esc>"},
        {"keypad keys", {{VK_NUMPAD7, 0, false}, {VK_ADD, 0, false}}, "<numpad7><wx>(100)<numpad+>"},
        {"Enter and F5", {{VK_RETURN, 0, false}, {VK_F5, 0, false}}, "<enter><wx>(100)<f5>"},
    };
    for (const Case& c : cases) {
        Start({});
        ASSERT_EQ(g_appState, StateRecording) << c.what;
        for (const Event& e : c.events)
            Key(e.vk, e.modifiers, e.release);
        EXPECT_EQ(Text(), c.text) << c.what;
        m_frame->StopRecording(0);
        EXPECT_EQ(g_appState, StateActive) << c.what;
    }
}

TEST_F(RecordingFrame, StartStopHotkeyStopsAndTakesItsTogglesOff)
{
    Start({});
    Tap('X');
    EXPECT_EQ(Text(), "x");
    // Ctrl and Alt are written as toggles when pressed, before R shows that they belong to the
    // hotkey. The stop cuts them and the delay between them, but the 200 ms between the presses of
    // X and Ctrl stay as the end of the text.
    Key(VK_LCONTROL, ModCtrl);
    Key(VK_LMENU, ModCtrl | ModAlt);
    Key('R', ModCtrl | ModAlt);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(Text(), "x<wx>(200)");
    // Key releases are no longer asked for.
    EXPECT_EQ(s_dllRecording, (std::vector<int>{1, 0}));
}

TEST_F(RecordingFrame, AutoRecordStartSkipsTheDialogAndIsNotStoppedByItsOwnRelease)
{
    SetAutoRecord(1);
    // Without the dialog s_options plays no part, and the start by hotkey takes its choices from
    // these profile values. KM 1 is the keyboard alone.
    AppProfile().WriteProfileInt("RecordMacroDlg", "KM", 1);
    AppProfile().WriteProfileInt("RecordMacroDlg", "SaveAs", kNothingStored);
    m_frame->StartRecordingFromHotkey();
    EXPECT_EQ(s_optionsShown, 0);
    ASSERT_EQ(g_appState, StateRecording);
    // The hotkey that started the recording is still held down at this point. Its release with
    // Ctrl and Alt in force must not count as a stop, and the releases of Alt and Ctrl must not
    // write toggles that have no matching press.
    Key('R', ModCtrl | ModAlt, true);
    EXPECT_EQ(g_appState, StateRecording);
    Key(VK_LMENU, ModCtrl, true);
    Key(VK_LCONTROL, 0, true);
    Tap('Z');
    Key('R', ModCtrl | ModAlt);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(Text(), "z");

    // Without AutoRecord the hotkey opens the options.
    SetAutoRecord(0);
    m_frame->StartRecordingFromHotkey();
    EXPECT_EQ(s_optionsShown, 1);
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, EscStopsOnlyInTheProgramsOwnWindow)
{
    HWND own = Window("own window");
    s_foreground = Window("Other Program");
    SetActiveWindow(own);
    if (GetActiveWindow() != own)
        GTEST_SKIP() << "the test thread has no active window here";
    Start({});
    // The window in front is not this thread's active window, so Escape is an ordinary key and is
    // recorded.
    Key(VK_ESCAPE);
    EXPECT_EQ(g_appState, StateRecording);
    s_foreground = own;
    // The window is the right one this time, but Shift is held: a plain Escape is needed to stop.
    Key(VK_ESCAPE, ModShift);
    EXPECT_EQ(g_appState, StateRecording);
    // The key came inside our own thread's reading of it: the stop and its item sheet wait for
    // the message loop, and a second Escape meanwhile stops nothing twice.
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    EXPECT_EQ(g_appState, StateRecording);
    Pump();
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(Text(), "<esc><wx>(100)<shift><esc>");
}

// Over a window of ours the pause window would wait inside our own reading of the Pause key, where
// Enter never arrives: it opens from the message loop, once however often the key repeats.
TEST_F(RecordingFrame, PauseKeyInOurOwnWindowOpensThePauseWindowFromTheMessageLoop)
{
    s_foreground = Window("own window");
    Start({});
    Key('X');
    Key(VK_PAUSE);
    // A repeat of the held key: a single pause window must come of the two events. The text is
    // matched as a whole below, so a second pause entry would fail the test.
    Key(VK_PAUSE);
    EXPECT_EQ(g_pauseDlg.load(), nullptr);
    EXPECT_EQ(g_waitState, WaitNone);
    // A thread timer calls back from whichever message loop is running, here the one that serves
    // the pause window during Pump. Killing it at once makes it fire a single time, and the Enter
    // message then ends the pause.
    SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        ASSERT_NE(g_pauseDlg.load(), nullptr);
        HWND frame = theApp.GetMainFrame()->m_hWnd;
        SendMessageA(frame, theApp.GetMainFrame()->m_keybEventMsg, VK_RETURN, 0);
    });
    Pump();
    EXPECT_EQ(g_appState, StateRecording);
    EXPECT_EQ(g_waitState, WaitNone);
    EXPECT_TRUE(std::regex_match(Text(), std::regex(R"(x<wx>\(\d+\)<pause>\(\d+, \d+\))"))) << Text();
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, MouseEvents)
{
    HWND target = Window("Drawing Target", 100, 50);
    Start({.mouse = 1, .moves = 1});
    ASSERT_EQ(g_appState, StateRecording);
    EXPECT_EQ(Text(), "<mousemove_absolute>");

    // Clicks made while the Recording window is in front, such as one on Stop, are not part of the
    // macro.
    s_foreground = m_frame->m_recordingDlg->m_hWnd;
    s_cursor = {5, 5};
    Mouse(WM_LBUTTONDOWN);
    Mouse(WM_LBUTTONUP);
    EXPECT_EQ(Text(), "<mousemove_absolute>");

    s_foreground = target;
    s_cursor = {10, 20};
    // A press on a title bar or border is written like one in the client area. No delay stands
    // before it, although the ignored clicks took time, because it is the first event recorded.
    // The place is given in screen coordinates, (10,20), although the target stands at (100,50).
    // The later double click finds the pointer where the move left it and so writes no second mm.
    Mouse(WM_NCLBUTTONDOWN);
    Mouse(WM_LBUTTONUP);   // where it went down: no position
    s_cursor = {30, 40};
    Mouse(WM_MOUSEMOVE);
    Mouse(WM_RBUTTONDBLCLK);
    EXPECT_EQ(m_frame->m_recordingDlg->m_lastTargetWindow, target);

    // A paused span is not counted in the next delay.
    g_recordingPaused = 1;
    // From the double click to Q 5000 + 100 + 100 = 5200 ms pass, but the delay written is 100,
    // counted from the paused move. That move adds no text either.
    s_now += 5000;
    s_cursor = {60, 60};
    Mouse(WM_MOUSEMOVE);
    g_recordingPaused = 0;
    Key('Q');
    EXPECT_EQ(Text(), "<mousemove_absolute><mm>(10,20)<mlbd><wx>(100)<mlbu><wx>(100)<mm>(30,40)<wx>(100)<mrbd>"
                      "<wx>(100)q");
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, WindowModeIsRelativeToTheWindowInFront)
{
    HWND target = Window("Relative Target", 100, 50);
    // The title differs from the window's in case, yet the window is found. The text keeps the
    // title as given in the options.
    Start({.mouse = 1, .activation = ActivationDefaultTitle, .title = "relative target"});
    ASSERT_EQ(g_appState, StateRecording);
    EXPECT_EQ(g_pendingTarget.load(), target);
    s_foreground = target;
    // The window stands at (100,50), so the place written is 130 - 100 = 30 and 90 - 50 = 40.
    s_cursor = {130, 90};
    Mouse(WM_LBUTTONDOWN);
    EXPECT_EQ(Text(), "<actwin>(\"relative target\", 0, 3, \"\")<mousemove_relative_win><mm>(30,40)<mlbd>");
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, CaptureChoiceWritesTheWindowInFrontAndNoMouse)
{
    s_foreground = Window("Capture Target");
    // The mouse is requested here, but the capture choice overrides it, so the button press below
    // leaves no text.
    Start({.mouse = 1, .activation = ActivationCapture});
    ASSERT_EQ(g_appState, StateRecording);
    EXPECT_FALSE(m_frame->m_recordMouse);
    Mouse(WM_LBUTTONDOWN);
    Key('A');
    Key('B');
    EXPECT_EQ(Text(), "<actwin>(\"Capture Target\", 0, 0, \"\")a<wx>(100)b");
    m_frame->StopRecording(0);

    // A window without a title cannot be named in an actwin entry. The recording goes on, with a
    // warning in its text in that entry's place.
    s_foreground = Window("");
    Start({.activation = ActivationCapture});
    Key('A');
    EXPECT_EQ(Text(), "<'>Warning: Failed to capture window title<'>a");
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, PauseKeyWithEnterRecordsThePauseWindowsPlace)
{
    Start({});
    Key('X');
    // The timer has to be set before the Pause key is sent: with no window of ours in front, Key
    // does not return until the pause window closes.
    SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        ASSERT_NE(g_pauseDlg.load(), nullptr);
        HWND frame = theApp.GetMainFrame()->m_hWnd;
        SendMessageA(frame, theApp.GetMainFrame()->m_keybEventMsg, VK_RETURN, 0);
    });
    Key(VK_PAUSE);
    EXPECT_EQ(g_appState, StateRecording);
    EXPECT_EQ(g_waitState, WaitNone);
    std::smatch match;
    std::string text = Text();
    ASSERT_TRUE(std::regex_match(text, match, std::regex(R"(x<wx>\(100\)<pause>\((\d+), (\d+)\))"))) << text;
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_GT(std::stoi(match[1]), desktop.right / 2);
    EXPECT_GT(std::stoi(match[2]), desktop.bottom / 2);
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, PauseKeyCancelledStopsWithoutThePause)
{
    OpenDocument();
    Start({.saveAs = SaveAsNewItem});
    Key('X');
    SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        CPlaybackPausedDlg* marker = g_pauseDlg;
        ASSERT_NE(marker, nullptr);
        SendMessageA(marker->GetDlgItemHandle(IDC_CANCEL_MACRO), BM_CLICK, 0, 0);
    });
    Key(VK_PAUSE);
    EXPECT_EQ(g_appState, StateActive);
    ASSERT_EQ(s_sheets.size(), 1u);
    // Both the pause entry and the delay leading to it are dropped, so the item gets x alone.
    EXPECT_EQ(s_sheets[0].macro, "x");
}

TEST_F(RecordingFrame, StopWhileThePauseWindowWaitsEndsTheRecordingForGood)
{
    OpenDocument();
    Start({.saveAs = SaveAsNewItem});
    Key('X');
    SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        // The recording is stopped from inside the wait that Key(VK_PAUSE) is in. When that wait
        // unwinds it must not store a second time, which the single sheet proves, nor go on
        // recording, which Y proves.
        HWND recording = theApp.GetMainFrame()->m_recordingDlg->m_hWnd;
        SendMessageA(GetDlgItem(recording, IDC_RECORDING_STOP), BM_CLICK, 0, 0);
    });
    Key(VK_PAUSE);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(g_waitState, WaitNone);
    ASSERT_EQ(s_sheets.size(), 1u);
    EXPECT_EQ(s_sheets[0].macro, "x");
    Key('Y');
    EXPECT_EQ(Text(), "x");
}

TEST_F(RecordingFrame, AutoAddRecordsTypedCharactersOnly)
{
    SetAutoExpand(1, TRUE);
    SetCanBePartOfWord(1, TRUE);
    OpenDocument();
    // The last recording chose the capture choice and an existing item: auto-add keeps neither.
    s_foreground = Window("Some Editor");
    Start({.saveAs = SaveAsExistingItem, .activation = ActivationCapture});
    m_frame->StopRecording(0);
    s_sheets.clear();

    for (DWORD stopKey : {kCtrlShiftA, kCtrlAltR}) {
        ASSERT_NE(g_startAutoAddRecording, nullptr);
        g_startAutoAddRecording(*m_frame);
        ASSERT_EQ(g_appState, StateRecording);
        Key('A', ModCtrl | ModShift, true);   // the hotkey's own release
        Key(VK_LSHIFT, 0, true);
        Key(VK_LCONTROL, 0, true);
        Tap('A');
        Tap('B');
        // A key that types no character leaves no trace, and neither do delays or Ctrl and Alt
        // toggles: the result is plain abc.
        Key(VK_F5);
        Tap('C');
        // The state passed is cut down to what the stop key includes. For kCtrlAltR it grows from
        // Ctrl to Ctrl and Alt. For kCtrlShiftA the Alt event carries Ctrl only, and Shift first
        // appears with the A itself.
        Key(VK_LCONTROL, HIWORD(stopKey) & ModCtrl);
        Key(VK_LMENU, HIWORD(stopKey) & (ModCtrl | ModAlt));
        Key(LOWORD(stopKey), HIWORD(stopKey));
        // The test's editor is a window of this thread: the stop comes from the message loop.
        Pump();
        EXPECT_EQ(g_appState, StateActive);
    }
    ASSERT_EQ(s_sheets.size(), 2u);
    for (const SheetCall& sheet : s_sheets)
        EXPECT_EQ(sheet.macro, "abc");
    ASSERT_EQ(ShownItems().size(), 2u);
    EXPECT_EQ(ShownItems()[0]->m_autoExpand, 1);
    EXPECT_EQ(ShownItems()[0]->m_canBePartOfWord, 1);
}

TEST_F(RecordingFrame, NewItemOkAddsItAndCancelStepsTheSequencesBack)
{
    SetUseTextShortcutsSeq(1);
    SetUseKeyShortcutsSeq(1);
    COrbKeysDoc* document = OpenDocument();
    CString textBefore = GetLastTextShortcutSeq();
    CString keyBefore = GetLastKeyShortcutSeq();

    // The new item takes the next shortcuts before its sheet opens, as the text shortcut seen by
    // the sheet shows. A cancel has to hand them back, or the sequences would skip a value for
    // each abandoned recording.
    s_sheetAnswer = IDCANCEL;
    Start({.saveAs = SaveAsNewItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(s_sheets.size(), 1u);
    EXPECT_FALSE(s_sheets[0].textShortcut.empty());
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(GetLastTextShortcutSeq(), textBefore);
    EXPECT_EQ(GetLastKeyShortcutSeq(), keyBefore);

    s_sheetAnswer = IDOK;
    Start({.saveAs = SaveAsNewItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(ShownItems().size(), 1u);
    CItem* item = ShownItems()[0];
    EXPECT_EQ(item->m_macro, "q");
    EXPECT_EQ(item->m_autoExpand, 0);
    EXPECT_NE(item->m_keyShortcut, 0u);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(GetActiveItemListView()->GetSelectedItem(), item);
}

TEST_F(RecordingFrame, NewItemTextFilters)
{
    OpenDocument();
    struct Case {
        Options options;
        bool clickAtEnd;
        const char* macro;
    };
    // With movements on, the button press that ends the text is cut and the place before it stays;
    // with movements off the press is kept. The numpad option turns keypad tags into the
    // characters they type, 7 and +, and leaves the delay between them.
    const Case cases[] = {
        {{.saveAs = SaveAsNewItem, .mouse = 1, .moves = 1}, true, "<mousemove_absolute><mm>(7,8)"},
        {{.saveAs = SaveAsNewItem, .mouse = 1}, true, "<mousemove_absolute><mm>(7,8)<mlbd>"},
        {{.saveAs = SaveAsNewItem, .numpad = 1}, false, "7<wx>(100)+"},
        {{.saveAs = SaveAsNewItem}, false, "<numpad7><wx>(100)<numpad+>"},
    };
    s_foreground = Window("Target");
    for (const Case& c : cases) {
        s_sheets.clear();
        Start(c.options);
        if (c.clickAtEnd) {
            s_cursor = {7, 8};
            Mouse(WM_LBUTTONDOWN);
        } else {
            Key(VK_NUMPAD7);
            Key(VK_ADD);
        }
        m_frame->StopRecording(0);
        ASSERT_EQ(s_sheets.size(), 1u);
        EXPECT_EQ(s_sheets[0].macro, c.macro);
    }
}

TEST_F(RecordingFrame, RecordingsThatCannotBeStoredAreReported)
{
    // No document at all.
    Start({.saveAs = SaveAsNewItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(s_boxes.size(), 1u);
    EXPECT_EQ(s_boxes[0], "No opened document. Select an item first then choose 'Insert Macro' command to insert "
                          "the recorded macro.");

    // A document whose list shows no folder.
    OpenDocument();
    // With no folder shown, the new item has no place to go. The failure is reported and no sheet
    // opens for an item that could not be kept.
    GetActiveItemListView()->m_shownFolder = nullptr;
    Start({.saveAs = SaveAsNewItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(s_boxes.size(), 2u);
    EXPECT_NE(s_boxes[1].find("not stored"), std::string::npos);
    EXPECT_TRUE(s_sheets.empty());

    // The default item while the shared settings file is in force.
    g_sharedOptions = 1;
    Start({.saveAs = SaveAsDefaultItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(s_boxes.size(), 3u);
    EXPECT_NE(s_boxes[2].find("not stored"), std::string::npos);
    EXPECT_TRUE(s_sheets.empty());
}

TEST_F(RecordingFrame, DefaultItemOkSavesAndCancelKeeps)
{
    DefaultItem->m_macro = "old";
    s_sheetAnswer = IDCANCEL;
    Start({.saveAs = SaveAsDefaultItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(s_sheets.size(), 1u);
    // The sheet works on the default item itself with the new macro already in it, so a cancel has
    // to bring the old one back.
    EXPECT_EQ(s_sheets[0].item, DefaultItem);
    EXPECT_EQ(s_sheets[0].macro, "q");
    EXPECT_EQ(DefaultItem->m_macro, "old");

    s_sheetAnswer = IDOK;
    Start({.saveAs = SaveAsDefaultItem});
    Key('W');
    m_frame->StopRecording(0);
    EXPECT_EQ(DefaultItem->m_macro, "w");
    EXPECT_EQ(AppProfile().GetProfileString("Settings_General", "DefItem_Macro", ""), "w");
}

TEST_F(RecordingFrame, ExistingItemThroughThePickerAndTheSheet)
{
    COrbKeysDoc* document = OpenDocument();
    auto* item = new CItem;
    item->m_macro = "before";
    ASSERT_TRUE(GetActiveItemListView()->AddItem(item));
    // Adding the item may mark the document as modified. With the mark cleared, what IsModified
    // reports later comes from the recording.
    document->SetModifiedFlag(FALSE);
    // Statics need no capture in the lambda. They are assigned apart from their declarations, so
    // that a repeated run gets the new pointers and not those of the first.
    static CItem* s_item;
    static COrbKeysDoc* s_document;
    s_item = item;
    s_document = document;
    s_otherModal = [](CDialog& dialog) -> INT_PTR {
        auto* picker = dynamic_cast<CSelectMacroDlg*>(&dialog);
        if (!picker)
            return IDCANCEL;
        picker->m_chosenItem = s_item;
        picker->m_document = s_document;
        return IDOK;
    };

    s_sheetAnswer = IDCANCEL;
    Start({.saveAs = SaveAsExistingItem});
    Key('Q');
    m_frame->StopRecording(0);
    ASSERT_EQ(s_sheets.size(), 1u);
    EXPECT_EQ(s_sheets[0].macro, "q");
    EXPECT_EQ(item->m_macro, "before");
    EXPECT_FALSE(document->IsModified());

    s_sheetAnswer = IDOK;
    Start({.saveAs = SaveAsExistingItem});
    Key('Q');
    m_frame->StopRecording(0);
    EXPECT_EQ(item->m_macro, "q");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(g_appState, StateActive);
}

TEST_F(RecordingFrame, MissingTargetAnsweredNo)
{
    s_boxAnswer = IDNO;
    Start({.activation = ActivationSelectTitle, .title = "Recorder Target Window"});
    EXPECT_EQ(g_appState, StateActive);
    ASSERT_EQ(s_boxes.size(), 1u);
    EXPECT_EQ(s_boxes[0], "The application you selected is not running.You must start the application before "
                          "recording a script.\n Press 'Yes' if you want to start the application");
    // The hook library is not switched on until the target is found, so there is not even a 1
    // followed by a 0.
    EXPECT_TRUE(s_dllRecording.empty());
}

struct StartedProgram {
    std::string application;
    std::string commandLine;
};
std::vector<StartedProgram> s_started;
bool s_startWorks = true;
bool s_startMakesWindow = true;
std::vector<HWND> s_madeWindows;

// Answers Yes to the offer to start the missing program, and replaces the file chooser and process
// creation. s_startWorks decides what createProcess returns, and s_startMakesWindow whether the
// target's window appears.
class RecordingTargetStart : public RecordingFrame {
protected:
    void SetUp() override
    {
        RecordingFrame::SetUp();
        s_started.clear();
        s_startWorks = true;
        s_startMakesWindow = true;
        s_madeWindows.clear();
        s_boxAnswer = IDYES;
        g_recordingPrompts.chooseProgram = [](HWND, CString& path) {
            path = "C:\\Program Files\\Target App\\target.exe";
            return true;
        };
        g_tagSystem.createProcess = [](const char* application, char* commandLine, DWORD, STARTUPINFOA* startup,
                                       PROCESS_INFORMATION*) -> BOOL {
            s_started.push_back({application ? application : "", commandLine ? commandLine : ""});
            EXPECT_EQ(startup->wShowWindow, SW_SHOWNORMAL);
            // The window exists before createProcess returns, so the recorder can find it on its
            // next search without a retry prompt.
            if (s_startWorks && s_startMakesWindow)
                s_madeWindows.push_back(MakeWindow("Recorder Target Window"));
            return s_startWorks;
        };
        // The fake createProcess does not fill in PROCESS_INFORMATION, so closing its handles for
        // real would act on values that name no process.
        g_tagSystem.closeHandle = [](HANDLE) -> BOOL { return TRUE; };
    }

    void TearDown() override
    {
        for (HWND window : s_madeWindows)
            DestroyWindow(window);
        RecordingFrame::TearDown();
    }
};

TEST_F(RecordingTargetStart, TheChosenProgramStartsByItsPath)
{
    Start({.activation = ActivationSelectTitle, .title = "Recorder Target Window"});
    ASSERT_EQ(s_started.size(), 1u);
    EXPECT_EQ(s_started[0].application, "C:\\Program Files\\Target App\\target.exe");
    // The path has blanks in it. Unquoted, the command line would be split at the first of them,
    // after C:\Program.
    EXPECT_EQ(s_started[0].commandLine, "\"C:\\Program Files\\Target App\\target.exe\"");
    ASSERT_EQ(g_appState, StateRecording);
    EXPECT_EQ(g_pendingTarget.load(), s_madeWindows.at(0));
    EXPECT_EQ(Text(), "<actwin>(\"Recorder Target Window\", 0, 3, \"\")");
    m_frame->StopRecording(0);
}

TEST_F(RecordingTargetStart, AFailedStartIsReported)
{
    s_startWorks = false;
    Start({.activation = ActivationSelectTitle, .title = "Recorder Target Window"});
    EXPECT_EQ(g_appState, StateActive);
    ASSERT_EQ(s_boxes.size(), 2u);
    EXPECT_EQ(s_boxes[1], "The application could not be run");

    s_boxes.clear();
    g_recordingPrompts.chooseProgram = [](HWND, CString&) { return false; };
    Start({.activation = ActivationSelectTitle, .title = "Recorder Target Window"});
    EXPECT_EQ(g_appState, StateActive);
    // Leaving the file chooser is the user's own choice, so no failure is reported after the offer
    // to start the program.
    EXPECT_EQ(s_boxes.size(), 1u);
}

TEST_F(RecordingTargetStart, TheRetryPromptWaitsForTheWindow)
{
    s_startMakesWindow = false;
    static std::vector<std::string> s_prompts;
    s_prompts.clear();
    s_otherModal = [](CDialog& dialog) -> INT_PTR {
        auto* prompt = dynamic_cast<CAppNotLoadedDlg*>(&dialog);
        if (!prompt)
            return IDCANCEL;
        s_prompts.push_back(prompt->m_text.GetString());
        // The first Retry finds no window and leads to a second prompt. That one creates the
        // window before it answers, so the search after it succeeds.
        if (s_prompts.size() < 2)
            return IDOK;
        s_madeWindows.push_back(MakeWindow("Recorder Target Window"));
        return IDOK;
    };
    Start({.activation = ActivationSelectTitle, .title = "Recorder Target Window"});
    ASSERT_EQ(s_prompts.size(), 2u);
    EXPECT_EQ(s_prompts[0], "There is no Recorder Target Window application loaded! Retry?");
    EXPECT_EQ(g_appState, StateRecording);
    m_frame->StopRecording(0);

    s_otherModal = [](CDialog&) -> INT_PTR { return IDCANCEL; };
    // If the window stayed, the target would be found at once and the prompt that is cancelled
    // here would not be reached.
    for (HWND window : s_madeWindows)
        DestroyWindow(window);
    s_madeWindows.clear();
    Start({.activation = ActivationSelectTitle, .title = "Recorder Target Window"});
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(s_dllRecording.size() == 2u);
}

TEST_F(RecordingFrame, TheWarningComesBeforeTheFirstRecordingIntoAWindow)
{
    Window("Warned Target");
    AppProfile().WriteProfileString("Dialog", "war", "");
    static int s_warnings;
    s_warnings = 0;
    s_otherModal = [](CDialog& dialog) -> INT_PTR {
        if (dynamic_cast<CRecordWarningDlg*>(&dialog))
            ++s_warnings;
        return IDOK;
    };
    Start({.activation = ActivationDefaultTitle, .title = "Warned Target"});
    EXPECT_EQ(s_warnings, 1);
    m_frame->StopRecording(0);
    AppProfile().WriteProfileString("Dialog", "war", "1");
    Start({.activation = ActivationDefaultTitle, .title = "Warned Target"});
    EXPECT_EQ(s_warnings, 1);
    m_frame->StopRecording(0);
}

TEST_F(RecordingFrame, TheRecordingWindowClearsTheFramesPointerWhenDestroyed)
{
    ASSERT_NE(m_frame->m_recordingDlg, nullptr);
    // The frame holds a plain pointer to this window. If it were not cleared, the start and stop
    // below would work on a dialog whose window is gone.
    m_frame->m_recordingDlg->DestroyWindow();
    EXPECT_EQ(m_frame->m_recordingDlg, nullptr);
    // A recording still runs and stops without its window.
    Start({});
    EXPECT_EQ(g_appState, StateRecording);
    m_frame->StopRecording(0);
    EXPECT_EQ(g_appState, StateActive);
}

// Ticking AutoRecord in the options sheet (Tools - Options) brings up the frame's recording options
// to choose the defaults of automatic recording: its button reads "OK". A recording start after it
// still reads "Record Now".
TEST_F(RecordingFrame, FromTheOptionsSheetTheRecordingOptionsReadOk)
{
    CDialog::SetModalOverride(nullptr);
    std::vector<std::string> captions;
    // The hook holds a reference to captions, so it is removed before the function returns. It is
    // entered again while it runs: the click on AutoRecord opens the options dialog, whose
    // Initialised event lands in the first branch, records the caption and closes the dialog
    // before the click returns.
    SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
        if (event != DialogTestEvent::Initialised)
            return;
        if (auto* options = dynamic_cast<CRecordMacroDlg*>(&window)) {
            captions.push_back(options->GetDlgItemText(IDOK).GetString());
            options->EndDialog(IDCANCEL);
            return;
        }
        HWND sheet = window.m_hWnd;
        PropSheet_SetCurSel(sheet, nullptr, 0);   // General
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        SendMessageA(GetDlgItem(page, IDC_OPTIONS_AUTO_RECORD), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    });
    SendMessageA(m_frameHwnd, WM_COMMAND, ID_TOOLS_OPTIONS, 0);
    SendMessageA(m_frameHwnd, WM_COMMAND, ID_TOOLS_RECORD_MACRO, 0);
    SetDialogTestHook(nullptr);
    EXPECT_EQ(captions, (std::vector<std::string>{"OK", "Record &Now"}));
    EXPECT_EQ(g_appState, StateActive);
}

} // namespace
