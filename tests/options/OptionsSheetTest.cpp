// The options sheet for real under Wine, driven through its windows once it is up (the dialog test
// hook); the result read back from the registry and from what it asked of the main window.
#include "OptionsFixture.h"

#include "dialogs/options/OptionsSheet.h"
#include "dialogs/options/OptionsSoundDlg.h"
#include "engine/MouseGesture.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"
#include "fw/FwPrompt.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "platform/MainFrameLink.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

#include "tests/support/DialogDriving.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <functional>

namespace {

// Texts given to the framework's message box, in the order they came. The tests take its size as
// the number of refusals, so SetUp empties it before each test.
std::vector<std::string> g_messages;
// Answers IDOK at once instead of opening a box, because a modal box would wait for a click that
// no script gives. Only the text is kept; owner, caption and type are ignored.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    return IDOK;
}

struct Sheet : SheetPageScript<Sheet> {
    // Asked afresh on every call and not kept, since the current page's window changes when the
    // sheet turns to another page.
    HWND PageWindow() const { return PropSheet_GetCurrentPageHwnd(sheet); }
    void Show(int index) const { PropSheet_SetCurSel(sheet, nullptr, index); }
    int ShownIndex() const { return PropSheet_HwndToIndex(sheet, PageWindow()); }
    // A sheet that has been ended can still have its window for a moment but no longer has a
    // current page, so both are checked. IsWindow comes first so that no message goes to a
    // destroyed handle.
    bool Open() const { return IsWindow(sheet) && PageWindow() != nullptr; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
};

class OptionsSheetTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        // g_fwMessageBox is global to the test program, so the handler found here is kept and put
        // back in TearDown. Without that, RecordMessage would go on swallowing the messages of
        // later tests.
        m_savedFwMessageBox = g_fwMessageBox;
        g_fwMessageBox = &RecordMessage;
        g_messages.clear();
    }

    void TearDown() override
    {
        // Run removes its hook itself, but a test may set its own. The hooks hold references to
        // locals of the test, so none may outlive it.
        SetDialogTestHook(nullptr);
        g_fwMessageBox = m_savedFwMessageBox;
        OptionsTest::TearDown();
    }

    // Shows the real sheet modally and runs the script from inside its initialisation. DoModal
    // comes back only once the sheet has ended, so whatever the script wrote through its captures
    // can be read after Run returns. The result is the one DoModal gave.
    INT_PTR Run(const std::function<void(const Sheet&)>& script)
    {
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            // The hook is told of other events too; the script may run only once, when the
            // controls exist and are filled.
            if (event != DialogTestEvent::Initialised)
                return;
            Sheet sheet{{dialog.m_hWnd}};
            script(sheet);
            // Without this a script that never ends the sheet would leave DoModal waiting and hang
            // the whole test run.
            if (sheet.Open())
                SendMessageA(dialog.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);   // a script that forgot to end
        });
        COptionsSheet sheet(nullptr, RecordingFrame());
        INT_PTR result = sheet.DoModal();
        SetDialogTestHook(nullptr);
        return result;
    }

    FwMessageBoxFunction m_savedFwMessageBox = nullptr;
};

TEST_F(OptionsSheetTest, OpensOnTheStoredPageAndStoresThePageItClosesOn)
{
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 2);
    int shown = -1;
    Run([&](const Sheet& sheet) {
        shown = sheet.ShownIndex();
        sheet.Show(3);
        // Cancel is used on purpose: the page is remembered however the sheet is closed, unlike
        // the options themselves. Page 2 was stored, the script turned to 3, so 3 must be found
        // afterwards.
        sheet.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(shown, 2);
    // The default -1 turns into the largest unsigned value here, so an entry that was never
    // written cannot pass for a page number.
    EXPECT_EQ(AppProfile().GetProfileInt("Settings", "LastOptionsPage", -1), 3u);

    // 7 is past the last page. The sheet has to fall back to page 0, and closing it there replaces
    // the bad 7 with 0.
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 7);
    Run([&](const Sheet& sheet) {
        shown = sheet.ShownIndex();
        sheet.ClickSheet(IDOK);
    });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(AppProfile().GetProfileInt("Settings", "LastOptionsPage", -1), 0u);
}

TEST_F(OptionsSheetTest, MouseActivationDistanceOutsideItsRangeIsRefused)
{
    SetMADeadZone(100);
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 1);
    std::vector<bool> stayedOpen;
    INT_PTR result = Run([&](const Sheet& sheet) {
        // A second, valid change on the same page. It is checked after the final OK, to show that
        // the two refusals before it did not lose it.
        sheet.Click(IDC_OPTIONS_LOG_MACROS);
        // 501 is one above 500, which is accepted below, and 0 is refused at the lower end. Each
        // try must leave the sheet open on page 1 and give one message, hence two entries and two
        // messages.
        for (const char* refused : {"0", "501"}) {
            sheet.Type(IDC_OPTIONS_DEAD_ZONE, refused);
            sheet.ClickSheet(IDOK);
            stayedOpen.push_back(sheet.Open() && sheet.ShownIndex() == 1);
        }
        sheet.Type(IDC_OPTIONS_DEAD_ZONE, "500");
        sheet.ClickSheet(IDOK);
    });
    EXPECT_EQ(stayedOpen, (std::vector<bool>{true, true}));
    EXPECT_EQ(g_messages.size(), 2u);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetMADeadZone(), 500);
    // The new distance has to reach both the stored option and the global value, not just one of
    // them.
    EXPECT_EQ(g_gestureDeadZone, 500);
    EXPECT_EQ(GetLogMacroExecution(), 1);
    // This global outlives the test, so the 500 must not be left for the tests that follow.
    g_gestureDeadZone = 100;
}

TEST_F(OptionsSheetTest, SettingsPageInterlocksEnablingAndSave)
{
    SetShowSystemTray(0);
    SetLoadLastUJDFile(1);
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 1);
    // Each flag starts as the opposite of what is expected, so the checks also fail if the script
    // never ran.
    bool filesEnabledAtFirst = true, filesEnabledAfter = false, trayFollowed = false, hiddenFollowed = false;
    bool loadLastCleared = false;
    Run([&](const Sheet& sheet) {
        filesEnabledAtFirst = sheet.Enabled(IDC_OPTIONS_STARTUP_FILES);
        sheet.Click(IDC_OPTIONS_OPEN_ON_STARTUP);
        filesEnabledAfter = sheet.Enabled(IDC_OPTIONS_STARTUP_FILES) && sheet.Enabled(IDC_OPTIONS_PICK_MACRO);
        loadLastCleared = !sheet.Checked(IDC_OPTIONS_LOAD_LAST);
        sheet.Click(IDC_OPTIONS_LOAD_HIDDEN);
        trayFollowed = sheet.Checked(IDC_OPTIONS_TRAY_ICON);
        sheet.Click(IDC_OPTIONS_TRAY_ICON);
        hiddenFollowed = !sheet.Checked(IDC_OPTIONS_LOAD_HIDDEN);
        // The boxes go through these states: "load hidden" ticks the tray icon, clearing the tray
        // icon clears "load hidden", and this third click ticks the tray icon alone. So OK stores
        // tray 1 and hidden 0.
        sheet.Click(IDC_OPTIONS_TRAY_ICON);
        sheet.Type(IDC_OPTIONS_STARTUP_FILES, "C:\\start.ujd");
        sheet.ChooseWith(CBN_SELCHANGE, IDC_OPTIONS_EXPAND_AFTER, 2);
        sheet.ClickSheet(IDOK);
    });
    EXPECT_FALSE(filesEnabledAtFirst);
    EXPECT_TRUE(filesEnabledAfter);
    EXPECT_TRUE(loadLastCleared);
    EXPECT_TRUE(trayFollowed);
    EXPECT_TRUE(hiddenFollowed);
    EXPECT_EQ(GetLoadUJDFilesOnStartup(), 1);
    EXPECT_EQ(GetLoadLastUJDFile(), 0);
    EXPECT_EQ(GetShowSystemTray(), 1);
    EXPECT_EQ(GetLoadOrbKeysHidden(), 0);
    EXPECT_EQ(GetOpenUJDFileName(), "C:\\start.ujd");
    EXPECT_EQ(GetExpandAfterPressing(), 2);
    // The whole list is compared, so a request to the main window that is missing, repeated or out
    // of order fails as well.
    EXPECT_EQ(g_frameRecord.calls, (std::vector<std::string>{"tray on", "show"}));
}

TEST_F(OptionsSheetTest, GeneralPageKeepsTheKeyShortcutsAndOpensRecordingOptions)
{
    // The modifiers sit in the high word and the virtual key in the low word. 'K' is 0x4B, so Ctrl
    // + K is 0x2004B; VK_F7 is 0x76, so Alt + Shift + F7 is 0x50076.
    SetKeyActivateOrb((2u << 16) | 'K');       // Ctrl + K
    SetKeyMacroWizard((5u << 16) | VK_F7);      // Alt + Shift + F7
    std::string activateText, autoAddText;
    bool applyEnabled = false;
    // No page number is stored beforehand, so this script relies on the sheet opening on the page
    // that holds the key fields.
    Run([&](const Sheet& sheet) {
        activateText = sheet.Text(IDC_OPTIONS_KEY_ACTIVATE);
        autoAddText = sheet.Text(IDC_OPTIONS_KEY_AUTO_ADD);
        sheet.Click(IDC_OPTIONS_AUTO_RECORD);   // checked: the recording options open
        sheet.Click(IDC_OPTIONS_AUTO_RECORD);   // cleared: nothing opens
        sheet.Click(IDC_OPTIONS_AUTO_EXPAND);
        // The system's Apply button (not in our resources).
        applyEnabled = IsWindowEnabled(GetDlgItem(sheet.sheet, 0x3021)) != FALSE;
        sheet.ClickSheet(0x3021);
        sheet.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(activateText, "Ctrl + K");
    EXPECT_EQ(autoAddText, "None");
    EXPECT_TRUE(applyEnabled);
    EXPECT_EQ(g_frameRecord.calls, (std::vector<std::string>{"recording options"}));
    // Applied before Cancel: stored.
    EXPECT_EQ(GetAutoExpand(TRUE), 1);
    // The keys were shown but never edited. Apply must write them back whole, modifiers included,
    // and the unset key shown as "None" must remain 0.
    EXPECT_EQ(GetKeyActivateOrb(), (2u << 16) | 'K');
    EXPECT_EQ(GetKeyMacroWizard(), (5u << 16) | VK_F7);
    EXPECT_EQ(GetKeyAutoAdd(), 0u);
}

TEST_F(OptionsSheetTest, AdvancedPageEnablesItsGroupsAndResetsTheSequence)
{
    SetUseTextShortcutsSeq(0);
    SetUseKeyShortcutsSeq(1);
    // With "q" leading and "e" as the last one given out, the next shortcut is "qf". After a reset
    // the count starts over, so the preview reads "qa".
    SetLeadingTextShortcut("q");
    SetLastTextShortcutSeq("e");
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 3);
    bool textGroupAtFirst = true, keyGroupAtFirst = false, textGroupAfter = false;
    std::string previewBefore, previewAfter;
    Run([&](const Sheet& sheet) {
        // The disabled group is tested with "or" and the enabled one with "and", so a single
        // control in the wrong state is enough to fail either check.
        textGroupAtFirst = sheet.Enabled(IDC_OPTIONS_LEADING_TEXT) || sheet.Enabled(IDC_OPTIONS_TEXT_RESET);
        keyGroupAtFirst = sheet.Enabled(IDC_OPTIONS_LEADING_KEY) && sheet.Enabled(IDC_OPTIONS_KEY_RESET);
        sheet.Click(IDC_OPTIONS_TEXT_SEQ);
        textGroupAfter = sheet.Enabled(IDC_OPTIONS_LEADING_TEXT) && sheet.Enabled(IDC_OPTIONS_NUM_IN_SEQ);
        previewBefore = sheet.Text(IDC_OPTIONS_NEXT_TEXT);
        sheet.Click(IDC_OPTIONS_TEXT_RESET);
        previewAfter = sheet.Text(IDC_OPTIONS_NEXT_TEXT);
        sheet.Type(IDC_OPTIONS_OPEN_TIMEOUT, "soon");
        // The refusal must leave the sheet open, or the next line would have no field to type
        // into. It accounts for the one message expected below.
        sheet.ClickSheet(IDOK);   // refused: not a number
        sheet.Type(IDC_OPTIONS_OPEN_TIMEOUT, "2500");
        sheet.ClickSheet(IDOK);
    });
    EXPECT_FALSE(textGroupAtFirst);
    EXPECT_TRUE(keyGroupAtFirst);
    EXPECT_TRUE(textGroupAfter);
    EXPECT_EQ(previewBefore, "qf");
    EXPECT_EQ(previewAfter, "qa");
    EXPECT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(GetUseTextShortcutsSeq(), 1);
    EXPECT_EQ(GetWaitAppOpenTimeout(), 2500);
    EXPECT_EQ(GetLastTextShortcutSeq(), "");
}

TEST_F(OptionsSheetTest, PlaySoundIsClearedUnlessTheSoundDialogEndsWithOk)
{
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 1);
    // Static because the lambda below has no captures and can reach only variables of static
    // duration. The script changes it between the two clicks.
    static bool s_answer = false;
    g_optionsPrompts.soundFileDialog = [](HWND) { return s_answer; };
    std::vector<bool> checked;
    Run([&](const Sheet& sheet) {
        s_answer = false;
        sheet.Click(IDC_OPTIONS_PLAY_SOUND);
        checked.push_back(sheet.Checked(IDC_OPTIONS_PLAY_SOUND));
        s_answer = true;
        // The first click ticked the box and the failed dialog cleared it again, so this click
        // ticks it anew. This time the dialog reports success and the tick stays.
        sheet.Click(IDC_OPTIONS_PLAY_SOUND);
        checked.push_back(sheet.Checked(IDC_OPTIONS_PLAY_SOUND));
        sheet.ClickSheet(IDOK);
    });
    EXPECT_EQ(checked, (std::vector<bool>{false, true}));
    EXPECT_EQ(GetPlaySound(), 1);
}

TEST_F(OptionsSheetTest, SoundDialogPlaysTheTypedFileAndStoresItEvenInSharedMode)
{
    static std::vector<std::pair<std::string, DWORD>> s_played;
    s_played.clear();
    g_system.playSound = [](const char* sound, DWORD flags) -> BOOL {
        s_played.emplace_back(sound, flags);
        return TRUE;
    };
    static CString s_startFolder;
    g_optionsPrompts.chooseSoundFile = [](HWND, const CString& start, CString& path) {
        s_startFolder = start;
        path = "C:\\chosen.wav";
        return true;
    };
    SetPlaySoundFileName("C:\\old.wav");
    std::string shown;
    // Run is of no use here because it opens the options sheet; this test shows the sound dialog
    // alone and so has to set and remove the hook itself.
    SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
        if (event != DialogTestEvent::Initialised)
            return;
        HWND window = dialog.m_hWnd;
        char text[MAX_PATH] = {};
        GetDlgItemTextA(window, IDC_SOUND_FILE, text, sizeof text);
        shown = text;
        SetDlgItemTextA(window, IDC_SOUND_FILE, "C:\\typed.wav");
        // Sent clicks finish before the next line runs. So Play sees "typed.wav", Browse then puts
        // "chosen.wav" in the field, and OK stores that last name.
        SendMessageA(GetDlgItem(window, IDC_SOUND_PLAY), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(window, IDC_SOUND_BROWSE), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    });
    COptionsSoundDlg dialog;
    g_sharedOptions = 1;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    SetDialogTestHook(nullptr);
    g_sharedOptions = 0;
    EXPECT_EQ(shown, "C:\\old.wav");
    ASSERT_EQ(s_played.size(), 1u);
    EXPECT_EQ(s_played[0].first, "C:\\typed.wav");
    EXPECT_EQ(s_played[0].second, static_cast<DWORD>(SND_FILENAME | SND_ASYNC));
    EXPECT_EQ(s_startFolder, SoundFolder());
    // "\Media" is six characters long, the backslash included.
    EXPECT_TRUE(s_startFolder.Right(6) == "\\Media");
    EXPECT_EQ(GetPlaySoundFileName(), "C:\\chosen.wav");
}

} // namespace

namespace {

TEST_F(OptionsSheetTest, PickedDocumentsAndItemFillTheStartupFields)
{
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 1);
    // Stored as on so that the file and macro buttons are enabled when the page opens; a disabled
    // button would ignore the clicks below.
    SetLoadUJDFilesOnStartup(1);
    static CString s_startFolder;
    g_optionsPrompts.chooseDocuments = [](HWND, const CString& start, CString& folder, std::vector<CString>& paths) {
        s_startFolder = start;
        folder = "C:\\Docs";
        paths = {"C:\\Docs\\a.ujd", "C:\\Docs\\b.ujd"};
        return true;
    };
    g_optionsPrompts.selectItem = [](HWND, CString& textShortcut) {
        textShortcut = "sig";
        return true;
    };
    CString savedLast = g_lastDirectory;
    // A document's path rather than a folder: the picker must be started in "C:\Last", the part
    // before the file name. Afterwards the folder it reported takes this place.
    g_lastDirectory = "C:\\Last\\doc.ujd";
    Run([&](const Sheet& sheet) {
        sheet.Click(IDC_OPTIONS_BROWSE_FILES);
        sheet.Click(IDC_OPTIONS_PICK_MACRO);
        sheet.ClickSheet(IDOK);
    });
    EXPECT_EQ(s_startFolder, "C:\\Last");
    EXPECT_EQ(g_lastDirectory, "C:\\Docs");
    // Several documents are kept in one string, in the order picked, with "|" between them.
    EXPECT_EQ(GetOpenUJDFileName(), "C:\\Docs\\a.ujd|C:\\Docs\\b.ujd");
    EXPECT_EQ(GetOpenItem(), "sig");
    g_lastDirectory = savedLast;
}

class DefaultMacroTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        DefaultItem = new CItem;
        DefaultItem->m_macro = "old macro";
        // Only a non-null marker made from the address of an int. It must never be followed as a
        // folder; the test just looks whether the pointer has been set to null.
        DefaultItem->m_folder = reinterpret_cast<CFolder*>(&m_someFolder);
    }

    void TearDown() override
    {
        // The override is removed and the global item set to null after its deletion, so that
        // later tests find neither a canned answer nor a dangling pointer.
        CPropertySheet::SetModalOverride(nullptr);
        delete DefaultItem;
        DefaultItem = nullptr;
        OptionsTest::TearDown();
    }

    // The item sheet answered with `result` after the macro was changed in the item.
    static void AnswerItemSheet(INT_PTR result)
    {
        static INT_PTR s_result;
        s_result = result;
        CPropertySheet::SetModalOverride([](CPropertySheet&) {
            // The macro is changed in the item whatever the answer, even for Cancel. Whether it is
            // stored can therefore depend on the sheet's result alone.
            DefaultItem->m_macro = "new macro";
            return s_result;
        });
    }

    int m_someFolder = 0;
};

TEST_F(DefaultMacroTest, DefaultMacroIsStoredOnlyAfterOkAndOutsideSharedMode)
{
    AnswerItemSheet(IDCANCEL);
    g_optionsPrompts.editDefaultItem(nullptr);
    EXPECT_EQ(DefaultItem->m_folder, nullptr);
    EXPECT_EQ(AppProfile().GetProfileString("Settings_General", "DefItem_Macro", "none"), "none");

    g_sharedOptions = 1;
    AnswerItemSheet(IDOK);
    g_optionsPrompts.editDefaultItem(nullptr);
    // Nothing at all may have been written up to here, neither by the cancelled sheet nor by OK in
    // shared mode.
    EXPECT_TRUE(Snapshot().empty());

    g_sharedOptions = 0;
    // The override set before still answers IDOK, so the only difference from the previous call is
    // that shared mode is off.
    g_optionsPrompts.editDefaultItem(nullptr);
    EXPECT_EQ(AppProfile().GetProfileString("Settings_General", "DefItem_Macro", "none"), "new macro");
}

// A lone modifier as the leading keystrokes shows as its text.
TEST_F(OptionsSheetTest, AdvancedPageShowsALoneModifierAsTheLeadingKeystrokes)
{
    SetUseKeyShortcutsSeq(1);
    // Ctrl is both the modifier and the key. The text must end after "Ctrl + " and not name the
    // key a second time.
    SetLeadingKeyShortcut(MakeHotkey(HotkeyCtrl, VK_CONTROL));
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 3);
    std::string leadingKey;
    Run([&](const Sheet& sheet) {
        leadingKey = sheet.Text(IDC_OPTIONS_LEADING_KEY);
        sheet.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(leadingKey, "Ctrl + ");
}

} // namespace

namespace {

bool ChooseTeamDocument(HWND, CString& path)
{
    path = "\\\\server\\share\\team.ujd";
    return true;
}

} // namespace

// The Network page as the sheet shows it: the path and its "..." follow "Allow shared macros", a
// change makes Apply available, Apply stores both values, and what is changed after it is lost
// with Cancel; in shared-options mode OK stores nothing.
TEST_F(OptionsSheetTest, NetworkPageStoresTheSharedDocumentOnApply)
{
    constexpr int kApply = 0x3021;   // the system sheet's Apply button
    SetAllowSharedItems(0);
    SetSharedFilesPath("C:\\old.ujd");
    AppProfile().WriteProfileInt("Settings", "LastOptionsPage", 2);
    g_optionsPrompts.chooseSharedDocument = &ChooseTeamDocument;
    std::vector<bool> pathEnabled, applyEnabled;
    std::string shownPath, chosenPath;
    Run([&](const Sheet& sheet) {
        shownPath = sheet.Text(IDC_OPTIONS_SHARED_PATH);
        pathEnabled.push_back(sheet.Enabled(IDC_OPTIONS_SHARED_PATH) && sheet.Enabled(IDC_OPTIONS_BROWSE_SHARED));
        applyEnabled.push_back(IsWindowEnabled(GetDlgItem(sheet.sheet, kApply)) != FALSE);
        sheet.Click(IDC_OPTIONS_ALLOW_SHARED);
        pathEnabled.push_back(sheet.Enabled(IDC_OPTIONS_SHARED_PATH) && sheet.Enabled(IDC_OPTIONS_BROWSE_SHARED));
        applyEnabled.push_back(IsWindowEnabled(GetDlgItem(sheet.sheet, kApply)) != FALSE);
        sheet.Click(IDC_OPTIONS_BROWSE_SHARED);
        chosenPath = sheet.Text(IDC_OPTIONS_SHARED_PATH);
        sheet.ClickSheet(kApply);
        applyEnabled.push_back(IsWindowEnabled(GetDlgItem(sheet.sheet, kApply)) != FALSE);
        // Both values are changed again after Apply. Since Cancel follows, the getters below must
        // still give 1 and the team document, not 0 and "lost.ujd".
        sheet.Click(IDC_OPTIONS_ALLOW_SHARED);
        sheet.Type(IDC_OPTIONS_SHARED_PATH, "C:\\lost.ujd");
        sheet.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(shownPath, "C:\\old.ujd");
    EXPECT_EQ(pathEnabled, (std::vector<bool>{false, true}));
    // Apply is unavailable on opening, available after the first change, and unavailable again
    // once the changes are stored.
    EXPECT_EQ(applyEnabled, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(chosenPath, "\\\\server\\share\\team.ujd");
    EXPECT_EQ(GetAllowSharedItems(), 1);
    EXPECT_STREQ(GetSharedFilesPath(), "\\\\server\\share\\team.ujd");

    g_sharedOptions = 1;
    auto before = Snapshot();
    INT_PTR result = Run([&](const Sheet& sheet) {
        sheet.Click(IDC_OPTIONS_ALLOW_SHARED);
        sheet.Type(IDC_OPTIONS_SHARED_PATH, "C:\\not stored.ujd");
        sheet.ClickSheet(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The page number may be written on closing in this mode too, so it is taken out of both
    // snapshots and only the other values are compared.
    before.erase("Settings\\LastOptionsPage");
    auto after = Snapshot();
    after.erase("Settings\\LastOptionsPage");
    EXPECT_EQ(after, before);
}
