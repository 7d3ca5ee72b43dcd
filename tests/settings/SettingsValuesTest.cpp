/*
 * Tests the typed getters and setters of the settings, mostly through tables of small lambdas that
 * one loop runs. The first table holds what each getter returns with an empty registry and with an
 * untouched shared cache. The second pairs each setter with its getter and with the raw registry
 * value it must leave behind. The remaining tests cover the section selector and the split in
 * shared mode, where getters answer from the cache while setters go on writing the registry. Both
 * modes hang on the global g_sharedOptions, which the fixture sets back to 0 around each test.
 */
#include "SettingsFixture.h"

#include <functional>

namespace {

// Turns a number into text so that numbers and strings fit in the same table column. The wide
// parameter holds signed and unsigned 32-bit results alike: -1 reads "-1" and 0x20011 reads
// "131089".
CString Num(long long value)
{
    CString text;
    text.Format("%lld", value);
    return text;
}

// One getter with its expected result in either mode. A getter with a section selector has two
// rows, one for TRUE and one for FALSE.
struct DefaultCase {
    // Only a label for failure messages. It is not used to look anything up, so it may carry a
    // remark such as the section name.
    const char* value;
    // A function and not a stored result, because the table is built before SetUp has pointed the
    // profile at the test key. The value has to be read while the test runs.
    std::function<CString()> get;
    const char* registryDefault;
    const char* sharedDefault;   // a settings file without the line
};

// Every getter, as its result reads in text.
const DefaultCase kDefaults[] = {
    {"AutoExpand", [] { return Num(GetAutoExpand(TRUE)); }, "0", "0"},
    {"AutoExpand (Settings_Settings)", [] { return Num(GetAutoExpand(FALSE)); }, "1", "0"},
    {"CanBePartOfWord", [] { return Num(GetCanBePartOfWord(TRUE)); }, "0", "0"},
    {"CanBePartOfWord (Settings_Settings)", [] { return Num(GetCanBePartOfWord(FALSE)); }, "1", "0"},
    {"PassTextThroughClipboard", [] { return Num(GetPassTextThroughClipboard(TRUE)); }, "0", "0"},
    {"PassTextThroughClipboard (Settings_Settings)", [] { return Num(GetPassTextThroughClipboard(FALSE)); }, "1", "0"},
    {"AutoRecord", [] { return Num(GetAutoRecord()); }, "0", "0"},
    {"KeyActivateOrb", [] { return Num(GetKeyActivateOrb()); }, "0", "0"},
    {"KeyAutoAdd", [] { return Num(GetKeyAutoAdd()); }, "0", "0"},
    {"KeyFindDialog", [] { return Num(GetKeyFindDialog()); }, "0", "0"},
    {"KeyHideRestore", [] { return Num(GetKeyHideRestore()); }, "0", "0"},
    {"KeyMacroWizard", [] { return Num(GetKeyMacroWizard()); }, "0", "0"},
    {"KeyStartStopMacro", [] { return Num(GetKeyStartStopMacro()); }, "0", "0"},
    {"ExpandAfterPressing", [] { return Num(GetExpandAfterPressing()); }, "0", "0"},
    {"HideMainScreenWhenLockoutIsOn", [] { return Num(GetHideMainScreenWhenLockoutIsOn()); }, "0", "0"},
    {"LoadOrbKeysHidden", [] { return Num(GetLoadOrbKeysHidden()); }, "0", "0"},
    {"LoadUJDFilesOnStartup", [] { return Num(GetLoadUJDFilesOnStartup()); }, "0", "0"},
    {"LoadOnWidowsStartup", [] { return Num(GetLoadOnWidowsStartup()); }, "0", "0"},
    {"LogMacroExecution", [] { return Num(GetLogMacroExecution()); }, "0", "0"},
    {"LogTaskExecution", [] { return Num(GetLogTaskExecution()); }, "0", "0"},
    {"PlaySound", [] { return Num(GetPlaySound()); }, "0", "0"},
    {"PlaySoundFileName", [] { return GetPlaySoundFileName(); }, "", ""},
    {"SaveSettingsOnExit", [] { return Num(GetSaveSettingsOnExit()); }, "0", "0"},
    {"ShowSystemTray", [] { return Num(GetShowSystemTray()); }, "0", "0"},
    {"LoadLastUJDFile", [] { return Num(GetLoadLastUJDFile()); }, "0", "0"},
    {"AllowBlankName", [] { return Num(GetAllowBlankName()); }, "0", "0"},
    {"MADeadZone", [] { return Num(GetMADeadZone()); }, "100", "50"},
    {"HideWhenMinimized", [] { return Num(GetHideWhenMinimized()); }, "0", "0"},
    {"OpenUJDFileName", [] { return GetOpenUJDFileName(); }, "", ""},
    {"OpenItem", [] { return GetOpenItem(); }, "", ""},
    {"AllowSharedItems", [] { return Num(GetAllowSharedItems()); }, "0", "0"},
    {"SharedFilesPath", [] { return GetSharedFilesPath(); }, "", ""},
    {"WaitAppOpenTimeout", [] { return Num(GetWaitAppOpenTimeout()); }, "5000", "5000"},
    {"UseTextShortcutsSeq", [] { return Num(GetUseTextShortcutsSeq()); }, "0", "0"},
    {"UseNumInTextSeq", [] { return Num(GetUseNumInTextSeq()); }, "0", "0"},
    {"LeadingTextShortcut", [] { return GetLeadingTextShortcut(); }, "a", ""},
    {"ExceptCharsInSeq", [] { return GetExceptCharsInSeq(); }, "", ""},
    {"LastTextShortcutSeq", [] { return GetLastTextShortcutSeq(); }, "", ""},
    {"LastNumInTextSeq", [] { return Num(GetLastNumInTextSeq()); }, "0", "0"},
    {"UseKeyShortcutsSeq", [] { return Num(GetUseKeyShortcutsSeq()); }, "0", "0"},
    {"LeadingKeyShortcut", [] { return Num(GetLeadingKeyShortcut()); }, "131089", "0"},   // 0x20011
    {"ExceptKeysInSeq", [] { return GetExceptKeysInSeq(); }, "", ""},
    {"LastKeyShortcutSeq", [] { return GetLastKeyShortcutSeq(); }, "", ""},
    {"KM", [] { return Num(GetKM()); }, "0", "0"},
    {"ActWnd", [] { return Num(GetActWnd()); }, "0", "0"},
    {"SaveAs", [] { return Num(GetSaveAs()); }, "1", "1"},
    {"DefWinTitle", [] { return GetDefWinTitle(); }, "", ""},
    {"SelectWinTitle", [] { return GetSelectWinTitle(); }, "|", "|"},
};

// Nothing is written first, so the getters have only their built-in defaults to return. EXPECT
// lets the loop go on after a mismatch, so one run reports each wrong default.
TEST_F(SettingsTest, EmptyRegistryGivesTheDefaults)
{
    for (const DefaultCase& c : kDefaults)
        EXPECT_STREQ(c.get(), c.registryDefault) << c.value;
}

// The cache has initial values of its own, which are not always the registry defaults: the dead
// zone is 50 instead of 100, the leading text shortcut is empty instead of "a", and the three
// FALSE selector rows give 0 instead of 1. WaitAppOpenTimeout gives 5000 in both modes because it
// is read from the registry even here.
TEST_F(SettingsTest, SharedModeWithoutFileLinesGivesTheCacheValues)
{
    g_sharedOptions = 1;
    for (const DefaultCase& c : kDefaults)
        EXPECT_STREQ(c.get(), c.sharedDefault) << c.value;
}

// One setter with its getter and the place where the value must land. The checks compare both the
// result of the getter and the raw registry entry.
struct SetterCase {
    const char* section;
    const char* storedName;   // the setter's spelling
    std::function<void()> set;
    std::function<CString()> get;
    // REG_DWORD for numbers and flags, REG_SZ for texts.
    DWORD type;
    // The getter's result as text, with numbers in decimal: the key 0x30041 is 196608 + 65, so its
    // row says "196673".
    const char* expected;
};

const char kGeneral[] = "Settings_General";
const char kSettings[] = "Settings_Settings";
const char kNetwork[] = "Settings_Network";
const char kAdvance[] = "Settings_Advance";

// The values set here differ from the registry defaults, so a getter that ignores the stored value
// fails. Two rows test edges: an empty LeadingTextShortcut must come back empty and not as the
// default "a", and LastNumInTextSeq must bring -1 back from an unsigned DWORD with its sign.
const SetterCase kSetters[] = {
    {kGeneral, "AutoExpand", [] { SetAutoExpand(1, TRUE); }, [] { return Num(GetAutoExpand(TRUE)); }, REG_DWORD, "1"},
    {kGeneral, "CanBePartOfWord", [] { SetCanBePartOfWord(1, TRUE); }, [] { return Num(GetCanBePartOfWord(TRUE)); },
     REG_DWORD, "1"},
    {kGeneral, "PasstextThroughClipboard", [] { SetPassTextThroughClipboard(1, TRUE); },
     [] { return Num(GetPassTextThroughClipboard(TRUE)); }, REG_DWORD, "1"},
    {kGeneral, "AutoRecord", [] { SetAutoRecord(1); }, [] { return Num(GetAutoRecord()); }, REG_DWORD, "1"},
    {kGeneral, "KeyActivateOrb", [] { SetKeyActivateOrb(0x30041); }, [] { return Num(GetKeyActivateOrb()); }, REG_DWORD,
     "196673"},
    {kGeneral, "KeyAutoAdd", [] { SetKeyAutoAdd(0x20042); }, [] { return Num(GetKeyAutoAdd()); }, REG_DWORD, "131138"},
    {kGeneral, "KeyFindDialog", [] { SetKeyFindDialog(0x20046); }, [] { return Num(GetKeyFindDialog()); }, REG_DWORD,
     "131142"},
    {kGeneral, "KeyHideRestore", [] { SetKeyHideRestore(0x40048); }, [] { return Num(GetKeyHideRestore()); },
     REG_DWORD, "262216"},
    {kGeneral, "KeyMacroWizard", [] { SetKeyMacroWizard(0x2004D); }, [] { return Num(GetKeyMacroWizard()); },
     REG_DWORD, "131149"},
    {kGeneral, "KeyStartStopMacro", [] { SetKeyStartStopMacro(0xF0079); }, [] { return Num(GetKeyStartStopMacro()); },
     REG_DWORD, "983161"},
    {kSettings, "ExpandAfterPressing", [] { SetExpandAfterPressing(3); }, [] { return Num(GetExpandAfterPressing()); },
     REG_DWORD, "3"},
    {kSettings, "HideMainScreenWhenLockoutIsOn", [] { SetHideMainScreenWhenLockoutIsOn(1); },
     [] { return Num(GetHideMainScreenWhenLockoutIsOn()); }, REG_DWORD, "1"},
    {kSettings, "LoadOrbKeysHidden", [] { SetLoadOrbKeysHidden(1); }, [] { return Num(GetLoadOrbKeysHidden()); },
     REG_DWORD, "1"},
    {kSettings, "LoadUJDFilesOnStartup", [] { SetLoadUJDFilesOnStartup(1); },
     [] { return Num(GetLoadUJDFilesOnStartup()); }, REG_DWORD, "1"},
    {kSettings, "LoadOnWidowsStartup", [] { SetLoadOnWidowsStartup(1); }, [] { return Num(GetLoadOnWidowsStartup()); },
     REG_DWORD, "1"},
    {kSettings, "LogMacroExecution", [] { SetLogMacroExecution(1); }, [] { return Num(GetLogMacroExecution()); },
     REG_DWORD, "1"},
    {kSettings, "LogTaskExecution", [] { SetLogTaskExecution(1); }, [] { return Num(GetLogTaskExecution()); },
     REG_DWORD, "1"},
    {kSettings, "PlaySound", [] { SetPlaySound(1); }, [] { return Num(GetPlaySound()); }, REG_DWORD, "1"},
    {kSettings, "PlaySoundFileName", [] { SetPlaySoundFileName("C:\\Sounds\\ding.wav"); },
     [] { return GetPlaySoundFileName(); }, REG_SZ, "C:\\Sounds\\ding.wav"},
    {kSettings, "SaveSettingsOnExit", [] { SetSaveSettingsOnExit(1); }, [] { return Num(GetSaveSettingsOnExit()); },
     REG_DWORD, "1"},
    {kSettings, "ShowSystemTray", [] { SetShowSystemTray(1); }, [] { return Num(GetShowSystemTray()); }, REG_DWORD, "1"},
    {kSettings, "LoadLastUJDFile", [] { SetLoadLastUJDFile(1); }, [] { return Num(GetLoadLastUJDFile()); }, REG_DWORD,
     "1"},
    {kSettings, "MADeadZone", [] { SetMADeadZone(75); }, [] { return Num(GetMADeadZone()); }, REG_DWORD, "75"},
    {kSettings, "HideWhenMinimized", [] { SetHideWhenMinimized(1); }, [] { return Num(GetHideWhenMinimized()); },
     REG_DWORD, "1"},
    {kSettings, "OpenUJDFileName", [] { SetOpenUJDFileName("C:\\a.ujd|D:\\b.ujd"); },
     [] { return GetOpenUJDFileName(); }, REG_SZ, "C:\\a.ujd|D:\\b.ujd"},
    {kSettings, "OpenItem", [] { SetOpenItem("go"); }, [] { return GetOpenItem(); }, REG_SZ, "go"},
    {kNetwork, "AllowSharedItems", [] { SetAllowSharedItems(1); }, [] { return Num(GetAllowSharedItems()); }, REG_DWORD,
     "1"},
    {kNetwork, "SharedFilesPath", [] { SetSharedFilesPath("\\\\server\\macros.ujd"); },
     [] { return GetSharedFilesPath(); }, REG_SZ, "\\\\server\\macros.ujd"},
    {kAdvance, "WaitAppOpenTimeout", [] { SetWaitAppOpenTimeout(12000); }, [] { return Num(GetWaitAppOpenTimeout()); },
     REG_DWORD, "12000"},
    {kAdvance, "UseTextShortcutsSeq", [] { SetUseTextShortcutsSeq(1); }, [] { return Num(GetUseTextShortcutsSeq()); },
     REG_DWORD, "1"},
    {kAdvance, "UseNumInTextSeq", [] { SetUseNumInTextSeq(1); }, [] { return Num(GetUseNumInTextSeq()); }, REG_DWORD,
     "1"},
    {kAdvance, "LeadingTextShortcut", [] { SetLeadingTextShortcut(""); }, [] { return GetLeadingTextShortcut(); },
     REG_SZ, ""},
    {kAdvance, "ExceptCharsInSeq", [] { SetExceptCharsInSeq("b, d"); }, [] { return GetExceptCharsInSeq(); }, REG_SZ,
     "b, d"},
    {kAdvance, "LastTextShortcutSeq", [] { SetLastTextShortcutSeq("az"); }, [] { return GetLastTextShortcutSeq(); },
     REG_SZ, "az"},
    {kAdvance, "LastNumInTextSeq", [] { SetLastNumInTextSeq(-1); }, [] { return Num(GetLastNumInTextSeq()); },
     REG_DWORD, "-1"},
    {kAdvance, "UseKeyShortcutsSeq", [] { SetUseKeyShortcutsSeq(1); }, [] { return Num(GetUseKeyShortcutsSeq()); },
     REG_DWORD, "1"},
    {kAdvance, "LeadingKeyShortcut", [] { SetLeadingKeyShortcut(0x60000); }, [] { return Num(GetLeadingKeyShortcut()); },
     REG_DWORD, "393216"},
    {kAdvance, "ExceptKeysInSeq", [] { SetExceptKeysInSeq("a,b"); }, [] { return GetExceptKeysInSeq(); }, REG_SZ, "a,b"},
    {kAdvance, "LastKeyShortcutSeq", [] { SetLastKeyShortcutSeq("Q"); }, [] { return GetLastKeyShortcutSeq(); }, REG_SZ,
     "Q"},
};

// The registry's own view: the value's section, its name as the setter spells it, and its type.
TEST_F(SettingsTest, SettersWriteTheirValueWhereTheGetterReadsIt)
{
    // The rows share one registry key without a reset in between, which works because no two of
    // them write the same value.
    for (const SetterCase& c : kSetters) {
        c.set();
        // Getting the value back is not proof of where it is stored, as setter and getter could
        // agree on a wrong place. The raw reading below settles section, spelling and type.
        EXPECT_STREQ(c.get(), c.expected) << c.storedName;
        RawValue raw = ReadRaw(c.section, c.storedName);
        ASSERT_TRUE(raw.found) << c.storedName;
        // The lookup ignores case, so the spelling is compared separately. It matters for
        // PasstextThroughClipboard, whose setter writes a lowercase t.
        EXPECT_STREQ(raw.name, c.storedName);
        EXPECT_EQ(raw.type, c.type) << c.storedName;
    }
}

TEST_F(SettingsTest, RawRegistryHoldsDwordsAndTexts)
{
    SetMADeadZone(75);
    SetOpenUJDFileName("C:\\a.ujd");
    RawValue number = ReadRaw("Settings_Settings", "MADeadZone");
    // The size is asserted first, so the byte access below cannot run past the data. A DWORD is
    // stored with its low byte first, which puts 75 in data[0].
    ASSERT_EQ(number.data.size(), 4u);
    EXPECT_EQ(number.data[0], 75);
    // The name is written here with a lowercase n, unlike the setter's OpenUJDFileName, and is
    // found because ReadRaw compares without regard to case.
    RawValue text = ReadRaw("Settings_Settings", "OpenUJDFilename");
    // The stored text includes its terminating null: eight characters and the null make 9 bytes.
    // The explicit length is needed because the string constructor would otherwise stop at the
    // null.
    EXPECT_EQ(std::string(text.data.begin(), text.data.end()), std::string("C:\\a.ujd\0", 9));
}

TEST_F(SettingsTest, SectionSelectorAddressesTwoValues)
{
    // FALSE addresses Settings_Settings and TRUE addresses Settings_General. The two are separate
    // values under one name, each with its own default.
    SetAutoExpand(0, FALSE);
    SetPassTextThroughClipboard(1, TRUE);
    // The default in this section is 1, so a result of 0 shows that the stored value was read.
    EXPECT_EQ(GetAutoExpand(FALSE), 0);
    EXPECT_EQ(GetAutoExpand(TRUE), 0);
    EXPECT_EQ(GetPassTextThroughClipboard(TRUE), 1);
    EXPECT_EQ(GetPassTextThroughClipboard(FALSE), 1);   // the default of Settings_Settings
    EXPECT_TRUE(ReadRaw("Settings_Settings", "AutoExpand").found);
    // A result of 0 from GetAutoExpand(TRUE) would look the same whether the value was stored or
    // absent. Only the raw lookup shows that the setter left the other section alone.
    EXPECT_FALSE(ReadRaw("Settings_General", "AutoExpand").found);
}

TEST_F(SettingsTest, SharedModeAnswersFromTheCacheWhileSettersWriteTheRegistry)
{
    g_sharedOptions = 1;
    // The result is true when the cache knows the name and the kind of value fits.
    EXPECT_TRUE(SetSharedOptionInt("MADeadZone", 30));
    EXPECT_TRUE(SetSharedOptionInt("PasstextThroughClipboard", 1));   // the settings file's spelling
    EXPECT_TRUE(SetSharedOptionText("OpenUJDFileName", "\\\\server\\shared.ujd"));
    EXPECT_TRUE(SetSharedOptionText("LeadingTextShortcut", "x"));

    // Written to the registry although shared mode is on. The getters below must still give 30 and
    // "x".
    SetMADeadZone(120);
    SetLeadingTextShortcut("q");
    EXPECT_EQ(GetMADeadZone(), 30);
    EXPECT_STREQ(GetLeadingTextShortcut(), "x");
    EXPECT_EQ(GetPassTextThroughClipboard(TRUE), 1);
    // The cache has one slot for this option, so the single value set above answers for both
    // selectors. In the registry they would be two values.
    EXPECT_EQ(GetPassTextThroughClipboard(FALSE), 1);
    EXPECT_STREQ(GetOpenUJDFileName(), "\\\\server\\shared.ujd");

    // Leaving shared mode uncovers what the setters stored in the meantime, so their writes were
    // not lost.
    g_sharedOptions = 0;
    EXPECT_EQ(GetMADeadZone(), 120);
    EXPECT_STREQ(GetLeadingTextShortcut(), "q");
}

TEST_F(SettingsTest, SharedModeKeepsThePerUserValuesInTheRegistry)
{
    g_sharedOptions = 1;
    // The cache refuses names that stay with the user and reports this by returning false. A
    // settings file that contains such a line therefore cannot change them.
    EXPECT_FALSE(SetSharedOptionInt("WaitAppOpenTimeout", 1));
    EXPECT_FALSE(SetSharedOptionText("LastTextShortcutSeq", "zz"));
    EXPECT_FALSE(SetSharedOptionText("DefItem_Macro", "text"));
    EXPECT_FALSE(SetSharedOptionText("MADeadZone", "text"));   // a number, not a text
    // For these two options setter and getter both use the registry, even with shared mode on, so
    // the new values are seen at once.
    SetWaitAppOpenTimeout(8000);
    SetLastTextShortcutSeq("bc");
    EXPECT_EQ(GetWaitAppOpenTimeout(), 8000);
    EXPECT_STREQ(GetLastTextShortcutSeq(), "bc");
}

TEST_F(SettingsTest, CacheResetRestoresTheInitialValues)
{
    // Both values are moved away from their initial state first, 1 and "|", since otherwise the
    // reset would have nothing to undo and the test would prove nothing.
    SetSharedOptionInt("SaveAs", 0);
    SetSharedOptionText("SelectWinTitle", "Notepad|");
    ResetSharedOptionsCache();
    g_sharedOptions = 1;
    EXPECT_EQ(GetSaveAs(), 1);
    EXPECT_STREQ(GetSelectWinTitle(), "|");
}

} // namespace
