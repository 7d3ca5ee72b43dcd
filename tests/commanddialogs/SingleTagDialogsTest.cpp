#include "CommandDialogsFixture.h"

#include "dialogs/commands/ActivateWindowDlg.h"
#include "dialogs/commands/EmailDlg.h"
#include "dialogs/commands/ExecuteAppDlg.h"
#include "dialogs/commands/InsertSpacesDlg.h"
#include "dialogs/commands/MessageBoxDlg.h"
#include "dialogs/commands/PauseDlg.h"
#include "dialogs/commands/RunMacroDlg.h"
#include "dialogs/commands/SoundFileDlg.h"
#include "dialogs/commands/WaitDlg.h"
#include "dialogs/commands/WebPageDlg.h"
#include "dialogs/syntax/CommandDialogs.h"
#include "model/Item.h"
#include "res/resource.h"

#include <mmsystem.h>

#include <functional>

namespace {

// Points at an item local to the running test, so each test that installs PickTheItem has to set
// it first.
CItem* g_pickedItem = nullptr;
CItem* PickTheItem(CWnd*) { return g_pickedItem; }
CItem* PickNothing(CWnd*) { return nullptr; }

// What the last browse was opened with, and its answer.
struct BrowseAnswer {
    std::string defaultExtension, filter, startFolder;
    const char* path = nullptr;   // null: cancelled
} g_browse;

// Copies the request into strings of its own, so it can be checked after the dialog has gone. A
// null extension is recorded as "". On a cancel the caller's path is not touched.
bool AnswerBrowse(CWnd*, const CommandFileBrowse& browse, CString& path)
{
    g_browse.defaultExtension = browse.defaultExtension ? browse.defaultExtension : "";
    g_browse.filter = browse.filter;
    g_browse.startFolder = browse.startFolder;
    if (!g_browse.path)
        return false;
    path = g_browse.path;
    return true;
}

// File name and flags of each play request, in order.
std::vector<std::pair<std::string, DWORD>> g_played;

}  // namespace

TEST_F(CommandDialogsTest, ActivateWindowRunsAMacroOnlyWhileItsBoxIsChecked)
{
    CItem launcher;
    // Only the text shortcut is set, so the "np" found in the macro edit must come from it and not
    // from the name.
    launcher.m_textShortcut = "np";
    g_pickedItem = &launcher;
    g_commandDialogPickers.selectItem = &PickTheItem;

    CActivateWindowDlg dialog;
    // All start false and are expected true, so a scenario that never ran cannot pass.
    bool disabledAtStart = false, enabledWhenChecked = false, disabledAgain = false;
    std::string picked;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        disabledAtStart = !Enabled(window, IDC_CMD_MACRO) && !Enabled(window, IDC_CMD_BROWSE);
        EXPECT_EQ(2, Count(window, IDC_CMD_MATCH_MODE));
        EXPECT_EQ("Exact", Entry(window, IDC_CMD_MATCH_MODE, 1));
        Type(window, IDC_CMD_WINDOW_TITLE, "Say \"hi\"");
        Choose(window, IDC_CMD_MATCH_MODE, 1);
        Choose(window, IDC_CMD_WINDOW_STATE, 3);
        Click(window, IDC_CMD_RUN_IF_MISSING);
        enabledWhenChecked = Enabled(window, IDC_CMD_MACRO) && Enabled(window, IDC_CMD_BROWSE);
        Click(window, IDC_CMD_BROWSE);
        picked = Text(window, IDC_CMD_MACRO);
        // Cleared again: the shortcut typed stays in its edit but leaves the tag.
        Click(window, IDC_CMD_RUN_IF_MISSING);
        disabledAgain = !Enabled(window, IDC_CMD_MACRO) && !Enabled(window, IDC_CMD_BROWSE);
        Click(window, IDOK);
    });
    EXPECT_TRUE(disabledAtStart);
    EXPECT_TRUE(enabledWhenChecked);
    EXPECT_EQ("np", picked);
    EXPECT_TRUE(disabledAgain);
    EXPECT_EQ(IDOK, result);
    // The last argument is empty although the edit still held "np", because the box was cleared
    // before OK. Match mode 1 and window state 3 are the list positions chosen, and the quotes in
    // the title go in unescaped.
    EXPECT_STREQ("<actwin>(\"Say \"hi\"\", 1, 3, \"\")", dialog.m_result);
}

TEST_F(CommandDialogsTest, ActivateWindowShowsAPresetAndKeepsItOnACancelledPick)
{
    g_commandDialogPickers.selectItem = &PickNothing;
    CActivateWindowDlg dialog;
    dialog.m_windowTitle = "Calc";
    // With the box preset, the macro edit has to be enabled from the start, without a click.
    dialog.m_runIfMissing = 1;
    dialog.m_macroTextShortcut = "calc";
    dialog.m_windowState = 2;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        EXPECT_TRUE(Enabled(window, IDC_CMD_MACRO));
        EXPECT_EQ("Maximized", Entry(window, IDC_CMD_WINDOW_STATE, Selection(window, IDC_CMD_WINDOW_STATE)));
        Click(window, IDC_CMD_BROWSE);
        Click(window, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    // The pick returned null, so "calc" stays both in the edit and in the tag.
    EXPECT_STREQ("<actwin>(\"Calc\", 0, 2, \"calc\")", dialog.m_result);
}

TEST_F(CommandDialogsTest, PauseWithoutPresetStartsOnTheCorner)
{
    CPauseDlg dialog;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        EXPECT_TRUE(Checked(window, IDC_CMD_CORNER));
        EXPECT_EQ("0", Text(window, IDC_CMD_X));
        EXPECT_EQ("0", Text(window, IDC_CMD_Y));
        EXPECT_FALSE(Enabled(window, IDC_CMD_X));
        EXPECT_FALSE(Enabled(window, IDC_CMD_Y));
        Click(window, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    // The corner is written as -1, -1, although the disabled edits show 0 and 0.
    EXPECT_STREQ("<pause>(-1, -1)", dialog.m_result);
}

TEST_F(CommandDialogsTest, PauseAtAPointChecksItsRange)
{
    CPauseDlg dialog;
    // A preset point clears the corner box and enables the edits.
    dialog.m_x = 5;
    dialog.m_y = 7;
    bool openAfterBadValue = false;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        EXPECT_FALSE(Checked(window, IDC_CMD_CORNER));
        EXPECT_TRUE(Enabled(window, IDC_CMD_X));
        // One above the upper limit of 10000.
        Type(window, IDC_CMD_X, "10001");
        Click(window, IDOK);
        openAfterBadValue = Open(window);
        Type(window, IDC_CMD_X, "300");
        Click(window, IDOK);
    });
    EXPECT_TRUE(openAfterBadValue);
    ASSERT_EQ(1u, g_commandMessages.size());
    EXPECT_EQ("Please enter an integer between 0 and 10000.", g_commandMessages[0]);
    EXPECT_EQ(IDOK, result);
    // Only x was retyped; the 7 comes from the preset and survives the refused OK.
    EXPECT_STREQ("<pause>(300, 7)", dialog.m_result);
}

TEST_F(CommandDialogsTest, InsertSpacesTypingReplacesTheCharacterAndBadEntriesKeepItOpen)
{
    CInsertSpacesDlg dialog;
    std::vector<bool> open;
    std::string afterTyping;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        // A person types over the preset space: the edit keeps its one character selected.
        HWND edit = GetDlgItem(window, IDC_CMD_SPACE_CHARACTER);
        // Sent as real key presses, because setting the text would bypass the selection. 'a'
        // replaces the selected space and 'b' then replaces 'a', so "b" is left and not "ab".
        SendMessageA(edit, WM_CHAR, 'a', 0);
        SendMessageA(edit, WM_CHAR, 'b', 0);
        afterTyping = Text(window, IDC_CMD_SPACE_CHARACTER);

        Type(window, IDC_CMD_SPACE_CHARACTER, "");
        Click(window, IDOK);   // no character: no word, stays
        open.push_back(Open(window));
        Type(window, IDC_CMD_SPACE_CHARACTER, "-");
        // 301 is just above the range and 0, tried next, just below it, so both ends of 1 to 300
        // are covered.
        Type(window, IDC_CMD_SPACE_COUNT, "301");
        Click(window, IDOK);
        open.push_back(Open(window));
        Type(window, IDC_CMD_SPACE_COUNT, "0");
        Click(window, IDOK);
        open.push_back(Open(window));
        Type(window, IDC_CMD_SPACE_COUNT, "12");
        Click(window, IDOK);
    });
    EXPECT_EQ("b", afterTyping);
    EXPECT_EQ((std::vector<bool>{true, true, true}), open);
    // Three refusals but two messages: the missing character is refused silently.
    EXPECT_EQ((std::vector<std::string>{"Please enter an integer between 1 and 300.",
                                        "Please enter an integer between 1 and 300."}),
              g_commandMessages);
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ("<insch>(\"-\",12)", dialog.m_result);
}

TEST_F(CommandDialogsTest, WaitShowsItsDefaultOrThePresetTime)
{
    // 0 means no preset here: the field is left alone and the dialog shows its own 250.
    for (int preset : {0, 1000}) {
        CWaitDlg dialog;
        if (preset)
            dialog.m_time = preset;
        std::string shown;
        RunDialogScenario(dialog, [&](HWND window) {
            shown = Text(window, IDC_CMD_WAIT_TIME);
            Click(window, IDOK);
        });
        EXPECT_EQ(preset ? "1000" : "250", shown);
        EXPECT_STREQ(preset ? "<wx>(1000)" : "<wx>(250)", dialog.m_result);
    }

    CWaitDlg dialog;
    bool open = false;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        Type(window, IDC_CMD_WAIT_TIME, "soon");
        Click(window, IDOK);
        open = Open(window);
        Click(window, IDCANCEL);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ((std::vector<std::string>{"Please enter an integer."}), g_commandMessages);
    EXPECT_EQ(IDCANCEL, result);
    // The refused OK and the cancel both leave the result empty, so no half-made tag is left
    // behind.
    EXPECT_STREQ("", dialog.m_result);
}

TEST_F(CommandDialogsTest, SoundFileBrowsesTheMediaFolderAndPlaysOnce)
{
    g_commandDialogPickers.browseFile = &AnswerBrowse;
    g_browse = {};
    g_browse.path = "C:\\Media\\ding.wav";
    // Filled by an earlier run otherwise, which would spoil the count of one below.
    g_played.clear();
    g_system.playSound = [](const char* sound, DWORD flags) {
        g_played.emplace_back(sound, flags);
        return TRUE;
    };
    CSoundFileDlg dialog;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        EXPECT_EQ("1", Text(window, IDC_CMD_SOUND_COUNT));
        // Typed before the browse, to show that picking a file does not put the count back to 1.
        Type(window, IDC_CMD_SOUND_COUNT, "3");
        Click(window, IDC_CMD_BROWSE);
        EXPECT_EQ("C:\\Media\\ding.wav", Text(window, IDC_CMD_SOUND_FILE));
        EXPECT_EQ("3", Text(window, IDC_CMD_SOUND_COUNT));
        Click(window, IDC_CMD_PLAY);
        Click(window, IDOK);
    });
    EXPECT_EQ("wav", g_browse.defaultExtension);
    EXPECT_EQ("Sound Files(*.wav)|*.wav", g_browse.filter);
    EXPECT_EQ(std::string(WindowsMediaFolder()), g_browse.startFolder);
    // One play although the count is 3: the count goes into the tag and does not repeat the
    // preview.
    ASSERT_EQ(1u, g_played.size());
    EXPECT_EQ("C:\\Media\\ding.wav", g_played[0].first);
    // SND_ASYNC lets the call return at once, so the dialog is not held up while the sound plays.
    EXPECT_EQ(static_cast<DWORD>(SND_FILENAME | SND_ASYNC), g_played[0].second);
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ("<beep>(\"C:\\Media\\ding.wav\", 3)", dialog.m_result);
}

TEST_F(CommandDialogsTest, BrowseAndPickCancelledChangeNothing)
{
    g_commandDialogPickers.browseFile = &AnswerBrowse;
    g_commandDialogPickers.selectItem = &PickNothing;
    // Leaves the path null, which AnswerBrowse takes as a cancel.
    g_browse = {};
    CExecuteAppDlg app;
    app.m_application = "C:\\old.exe";
    RunDialogScenario(app, [&](HWND window) {
        Click(window, IDC_CMD_BROWSE);
        EXPECT_EQ("C:\\old.exe", Text(window, IDC_CMD_APPLICATION));
        Click(window, IDOK);
    });
    EXPECT_EQ("", g_browse.defaultExtension);
    EXPECT_EQ("All Files(*.*)|*.*", g_browse.filter);
    EXPECT_EQ("", g_browse.startFolder);
    // Only the application was preset; the other arguments, "C:\" among them, are what the dialog
    // writes when left alone.
    EXPECT_STREQ("<open>(\"C:\\old.exe\", \"\", \"C:\\\", 0, 0)", app.m_result);

    CRunMacroDlg run;
    run.m_name = "kept";
    RunDialogScenario(run, [&](HWND window) {
        Click(window, IDC_CMD_BROWSE);
        Click(window, IDOK);
    });
    EXPECT_STREQ("<run>(\"kept\")", run.m_result);
}

TEST_F(CommandDialogsTest, RunMacroPicksTheItemsName)
{
    CItem item;
    // Name and shortcut differ on purpose: this dialog writes the name, where the window
    // activation dialog takes the shortcut.
    item.m_name = "Signature";
    item.m_textShortcut = "sig";
    g_pickedItem = &item;
    g_commandDialogPickers.selectItem = &PickTheItem;
    CRunMacroDlg dialog;
    RunDialogScenario(dialog, [&](HWND window) {
        Click(window, IDC_CMD_BROWSE);
        Click(window, IDOK);
    });
    EXPECT_STREQ("<run>(\"Signature\")", dialog.m_result);
}

TEST_F(CommandDialogsTest, WindowStateComboListsTheFourStates)
{
    CEmailDlg email;
    std::vector<std::string> entries;
    RunDialogScenario(email, [&](HWND window) {
        for (int i = 0; i < Count(window, IDC_CMD_WINDOW_STATE); ++i)
            entries.push_back(Entry(window, IDC_CMD_WINDOW_STATE, i));
        EXPECT_EQ(0, Selection(window, IDC_CMD_WINDOW_STATE));
        Type(window, IDC_CMD_EMAIL_ADDRESS, "me@example.org");
        // Position 1 in the list is "Minimized", and the same number ends the tag.
        Choose(window, IDC_CMD_WINDOW_STATE, 1);
        Click(window, IDOK);
    });
    EXPECT_EQ((std::vector<std::string>{"Normal", "Minimized", "Maximized", "As it is ..."}), entries);
    EXPECT_STREQ("<email>(\"me@example.org\",1)", email.m_result);

    CWebPageDlg web;
    RunDialogScenario(web, [&](HWND window) {
        EXPECT_EQ("http://", Text(window, IDC_CMD_WEB_ADDRESS));
        Click(window, IDOK);
    });
    EXPECT_STREQ("<www>(\"http://\", 0)", web.m_result);
}

TEST_F(CommandDialogsTest, MessageBoxLimitsTheMessage)
{
    CMessageBoxDlg dialog;
    std::string shownMessage;
    size_t limit = 0;
    RunDialogScenario(dialog, [&](HWND window) {
        shownMessage = Text(window, IDC_CMD_MESSAGE);
        // Asks the edit itself for its limit, so this checks what the control enforces while
        // typing.
        limit = static_cast<size_t>(SendDlgItemMessageA(window, IDC_CMD_MESSAGE, EM_GETLIMITTEXT, 0, 0));
        // A control inside the dialog, separate from IDOK, which is what accepts it.
        Click(window, IDC_CMD_OK_BUTTON);
        Click(window, IDOK);
    });
    EXPECT_EQ("Message", shownMessage);
    EXPECT_EQ(1024u, limit);
    EXPECT_STREQ("<msg>(100, 100, \"Message\",\"Title\", 0)", dialog.m_result);
}

namespace {

// Runs a request of the catalogue ("?mouse:0") as its menu entry does; `scenario` drives the
// dialog it opens.
RequestOutcome RunRequest(const char* text, const std::function<void(HWND window)>& scenario, CString& result)
{
    // The dialog is created inside RunCommandRequest, so the test never holds it and reaches its
    // window through the hook. Other events are ignored, so the scenario starts once the controls
    // are there.
    SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
        if (event == DialogTestEvent::Initialised)
            scenario(window.GetSafeHwnd());
    });
    CommandRequest request;
    // A failed parse is reported with the request text but does not stop the run.
    EXPECT_TRUE(ParseCommandRequest(text, request)) << text;
    RequestOutcome outcome = RunCommandRequest(nullptr, request, result);
    // The hook refers to this call's scenario, so it must not stay set after the return.
    SetDialogTestHook(nullptr);
    return outcome;
}

}  // namespace

TEST_F(CommandDialogsTest, ExternalMacroBrowsesForATextFileAndWritesItsPathAndClipboardChoice)
{
    g_commandDialogPickers.browseFile = &AnswerBrowse;
    g_browse = {};
    g_browse.path = "C:\\Macros\\greeting \"long\".txt";
    std::string caption, shownAfterBrowse;
    // Starts true, so the expected false can only have been read from the box.
    bool checkedAtStart = true;
    CString result;
    RequestOutcome outcome = RunRequest("?extmacro:0", [&](HWND window) {
        char text[64] = {};
        GetWindowTextA(window, text, sizeof(text));
        caption = text;
        checkedAtStart = Checked(window, IDC_CMD_THROUGH_CLIPBOARD);
        // Text for the browse to replace; the picked path must win over it.
        Type(window, IDC_CMD_MACRO_PATH, "typed first");
        Click(window, IDC_CMD_THROUGH_CLIPBOARD);
        Click(window, IDC_CMD_BROWSE);
        shownAfterBrowse = Text(window, IDC_CMD_MACRO_PATH);
        Click(window, IDOK);
    }, result);
    EXPECT_EQ("External macro", caption);
    EXPECT_FALSE(checkedAtStart);
    EXPECT_EQ("txt", g_browse.defaultExtension);
    EXPECT_EQ("Text Files(*.txt)|*.txt", g_browse.filter);
    EXPECT_EQ("C:\\Macros\\greeting \"long\".txt", shownAfterBrowse);
    EXPECT_EQ(RequestOutcome::Insert, outcome);
    // The quotes of the path go in unescaped, as the tag has always been written.
    EXPECT_STREQ("<extmacro>(\"C:\\Macros\\greeting \"long\".txt\", 1)", result);

    // A cancelled browse keeps what was typed.
    g_browse.path = nullptr;
    // A new dialog opens for this run. Its box is not clicked, so the tag ends in 0, where the run
    // before gave 1.
    outcome = RunRequest("?extmacro:0", [&](HWND window) {
        Type(window, IDC_CMD_MACRO_PATH, "D:\\kept.txt");
        Click(window, IDC_CMD_BROWSE);
        Click(window, IDOK);
    }, result);
    EXPECT_EQ(RequestOutcome::Insert, outcome);
    EXPECT_STREQ("<extmacro>(\"D:\\kept.txt\", 0)", result);
}

TEST_F(CommandDialogsTest, MouseMoveTakesOnlyNumbersAndWritesThePoint)
{
    std::vector<std::string> shownAtStart;
    bool openAfterBadValue = false;
    CString result;
    RequestOutcome outcome = RunRequest("?mouse:0", [&](HWND window) {
        shownAtStart = {Text(window, IDC_CMD_X), Text(window, IDC_CMD_Y)};
        // Digits followed by letters must be refused as a whole and not read as 12.
        Type(window, IDC_CMD_X, "12px");
        Click(window, IDOK);
        openAfterBadValue = Open(window);
        // Negative values are accepted here, unlike in the pause dialog, whose range starts at 0.
        Type(window, IDC_CMD_X, "-20");
        Type(window, IDC_CMD_Y, "300");
        Click(window, IDOK);
    }, result);
    EXPECT_EQ((std::vector<std::string>{"0", "0"}), shownAtStart);
    EXPECT_TRUE(openAfterBadValue);
    EXPECT_EQ((std::vector<std::string>{"Please enter an integer."}), g_commandMessages);
    EXPECT_EQ(RequestOutcome::Insert, outcome);
    EXPECT_STREQ("<mm>(-20,300)", result);

    // Only the outcome is checked, as the result string still comes from the accepted run before.
    outcome = RunRequest("?mouse:0", [&](HWND window) { Click(window, IDCANCEL); }, result);
    EXPECT_EQ(RequestOutcome::Cancelled, outcome);
}
