// The options pages' rules without their windows: what each page stores and when, the check boxes
// that follow one another, what a save changes at once, the previews and the resets.
#include "OptionsFixture.h"

#include "dialogs/options/OptionsAdvanceRules.h"
#include "dialogs/options/OptionsGeneralRules.h"
#include "dialogs/options/OptionsNetworkRules.h"
#include "dialogs/options/OptionsSettingsRules.h"
#include "dialogs/options/OptionsSheet.h"
#include "engine/MouseGesture.h"
#include "model/PathHelpers.h"
#include "res/resource.h"

namespace {

// One click on the settings page, with the four check boxes before and after the rule has run.
struct InterlockCase {
    const char* what;
    int clicked;
    SettingsChecks before;   // the clicked box already in its new state
    SettingsChecks after;
};

// Two rules are at work. Hidden needs the tray icon, so checking hidden turns the tray on and
// clearing the tray turns hidden off. Load last and open on startup exclude each other, and the
// box just checked wins: {0, 0, 1, 1} becomes {0, 0, 0, 1} or {0, 0, 1, 0} depending on the click.
TEST(OptionsSettingsRules, CheckBoxesFollowTheOneClicked)
{
    // {tray, hidden, load last, open on startup}
    const InterlockCase cases[] = {
        {"hidden turns the tray icon on", IDC_OPTIONS_LOAD_HIDDEN, {0, 1, 0, 0}, {1, 1, 0, 0}},
        {"hidden cleared leaves the tray", IDC_OPTIONS_LOAD_HIDDEN, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"tray off turns hidden off", IDC_OPTIONS_TRAY_ICON, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {"tray on leaves hidden", IDC_OPTIONS_TRAY_ICON, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"open on startup clears load last", IDC_OPTIONS_OPEN_ON_STARTUP, {0, 0, 1, 1}, {0, 0, 0, 1}},
        {"load last clears open on startup", IDC_OPTIONS_LOAD_LAST, {0, 0, 1, 1}, {0, 0, 1, 0}},
        {"load last cleared leaves open on startup", IDC_OPTIONS_LOAD_LAST, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {"another box changes nothing", IDC_OPTIONS_LOG_MACROS, {0, 1, 1, 1}, {0, 1, 1, 1}},
    };
    for (const InterlockCase& c : cases) {
        // A copy, because ApplySettingsInterlock changes the checks in place.
        SettingsChecks checks = c.before;
        ApplySettingsInterlock(c.clicked, checks);
        EXPECT_EQ(checks.showSystemTray, c.after.showSystemTray) << c.what;
        EXPECT_EQ(checks.loadOrbKeysHidden, c.after.loadOrbKeysHidden) << c.what;
        EXPECT_EQ(checks.loadLastUJDFile, c.after.loadLastUJDFile) << c.what;
        EXPECT_EQ(checks.loadUJDFilesOnStartup, c.after.loadUJDFilesOnStartup) << c.what;
    }
}

// The first argument is the option to hide during a lockout, the second whether the lock is on; it
// takes both to hide the window.
TEST(OptionsSettingsRules, MainWindowIsHiddenOnlyWhenLockedAndLockoutHidesIt)
{
    EXPECT_FALSE(MainWindowShownAfterSave(1, true));
    EXPECT_TRUE(MainWindowShownAfterSave(1, false));
    EXPECT_TRUE(MainWindowShownAfterSave(0, true));
    EXPECT_TRUE(MainWindowShownAfterSave(0, false));
}

// The input has the form a file dialog returns: strings that each end in a zero, with one more
// zero after the last. A single string is a full path; with several, the first is the folder and
// the others are names in it.
TEST(OptionsSettingsRules, MultipleSelectionGivesFullPathsJoinedWithBars)
{
    CString folder;
    std::vector<CString> paths;
    // The literal's own closing zero supplies the second zero that ends the list.
    ASSERT_TRUE(SplitMultiSelection("C:\\Docs\\one.ujd\0", folder, paths));
    EXPECT_EQ(JoinDocumentPaths(paths), "C:\\Docs\\one.ujd");
    EXPECT_EQ(folder, "C:\\Docs");

    ASSERT_TRUE(SplitMultiSelection("C:\\My Docs\0a.ujd\0b c.ujd\0", folder, paths));
    EXPECT_EQ(JoinDocumentPaths(paths), "C:\\My Docs\\a.ujd|C:\\My Docs\\b c.ujd");
    EXPECT_EQ(folder, "C:\\My Docs");

    // A drive's root already ends in its backslash.
    ASSERT_TRUE(SplitMultiSelection("C:\\\0a.ujd\0b.ujd\0", folder, paths));
    EXPECT_EQ(JoinDocumentPaths(paths), "C:\\a.ujd|C:\\b.ujd");

    // An empty selection returns false and also clears the paths left from the call before.
    EXPECT_FALSE(SplitMultiSelection("\0", folder, paths));
    EXPECT_TRUE(paths.empty());
}

// The help topic is 86 plus the page index, so page 3 gives 89. Indexes 4 and -1 lie outside the
// four pages and fall back to page 0 with topic 86.
TEST(OptionsSheetRules, StartPageAndHelpTopicFollowThePageIndex)
{
    const struct {
        int index;
        int startPage;
        DWORD help;
    } cases[] = {{0, 0, 86}, {1, 1, 87}, {2, 2, 88}, {3, 3, 89}, {4, 0, 86}, {-1, 0, 86}};
    for (const auto& c : cases) {
        EXPECT_EQ(OptionsStartPage(c.index), c.startPage) << c.index;
        EXPECT_EQ(OptionsHelpContext(c.index), c.help) << c.index;
    }
}

// Saves each page and reads it back, and checks that the dead zone and the main window change
// without a restart.
TEST_F(OptionsTest, PagesStoreTheirValuesAndTheSettingsTakeEffectAtOnce)
{
    GeneralOptions general;
    general.autoExpand = 1;
    general.passTextThroughClipboard = 1;
    // The high word holds the modifiers and the low word the key, so this is 0x2004B: 2 for Ctrl,
    // 0x4B for K.
    general.keyActivateOrb = (2u << 16) | 'K';   // Ctrl + K
    general.keyStartStopMacro = (5u << 16) | 'R';
    SaveGeneralOptions(general);
    GeneralOptions readGeneral = LoadGeneralOptions();
    EXPECT_EQ(readGeneral.autoExpand, 1);
    // Not set above, so it shows that a value left at its default is stored as 0.
    EXPECT_EQ(readGeneral.canBePartOfWord, 0);
    EXPECT_EQ(readGeneral.passTextThroughClipboard, 1);
    EXPECT_EQ(readGeneral.keyActivateOrb, (2u << 16) | 'K');
    EXPECT_EQ(readGeneral.keyStartStopMacro, (5u << 16) | 'R');

    SettingsOptions settings = LoadSettingsOptions();
    settings.deadZone = 37;
    settings.showSystemTray = 1;
    settings.hideMainScreenWhenLockoutIsOn = 1;
    settings.openUJDFileName = "C:\\a.ujd|C:\\b.ujd";
    // Together with the hide option set above, this makes the save hide the window.
    g_frameRecord.locked = true;
    // Differs from the 37 being saved, so the check below proves that the save updated the running
    // value too.
    g_gestureDeadZone = 100;
    SaveSettingsOptions(settings, RecordingFrame());
    EXPECT_EQ(GetMADeadZone(), 37);
    EXPECT_EQ(g_gestureDeadZone, 37);
    EXPECT_EQ(GetOpenUJDFileName(), "C:\\a.ujd|C:\\b.ujd");
    // The order counts as well: the tray icon appears before the window is hidden.
    EXPECT_EQ(g_frameRecord.calls, (std::vector<std::string>{"tray on", "hide"}));

    SaveNetworkOptions({1, "\\\\server\\share\\team.ujd"});
    EXPECT_EQ(GetAllowSharedItems(), 1);
    EXPECT_EQ(GetSharedFilesPath(), "\\\\server\\share\\team.ujd");

    AdvanceOptions advance;
    advance.useKeyShortcutsSeq = 1;
    advance.leadingKeyShortcut = 6u << 16;   // Ctrl + Alt
    advance.waitAppOpenTimeout = 1234;
    SaveAdvanceOptions(advance);
    EXPECT_EQ(LoadAdvanceOptions().leadingKeyShortcut, 6u << 16);
    EXPECT_EQ(GetWaitAppOpenTimeout(), 1234);
    // The fixture does not reset this global, so the test puts it back for those that follow.
    g_gestureDeadZone = 100;
}

// Stores a few values, turns the shared mode on, saves all four pages with changed values and
// expects the registry to be untouched. The resets are the exception and still write.
TEST_F(OptionsTest, SharedOptionsModeStoresNothingButResetsAndTheSoundFile)
{
    SetMADeadZone(100);
    SetLastTextShortcutSeq("d");
    SetLastKeyShortcutSeq("D");
    // Taken after the three setters, so the comparison has real values to protect, not just an
    // empty profile.
    auto before = Snapshot();
    g_sharedOptions = 1;

    GeneralOptions general;
    general.autoExpand = 1;
    general.keyFindDialog = 'F';
    SaveGeneralOptions(general);
    SettingsOptions settings;
    settings.deadZone = 42;
    settings.showSystemTray = 1;
    SaveSettingsOptions(settings, RecordingFrame());
    SaveNetworkOptions({1, "x.ujd"});
    AdvanceOptions advance;
    advance.waitAppOpenTimeout = 9;
    SaveAdvanceOptions(advance);
    EXPECT_EQ(Snapshot(), before);
    // The tray icon was requested, yet the main window is not asked for anything in this mode.
    EXPECT_TRUE(g_frameRecord.calls.empty());
    EXPECT_FALSE(DefaultItemIsSaved(true));

    // Run while the mode is still on; the empty sequences and the -1 read afterwards show that the
    // resets were stored.
    ResetTextSequence();
    ResetKeySequence();
    g_sharedOptions = 0;
    EXPECT_EQ(GetLastTextShortcutSeq(), "");
    EXPECT_EQ(GetLastNumInTextSeq(), -1);
    EXPECT_EQ(GetLastKeyShortcutSeq(), "");
    // With true the answer depends on the mode, false above and true here; with false it is false
    // even in normal mode.
    EXPECT_TRUE(DefaultItemIsSaved(true));
    EXPECT_FALSE(DefaultItemIsSaved(false));
}

// The previews work out the next shortcut without storing it, which the three checks after them
// confirm.
TEST_F(OptionsTest, PreviewsShowTheNextShortcutsAndLeaveTheSequencesWhereTheyWere)
{
    SetUseNumInTextSeq(1);
    SetLeadingTextShortcut("x");
    SetLastTextShortcutSeq("c");
    SetLastNumInTextSeq(3);
    SetLeadingKeyShortcut(2u << 16);   // Ctrl
    SetLastKeyShortcutSeq("C");

    // The leading "x", the letter "c" kept as it is, and the number 3 raised to 4.
    EXPECT_EQ(PreviewNextTextShortcut(), "xc4");
    // Key sequences have no number, so the letter itself moves on from C to D.
    EXPECT_EQ(PreviewNextKeyShortcut(), "Ctrl + D");
    EXPECT_EQ(GetLastTextShortcutSeq(), "c");
    EXPECT_EQ(GetLastNumInTextSeq(), 3);
    EXPECT_EQ(GetLastKeyShortcutSeq(), "C");

    // After a reset the previews show where the sequences start.
    ResetTextSequence();
    ResetKeySequence();
    // The reset leaves an empty letter and the number -1, so the first shortcut takes "a" and 0.
    EXPECT_EQ(PreviewNextTextShortcut(), "xa0");
    EXPECT_EQ(PreviewNextKeyShortcut(), "Ctrl + A");
}

// Works on the real registry under HKEY_LOCAL_MACHINE, outside the fixture's private key, so the
// process needs the right to write there.
TEST_F(OptionsTest, StartWithWindowsSetsAndDeletesTheQuotedProgramPath)
{
    const CString runKey = CString(kRunKeyParent) + "\\Run";
    // Returns whether a string value exists and puts its text into value. The zeroed buffer makes
    // that text empty when the read fails.
    auto read = [&](CString& value) {
        char data[MAX_PATH * 2] = {};
        DWORD size = sizeof data;
        LONG status = RegGetValueA(HKEY_LOCAL_MACHINE, runKey, kRunValueName, RRF_RT_REG_SZ, nullptr, data, &size);
        value = data;
        return status == ERROR_SUCCESS;
    };
    CString value;
    UpdateRunAtStartup(1, "C:\\Program Files\\ORB Keys\\orbkeys.exe");
    ASSERT_TRUE(read(value));
    // The quotes are part of the stored value; without them a path with blanks could be split when
    // Windows runs it.
    EXPECT_EQ(value, "\"C:\\Program Files\\ORB Keys\\orbkeys.exe\"");

    // Turning the option off deletes the value by its name, so the path passed along does not
    // matter.
    UpdateRunAtStartup(0, "ignored");
    EXPECT_FALSE(read(value));
    UpdateRunAtStartup(0, "ignored");   // nothing to delete: no harm
    EXPECT_FALSE(read(value));
}

} // namespace
