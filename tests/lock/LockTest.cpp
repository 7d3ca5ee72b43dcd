// Lock mode: the stored state and password, the two layouts, the lockout loop, the start-up's
// handling and the refusal of everything the locked layout does not carry.
#include "LockFixture.h"

#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "model/Scramble.h"
#include "platform/HelpSeam.h"
#include "ui/DocumentTemplate.h"
#include "dialogs/recording/RecordingDlg.h"
#include "ui/FrameMatcherHost.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Compared as a whole string, so a new wording of the program's message has to be copied here.
const char kLockedText[] = "ORB Keys is currently locked. To unlock ORB Keys goto File - Lock Mode...";

class LockTest : public LockFixture {
protected:
    // Searches the prompts recorded since the last clear; a test of a single command has to clear
    // g_recordedPrompts first.
    bool LockedMessageShown() const
    {
        std::vector<std::string> shown = Prompts();
        return std::find(shown.begin(), shown.end(), kLockedText) != shown.end();
    }
};

// Stores each value and reads it through ReadLockState. The scrambled text must be "Locked" in
// exactly that case; a missing value, the plain word or garbage reads as unlocked.
TEST_F(LockTest, OnlyTheScrambledLockedMarkerLocks)
{
    struct Case {
        const char* stored;   // null: no value
        BOOL locked;
    };
    // These named strings own the buffers the table's const char* members point to. A temporary
    // from ScrambleText would be destroyed before the loop reads it.
    const CString locked = ScrambleText("Locked");
    const CString lowerCase = ScrambleText("locked");
    const CString unlocked = ScrambleText("Unlocked");
    const Case cases[] = {
        {nullptr, FALSE}, {locked, TRUE}, {lowerCase, FALSE}, {unlocked, FALSE}, {"Locked", FALSE}, {"#%&garbage", FALSE},
    };
    for (const Case& c : cases) {
        // The result is ignored because the value may not exist. For the null case, which runs
        // first, this removes what an earlier test may have left.
        RegDeleteKeyValueA(HKEY_CURRENT_USER, "Software\\OrbKeysFrameTests\\UJ_3.1_r111\\ORB Keys 3\\Settings", "Locked");
        if (c.stored)
            AppProfile().WriteProfileString("Settings", "Locked", c.stored);
        EXPECT_EQ(COrbKeysApp::ReadLockState(), c.locked) << (c.stored ? c.stored : "(none)");
    }
}

// SetLocked has to change the toolbar, the menu and the stored marker together. The test locks and
// unlocks again, so a layout that is not fully restored shows up against the list taken at the
// start.
TEST_F(LockTest, LockingSwitchesTheToolbarAndMenuAndStoresTheMarker)
{
    const std::vector<UINT> unlocked = CommandsOf(CMainFrame::UnlockedToolbarButtons());
    ASSERT_EQ(ToolbarCommands(), unlocked);
    theApp.SetLocked(TRUE);
    EXPECT_TRUE(theApp.IsLocked());
    EXPECT_EQ(ToolbarCommands(), (std::vector<UINT>{ID_RUN_MACRO, 0, ID_EDIT_SEARCH, 0, ID_HELP_CONTENTS}));
    EXPECT_EQ(m_frame->GetMenu(), m_frame->m_lockedMenu);
    // Checked twice: unscrambled here for the exact text, then through ReadLockState, which
    // decides what the next start sees.
    EXPECT_EQ(UnscrambleText(AppProfile().GetProfileString("Settings", "Locked", "")), "Locked");
    EXPECT_TRUE(COrbKeysApp::ReadLockState());

    theApp.SetLocked(FALSE);
    EXPECT_EQ(ToolbarCommands(), unlocked) << "an unlock leaves the toolbar as it started";
    EXPECT_EQ(m_frame->GetMenu(), m_frame->m_normalMenu);
    // Unlocking stores a scrambled "Unlocked" instead of removing the value.
    EXPECT_EQ(UnscrambleText(AppProfile().GetProfileString("Settings", "Locked", "")), "Unlocked");
    EXPECT_FALSE(COrbKeysApp::ReadLockState());
}

// Applies both layouts directly through SetLockLayout and compares the image list with the
// buttons. Going from one to the other on the same toolbar also shows that pictures of the first
// layout do not stay behind in the second.
TEST_F(LockTest, EachLayoutShowsOnePictureOfItsOwnBitmapPerCommand)
{
    struct Case {
        BOOL locked;
        int commands;
        SIZE picture;
        SIZE button;   // 0 by 0: the control's own size around the picture
    };
    const Case cases[] = {{FALSE, 17, {16, 15}, {28, 26}}, {TRUE, 3, {23, 22}, {0, 0}}};
    for (const Case& c : cases) {
        m_frame->SetLockLayout(c.locked);
        auto images = reinterpret_cast<HIMAGELIST>(m_frame->m_wndToolBar.SendMessage(TB_GETIMAGELIST));
        ASSERT_NE(images, nullptr) << c.locked;
        int cx = 0, cy = 0;
        ImageList_GetIconSize(images, &cx, &cy);
        EXPECT_EQ(std::make_pair(cx, cy), std::make_pair(int(c.picture.cx), int(c.picture.cy))) << c.locked;
        EXPECT_EQ(ImageList_GetImageCount(images), c.commands) << "one picture per command, locked " << c.locked;
        // The width comes back in the low word and the height in the high word.
        LRESULT size = m_frame->m_wndToolBar.SendMessage(TB_GETBUTTONSIZE);
        if (c.button.cx)
            EXPECT_EQ(std::make_pair(int(LOWORD(size)), int(HIWORD(size))), std::make_pair(int(c.button.cx), int(c.button.cy)));
        // At least six pixels beyond the picture are required each way: the locked 23 by 22
        // picture needs a button of 29 by 28 or more, and the unlocked 28 by 26 button clears its
        // minimum of 22 by 21.
        EXPECT_GE(LOWORD(size), c.picture.cx + 6) << "the picture fits its button, locked " << c.locked;
        EXPECT_GE(HIWORD(size), c.picture.cy + 6) << "the picture fits its button, locked " << c.locked;

        std::vector<int> pictures;
        int count = static_cast<int>(m_frame->m_wndToolBar.SendMessage(TB_BUTTONCOUNT));
        for (int i = 0; i < count; ++i) {
            TBBUTTON button = {};
            m_frame->m_wndToolBar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
            // A separator is left out because its iBitmap holds a width, not a picture index.
            if (!(button.fsStyle & BTNS_SEP)) {
                pictures.push_back(button.iBitmap);
                EXPECT_FALSE(button.fsStyle & BTNS_SHOWTEXT) << "command " << button.idCommand << " shows a label";
            }
        }
        // For the locked layout this is 0, 1, 2, so a picture that is repeated, skipped or out of
        // order fails the comparison.
        std::vector<int> expected(static_cast<size_t>(c.commands));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(pictures, expected) << "each command its own picture, in order, locked " << c.locked;
    }
}

// With nothing stored the password reads as empty. The stored value is compared with a second
// scrambling of the same text, so ScrambleText has to give the same result for the same input.
TEST_F(LockTest, ThePasswordIsStoredScrambled)
{
    EXPECT_EQ(COrbKeysApp::GetLockoutPassword(), "");
    COrbKeysApp::SetLockoutPassword("open sesame");
    CString stored = AppProfile().GetProfileString("Settings", "Lockout", "");
    EXPECT_NE(stored, "open sesame");
    EXPECT_EQ(stored, ScrambleText("open sesame"));
    EXPECT_EQ(COrbKeysApp::GetLockoutPassword(), "open sesame");
}

// Runs the lock command through three dialogs. The first allows Cancel and does the locking; after
// that the window is hidden and the dialog returns without Cancel until the program is unlocked.
TEST_F(LockTest, LockModeHidesTheWindowUntilTheUnlockSucceeds)
{
    SetHideMainScreenWhenLockoutIsOn(1);
    m_frame->ShowWindow(SW_SHOW);
    // Static because the capture-free lambda cannot reach locals. A static outlives the test,
    // hence the clear before use.
    static std::vector<bool> visibleAtDialog;
    visibleAtDialog.clear();
    static HWND frame;
    frame = m_frameHwnd;
    g_lockoutAnswer = [](BOOL) -> INT_PTR {
        // Sampled before the answer changes the lock state, so each entry shows the window as it
        // was when that dialog opened.
        visibleAtDialog.push_back(IsWindowVisible(frame) != FALSE);
        if (g_lockoutCalls.size() == 1)
            theApp.SetLocked(TRUE);   // the right password: locked now
        if (g_lockoutCalls.size() == 3)
            theApp.SetLocked(FALSE);  // the unlock
        return IDOK;
    };
    // SendMessage returns after the handler is done, so the whole run of dialogs is over when the
    // checks begin.
    m_frame->SendMessage(WM_COMMAND, ID_FILE_LOCK_MODE);
    EXPECT_EQ(g_lockoutCalls, (std::vector<BOOL>{TRUE, FALSE, FALSE}));
    EXPECT_EQ(visibleAtDialog, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_FALSE(theApp.IsLocked());

    // Cancel in the first dialog changes nothing.
    g_lockoutCalls.clear();
    g_lockoutAnswer = [](BOOL) -> INT_PTR { return IDCANCEL; };
    m_frame->SendMessage(WM_COMMAND, ID_FILE_LOCK_MODE);
    EXPECT_EQ(g_lockoutCalls.size(), 1u);
    EXPECT_TRUE(m_frame->IsWindowVisible());
}

// Writes the marker to the profile and loads it, as a start does, instead of calling SetLocked.
// RunStartupUnlock must then keep the window hidden and repeat the dialog, without Cancel, until
// the lock is gone.
TEST_F(LockTest, AStartLockedBehindTheDialogShowsTheWindowOnlyAfterTheUnlock)
{
    SetHideMainScreenWhenLockoutIsOn(1);
    AppProfile().WriteProfileString("Settings", "Locked", ScrambleText("Locked"));
    theApp.LoadLockState();
    ASSERT_TRUE(theApp.HidesWhileLocked());
    static HWND frame;
    frame = m_frameHwnd;
    g_lockoutAnswer = [](BOOL) -> INT_PTR {
        EXPECT_FALSE(IsWindowVisible(frame));
        // The first IDOK leaves the program locked, so the dialog has to come a second time.
        if (g_lockoutCalls.size() == 2)
            theApp.SetLocked(FALSE);
        return IDOK;
    };
    theApp.RunStartupUnlock();
    EXPECT_EQ(g_lockoutCalls, (std::vector<BOOL>{FALSE, FALSE}));
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_FALSE(theApp.HidesWhileLocked());

    // Locked without the setting: no dialog at start, and the layout follows the stored state.
    SetHideMainScreenWhenLockoutIsOn(0);
    // The unlock above has overwritten the stored marker, so it is written again before loading.
    AppProfile().WriteProfileString("Settings", "Locked", ScrambleText("Locked"));
    theApp.LoadLockState();
    g_lockoutCalls.clear();
    theApp.RunStartupUnlock();
    EXPECT_TRUE(g_lockoutCalls.empty());
    m_frame->SetLockLayout(theApp.IsLocked());
    EXPECT_EQ(ToolbarCommands(), CommandsOf(CMainFrame::LockedToolbarButtons()));
}

std::vector<std::string> g_helpCalls;

// Reads the accelerators from the program's own resource, so a new one is tested without being
// listed here. It must be refused, or be added to stillWorking.
TEST_F(LockTest, WhileLockedEveryAcceleratorOutsideTheLockedLayoutIsRefused)
{
    // LockFixture does not install the help seam, so the test keeps a copy and puts it back at the
    // end.
    HelpSeam savedHelp = g_help;
    g_helpCalls.clear();
    g_help.htmlHelp = [](HWND, const char*, UINT command, DWORD_PTR) -> HWND {
        g_helpCalls.push_back(std::to_string(command));
        return nullptr;
    };
    theApp.SetLocked(TRUE);
    HACCEL table = LoadAcceleratorsA(ResourceInstance(), MAKEINTRESOURCEA(IDR_MAINWND));
    ASSERT_NE(table, nullptr);
    // With a null buffer the call returns the number of entries, which sizes the vector for the
    // second call.
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableA(table, nullptr, 0)));
    CopyAcceleratorTableA(table, entries.data(), static_cast<int>(entries.size()));
    const std::set<UINT> stillWorking = {ID_HELP, ID_CONTEXT_HELP, ID_EDIT_SEARCH, ID_NEXT_PANE, ID_PREV_PANE};
    int refused = 0;
    for (const ACCEL& entry : entries) {
        g_recordedPrompts.clear();
        // A high word of 1 marks the command as coming from an accelerator.
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(entry.cmd, 1));
        bool shouldRun = stillWorking.count(entry.cmd) != 0;
        if (shouldRun) {
            EXPECT_FALSE(LockedMessageShown()) << entry.cmd;
            continue;
        }
        ++refused;
        // Compares the whole list, so a command that shows the lock message and then prompts for
        // something else fails as well.
        EXPECT_EQ(Prompts(), std::vector<std::string>{kLockedText}) << entry.cmd;
    }
    // Without this the loop would also pass on a table with nothing to refuse.
    EXPECT_GT(refused, 10);
    EXPECT_FALSE(g_helpCalls.empty()) << "F1 still opens the help";
    EXPECT_TRUE(theApp.IsLocked());

    theApp.SetLocked(FALSE);
    g_recordedPrompts.clear();
    // The counterpart with the lock off: the command must get through without the lock message,
    // and the fixture's default answer cancels its dialog.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_LOCK_MODE, 1));
    EXPECT_FALSE(LockedMessageShown());
    g_help = savedHelp;
}

// Each program hotkey of the locked program: Find and Hide/Restore still work, every other one is
// refused with the lock message and changes nothing (no recording starts, no item is added).
TEST_F(LockTest, WhileLockedOnlyTheFindAndHideHotkeysWork)
{
    // Static, so repeating the test in one process does not register another template with theApp.
    static CDocTemplate* docTemplate = nullptr;
    if (!docTemplate) {
        docTemplate = CreateOrbKeysDocTemplate();
        theApp.AddDocTemplate(docTemplate);
    }
    CDocument* doc = docTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    static int searches = 0;
    static int wizards = 0;
    searches = wizards = 0;
    auto savedSearch = g_searchDialog;
    auto savedWizard = g_macroWizard;
    g_searchDialog = [](COrbKeysDoc&) { ++searches; };
    g_macroWizard = [] { ++wizards; };
    m_frame->ShowWindow(SW_SHOW);
    theApp.SetLocked(TRUE);
    // Hotkeys go through this host and not through WM_COMMAND, so their refusal is tested apart
    // from that of the accelerators.
    FrameMatcherHost host(*m_frame);
    struct Case {
        const char* name;
        ProgramHotkey hotkey;
        bool refused;
    } cases[] = {
        {"find", ProgramHotkey::FindDialog, false},
        {"hide/restore", ProgramHotkey::HideRestore, false},
        {"activate", ProgramHotkey::ActivateOrb, true},
        {"macro wizard", ProgramHotkey::MacroWizard, true},
        {"start/stop recording", ProgramHotkey::StartStopMacro, true},
        {"auto-add recording", ProgramHotkey::AutoAdd, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_recordedPrompts.clear();
        // Taken anew for each case, because the checks compare with the state just before the
        // hotkey.
        const int activated = m_frame->m_activated;
        const BOOL visible = m_frame->IsWindowVisible();
        const int searchesBefore = searches;
        host.RunProgramHotkey(c.hotkey);
        EXPECT_EQ(Prompts(), c.refused ? std::vector<std::string>{kLockedText} : std::vector<std::string>{});
        EXPECT_EQ(g_appState, StateActive) << "no recording";
        EXPECT_EQ(m_frame->m_activated, activated);
        EXPECT_EQ(wizards, 0);
        if (c.hotkey == ProgramHotkey::FindDialog) {
            EXPECT_EQ(searches, searchesBefore + 1);
        }
        if (c.hotkey == ProgramHotkey::HideRestore) {
            EXPECT_NE(m_frame->IsWindowVisible(), visible);
            // The hotkey has hidden the window; showing it again gives the next case the same
            // start.
            m_frame->ShowWindow(SW_SHOW);
        }
        // The dialog may not have been created, which counts as not visible.
        EXPECT_FALSE(m_frame->m_recordingDlg && m_frame->m_recordingDlg->IsWindowVisible());
    }
    theApp.SetLocked(FALSE);
    g_searchDialog = savedSearch;
    g_macroWizard = savedWizard;
    // A document marked as modified may ask to be saved on closing, so the flag is cleared first.
    doc->SetModifiedFlag(FALSE);
    docTemplate->CloseAllDocuments(TRUE);
}

// Activating an MDI child can exchange the frame's menu for the one that belongs to the document.
// Two documents are opened so that the switch really takes place while locked.
TEST_F(LockTest, ActivatingAnotherDocumentWindowKeepsTheLockedMenu)
{
    static CDocTemplate* docTemplate = nullptr;
    if (!docTemplate) {
        docTemplate = CreateOrbKeysDocTemplate();
        theApp.AddDocTemplate(docTemplate);
    }
    CDocument* first = docTemplate->OpenDocumentFile(nullptr);
    CDocument* second = docTemplate->OpenDocumentFile(nullptr);
    ASSERT_TRUE(first && second);
    theApp.SetLocked(TRUE);
    EXPECT_EQ(m_frame->GetMenu(), m_frame->m_lockedMenu);
    m_frame->MDINext();
    // Lets messages queued by the switch run before the menu is looked at.
    Pump();
    EXPECT_EQ(m_frame->GetMenu(), m_frame->m_lockedMenu);
    theApp.SetLocked(FALSE);
    // Not compared with m_normalMenu: with documents open, the test leaves it to the frame which
    // unlocked menu it shows.
    EXPECT_NE(m_frame->GetMenu(), m_frame->m_lockedMenu);
    for (CDocument* doc : {first, second})
        doc->SetModifiedFlag(FALSE);
    docTemplate->CloseAllDocuments(TRUE);
}

// The fixture starts with the flag at 0, so it is set by hand here. Entering StateActive must
// clear it, or a pause would outlast the playback it belonged to.
TEST_F(LockTest, IdleStateClearsThePauseFlag)
{
    g_pauseFlag = 1;
    m_frame->SetAppState(StateActive);
    EXPECT_EQ(g_pauseFlag, 0);
}

} // namespace
