/*
 * Tests the settings file in both directions: export from the registry, reading as shared options,
 * and import through the registry editor. Tests build file bytes from lines, put them in temporary
 * files that the fixture deletes, and compare results byte by byte or through the getters. Message
 * boxes are replaced by a recorder, so the texts a user would see can be checked without a window.
 * Exported files keep backslashes and quotes as they are, while the copy made for the registry
 * editor is filtered and escaped.
 */
#include "SettingsFixture.h"

#include "fw/CFileException.h"
#include "fw/CStdioFile.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/SettingsFile.h"
#include "model/SettingsStore.h"
#include "platform/Seams.h"
#include "tests/support/FileBytes.h"

#include <string>
#include <vector>

namespace {

// The message box hook is a plain function pointer and cannot carry state, so the recorded texts
// live in a static list that RecordBox and the tests both reach.
std::vector<std::string>& Shown()
{
    static std::vector<std::string> shown;
    return shown;
}

// Keeps the message text and drops caption and flags. Returning IDOK lets the caller go on as if
// the user had closed the box.
int RecordBox(HWND, const char* text, const char*, UINT)
{
    Shown().push_back(text);
    return IDOK;
}

std::string TempPath(const char* name)
{
    // GetTempPathA gives a path that ends in a backslash, so the file name is appended directly.
    // The process id keeps test runs that go on at the same time from using each other's files.
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "orbsettings_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

// Lines joined as the settings file stores them.
std::string FileLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    // Each line ends in two carriage returns and a line feed, which is what "\r\n" turns into when
    // written through a text-mode file on Windows. An empty string gives a blank line: {"A", ""}
    // becomes "A\r\r\n\r\r\n".
    for (const std::string& line : lines)
        bytes += line + "\r\r\n";
    return bytes;
}

// Adds the message recorder and the clean-up of temporary files to the registry isolation of
// SettingsTest.
class SettingsFileTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        ResetSeams();
        // The recorder goes in after ResetSeams, so that the reset cannot take it out again. The
        // list is static and may still hold messages from the previous test, hence the clear.
        g_prompts.messageBox = &RecordBox;
        Shown().clear();
    }
    void TearDown() override
    {
        ResetSeams();
        // DeleteFileA simply fails for a file that does not exist, so tests may list a path before
        // they create the file.
        for (const std::string& path : m_files)
            DeleteFileA(path.c_str());
        SettingsTest::TearDown();
    }

    // Writes the bytes unchanged and lists the path for deletion in TearDown.
    std::string File(const char* name, const std::string& bytes)
    {
        std::string path = TempPath(name);
        WriteFileBytes(path.c_str(), bytes);
        m_files.push_back(path);
        return path;
    }

    // Has to match the registry key and profile name that SettingsTest::SetUp sets. With process
    // id 1234, Header("Columns") ends in "\OrbSettingsTest1234\UJ_3.1_r111\ORB Keys 3\Columns]".
    std::string Header(const char* section) const
    {
        return "[HKEY_CURRENT_USER\\Software\\" + std::string(m_root.GetString()) + "\\UJ_3.1_r111\\ORB Keys 3\\"
               + section + "]";
    }

    std::vector<std::string> m_files;
};

TEST_F(SettingsFileTest, AFreshInstallationExportsTheDefaults)
{
    std::string path = TempPath("fresh.reg");
    // The path is listed before the export, so the file is removed even when the assertion on the
    // next line ends the test.
    m_files.push_back(path);
    ASSERT_TRUE(WriteSettingsFile(path.c_str()));
    // The expected file in full: order of sections, order of values, spelling and blank lines all
    // count. Numbers are eight hexadecimal digits, so the dead zone of 100 reads 00000064 and the
    // timeout of 5000 reads 00001388.
    std::vector<std::string> lines = {
        "REGEDIT4", "", Header("Settings_General"),
        "\"AutoExpand\"=dword:00000000", "\"AutoRecord\"=dword:00000000", "\"CanBePartOfWord\"=dword:00000000",
        "\"PasstextThroughClipboard\"=dword:00000000", "\"KeyActivateOrb\"=dword:00000000",
        "\"KeyAutoAdd\"=dword:00000000", "\"KeyFindDialog\"=dword:00000000", "\"KeyHideRestore\"=dword:00000000",
        "\"KeyMacroWizard\"=dword:00000000", "\"KeyStartStopMacro\"=dword:00000000",
        "\"DefItem_TextShortcut\"=\"\"", "\"DefItem_Name\"=\"DefaultMacro\"",
        "\"DefItem_Description\"=\"This is the default macro\"", "\"DefItem_Macro\"=\"\"",
        "\"DefItem_HotKey\"=dword:00000000", "\"DefItem_AutoExpand\"=dword:00000001",
        "\"DefItem_PasTextThroughClipboard\"=dword:00000001", "\"DefItem_CanBePartOfWord\"=dword:00000001",
        "\"DefItem_Enable\"=dword:00000000", "\"DefItem_RunMacroInSeparateProcess\"=dword:00000000",
        "\"DefItem_RunMacroAtProgramStart\"=dword:00000000", "\"DefItem_MacroPlayBackSpeed\"=dword:00000000",
        "\"DefItem_RepeatPlayback\"=dword:00000001", "\"DefItem_ShowInSystemTray\"=dword:00000000",
        "", Header("Settings_Settings"),
        "\"ExpandAfterPressing\"=dword:00000000", "\"HideMainScreenWhenLockoutIsOn\"=dword:00000000",
        "\"LoadOrbKeysHidden\"=dword:00000000", "\"LogMacroExecution\"=dword:00000000",
        "\"LoadOnWidowsStartup\"=dword:00000000", "\"LoadUJDFilesOnStartup\"=dword:00000000",
        "\"OpenUJDFileName\"=\"\"", "\"OpenItem\"=\"\"", "\"PlaySound\"=dword:00000000",
        "\"SaveSettingsOnExit\"=dword:00000000", "\"ShowSystemTray\"=dword:00000000",
        "\"LoadLastUJDFile\"=dword:00000000", "\"AllowBlankName\"=dword:00000000", "\"MADeadZone\"=dword:00000064",
        "\"LogTaskExecution\"=dword:00000000",
        "", Header("Settings_Network"),
        "\"AllowSharedItems\"=dword:00000000", "\"SharedFilesPath\"=\"\"",
        "", Header("Settings_Advance"),
        "\"LastTextShortcutSeq\"=\"\"", "\"LastKeyShortcutSeq\"=\"\"", "\"UseTextShortcutsSeq\"=dword:00000000",
        "\"UseNumInTextSeq\"=dword:00000000", "\"LeadingTextShortcut\"=\"a\"", "\"ExceptCharsInSeq\"=\"\"",
        "\"UseKeyShortcutsSeq\"=dword:00000000", "\"LeadingKeyShortcut\"=dword:00020011",
        "\"ExceptKeysInSeq\"=\"\"", "\"LastNumInTextSeq\"=dword:00000000", "\"WaitAppOpenTimeout\"=dword:00001388",
        "", Header("Columns"),
        "\"0N\"=\"Name\"", "\"0\"=dword:00000000", "\"1N\"=\"Description\"", "\"1\"=dword:00000001",
        "\"2N\"=\"Text Shortcut\"", "\"2\"=dword:00000002", "\"3N\"=\"Key Shortcut\"", "\"3\"=dword:00000003",
        "\"4N\"=\"Macro\"", "\"4\"=dword:00000004", "\"5N\"=\"Created\"", "\"5\"=dword:00000005",
        "\"6N\"=\"Modified\"", "\"6\"=dword:00000006",
        "", Header("RecordMacroDlg"),
        "\"KM\"=dword:00000000", "\"ActWnd\"=dword:00000000", "\"DefWinTitle\"=\"\"", "\"SaveAs\"=dword:00000001",
        "\"SelectWinTitle\"=\"|\"",
    };
    // Checking the number of lines first makes a slip in editing the list show up as a plain count
    // instead of a long text mismatch.
    ASSERT_EQ(lines.size(), 84u);
    EXPECT_EQ(ReadFileBytes(path.c_str()), FileLines(lines));

    // The second export goes to the same path, so it also shows that an existing file is replaced
    // by the new contents.
    SetSharedFilesPath("C:\\share\\docs.ujd");
    ASSERT_TRUE(WriteSettingsFile(path.c_str()));
    EXPECT_NE(ReadFileBytes(path.c_str()).find("\"SharedFilesPath\"=\"C:\\share\\docs.ujd\"\r\r\n"), std::string::npos)
        << "paths keep their single backslashes";
}

// Every value the reader knows: written to the registry, exported, read back as shared options.
struct RoundTripValue {
    const char* section;
    const char* name;
    // Chooses the field that counts: value when true, number when false. The other one is only a
    // filler, 0 or null.
    bool text;
    int number;
    const char* value;
};

// The names are used for writing the registry and for asking the cache. PassTextThroughClipboard
// differs in case from the exported PasstextThroughClipboard, and the round trip has to succeed
// all the same. DefItem_Macro, LastTextShortcutSeq and WaitAppOpenTimeout are exported but have no
// row, as the shared cache does not accept them.
const RoundTripValue kRoundTrip[] = {
    {"Settings_General", "AutoExpand", false, 1, nullptr},
    {"Settings_General", "AutoRecord", false, 1, nullptr},
    {"Settings_General", "CanBePartOfWord", false, 1, nullptr},
    {"Settings_General", "PassTextThroughClipboard", false, 1, nullptr},
    {"Settings_General", "KeyActivateOrb", false, 0x20041, nullptr},
    {"Settings_General", "KeyAutoAdd", false, 0x40042, nullptr},
    {"Settings_General", "KeyFindDialog", false, 0x60043, nullptr},
    {"Settings_General", "KeyHideRestore", false, 0x10044, nullptr},
    {"Settings_General", "KeyMacroWizard", false, 0x20045, nullptr},
    {"Settings_General", "KeyStartStopMacro", false, 0x20046, nullptr},
    {"Settings_General", "DefItem_TextShortcut", true, 0, "dm"},
    {"Settings_General", "DefItem_Name", true, 0, "Shared default"},
    {"Settings_General", "DefItem_Description", true, 0, "from the file"},
    {"Settings_General", "DefItem_HotKey", false, 0x2007A, nullptr},
    {"Settings_General", "DefItem_AutoExpand", false, 0, nullptr},
    {"Settings_General", "DefItem_PasTextThroughClipboard", false, 0, nullptr},
    {"Settings_General", "DefItem_CanBePartOfWord", false, 0, nullptr},
    {"Settings_General", "DefItem_Enable", false, 1, nullptr},
    {"Settings_General", "DefItem_RunMacroInSeparateProcess", false, 1, nullptr},
    {"Settings_General", "DefItem_RunMacroAtProgramStart", false, 1, nullptr},
    {"Settings_General", "DefItem_MacroPlayBackSpeed", false, 3, nullptr},
    {"Settings_General", "DefItem_RepeatPlayback", false, 12, nullptr},
    {"Settings_General", "DefItem_ShowInSystemTray", false, 1, nullptr},
    {"Settings_Settings", "ExpandAfterPressing", false, 4, nullptr},
    {"Settings_Settings", "HideMainScreenWhenLockoutIsOn", false, 1, nullptr},
    {"Settings_Settings", "LoadOrbKeysHidden", false, 1, nullptr},
    {"Settings_Settings", "LogMacroExecution", false, 1, nullptr},
    {"Settings_Settings", "LoadOnWidowsStartup", false, 1, nullptr},
    {"Settings_Settings", "LoadUJDFilesOnStartup", false, 1, nullptr},
    {"Settings_Settings", "OpenUJDFileName", true, 0, "C:\\a.ujd|\\\\srv\\b.ujd"},
    {"Settings_Settings", "OpenItem", true, 0, "run1"},
    {"Settings_Settings", "PlaySound", false, 1, nullptr},
    {"Settings_Settings", "SaveSettingsOnExit", false, 1, nullptr},
    {"Settings_Settings", "ShowSystemTray", false, 1, nullptr},
    {"Settings_Settings", "LoadLastUJDFile", false, 1, nullptr},
    {"Settings_Settings", "AllowBlankName", false, 1, nullptr},
    {"Settings_Settings", "MADeadZone", false, 40, nullptr},
    {"Settings_Settings", "LogTaskExecution", false, 1, nullptr},
    {"Settings_Network", "AllowSharedItems", false, 1, nullptr},
    {"Settings_Network", "SharedFilesPath", true, 0, "\\\\server\\share\\team.ujd"},
    {"Settings_Advance", "LastKeyShortcutSeq", true, 0, "q"},
    {"Settings_Advance", "UseTextShortcutsSeq", false, 1, nullptr},
    {"Settings_Advance", "UseNumInTextSeq", false, 1, nullptr},
    {"Settings_Advance", "LeadingTextShortcut", true, 0, "zz"},
    {"Settings_Advance", "ExceptCharsInSeq", true, 0, "xy,ab"},
    {"Settings_Advance", "UseKeyShortcutsSeq", false, 1, nullptr},
    {"Settings_Advance", "LeadingKeyShortcut", false, 0x40012, nullptr},
    {"Settings_Advance", "ExceptKeysInSeq", true, 0, "QW"},
    {"Settings_Advance", "LastNumInTextSeq", false, 7, nullptr},
    {"RecordMacroDlg", "KM", false, 2, nullptr},
    {"RecordMacroDlg", "ActWnd", false, 1, nullptr},
    {"RecordMacroDlg", "DefWinTitle", true, 0, "Untitled - \"Notepad\""},
    {"RecordMacroDlg", "SaveAs", false, 0, nullptr},
    {"RecordMacroDlg", "SelectWinTitle", true, 0, "a|b|"},
};

// Asks for each row of kRoundTrip with shared mode on. The mode is switched off again at the end,
// so that what the caller does next works on the registry.
void ExpectSharedValues()
{
    g_sharedOptions = 1;
    for (const RoundTripValue& v : kRoundTrip) {
        SCOPED_TRACE(v.name);
        // The fallbacks "registry" and -5 do not occur in the table, so a name that the cache
        // fails to answer cannot pass by returning its fallback.
        if (v.text)
            EXPECT_EQ(ReadSettingText(v.section, v.name, "registry"), v.value);
        else
            EXPECT_EQ(ReadSettingInt(v.section, v.name, -5), v.number);
    }
    g_sharedOptions = 0;
}

TEST_F(SettingsFileTest, EveryRecognisedValueComesBackAsASharedOption)
{
    // Shared mode is still off here, and the export below takes its values from the registry.
    for (const RoundTripValue& v : kRoundTrip) {
        if (v.text)
            AppProfile().WriteProfileString(v.section, v.name, v.value);
        else
            AppProfile().WriteProfileInt(v.section, v.name, v.number);
    }
    std::string exported = TempPath("roundtrip.reg");
    m_files.push_back(exported);
    ASSERT_TRUE(WriteSettingsFile(exported.c_str()));
    std::string bytes = ReadFileBytes(exported.c_str());
    // Twelve must come out as 0000000c: padded to eight digits, with lowercase letters.
    EXPECT_NE(bytes.find("\"DefItem_RepeatPlayback\"=dword:0000000c\r\r\n"), std::string::npos);

    // The first pass reads the file just as the export wrote it, with doubled carriage returns.
    ASSERT_TRUE(ReadSharedOptions(exported.c_str()));
    ExpectSharedValues();
    EXPECT_TRUE(Shown().empty());

    // Without this reset the values of the first pass would still be in the cache, and the second
    // check would succeed even if nothing were read.
    ResetSharedOptionsCache();
    std::string crlf;
    // Drops a carriage return that directly follows another, so "x\r\r\n" becomes "x\r\n". This
    // gives the same file with ordinary Windows line ends, which the reader has to accept as well.
    for (char ch : bytes)
        if (!(ch == '\r' && crlf.size() && crlf.back() == '\r'))
            crlf += ch;
    ASSERT_EQ(crlf.find("\r\r"), std::string::npos);
    ASSERT_TRUE(ReadSharedOptions(File("crlf.reg", crlf).c_str()));
    ExpectSharedValues();
}

TEST_F(SettingsFileTest, OnlyALineThatStartsWithAKeySetsItsValue)
{
    // The macro text runs over two lines, and its second line contains something that looks like a
    // value. As that line begins with "then", OpenItem must stay "kept". The remaining lines try a
    // flag that is neither 0 nor 1, a number without digits, and a key with blanks before it.
    std::string path = File("macro.reg", FileLines({
        "\"OpenItem\"=\"kept\"",
        "\"DefItem_Macro\"=\"first line",
        "then \"OpenItem\"=\"overwritten\" in the middle",
        "\"MADeadZone\"=dword:00000028",
        "\"AutoExpand\"=dword:00000001",
        "\"AutoRecord\"=dword:00000002",
        "\"KeyAutoAdd\"=dword:zz",
        "  \"ShowSystemTray\"=dword:00000001",
    }));
    ASSERT_TRUE(ReadSharedOptions(path.c_str()));
    g_sharedOptions = 1;
    EXPECT_EQ(GetOpenItem(), "kept");
    // Hexadecimal 28 is 40. The value is read although it comes after the macro's second line, so
    // the reader picks up again at the next line that starts with a key.
    EXPECT_EQ(GetMADeadZone(), 40);
    EXPECT_EQ(GetAutoExpand(TRUE), 1);
    EXPECT_EQ(GetAutoRecord(), 0) << "a flag is 1 only for the number 1";
    EXPECT_EQ(GetKeyAutoAdd(), 0u) << "no hexadecimal digit: the slot keeps its value";
    // The blanks before the key make the reader pass over the line, so the flag keeps its initial
    // 0.
    EXPECT_EQ(GetShowSystemTray(), 0);
}

TEST_F(SettingsFileTest, MissingFilesAndReadErrors)
{
    // An empty path and a missing file are reported through the return value alone. The message
    // box is kept for a failure in the middle of reading.
    EXPECT_FALSE(ReadSharedOptions(""));
    EXPECT_FALSE(ReadSharedOptions(TempPath("missing.reg").c_str()));
    EXPECT_TRUE(Shown().empty());

    // A source whose second read fails, as a file whose disk goes away does.
    int reads = 0;
    // The line source is a callback, so a read error can be produced without a real disk. The
    // first call delivers a dead zone of 0x28, the second throws.
    EXPECT_FALSE(ReadSharedOptionLines([&](CString& line) -> BOOL {
        if (++reads == 2)
            throw CFileException(CFileException::hardIO, ERROR_NETNAME_DELETED, "orbkeys3.reg");
        // The line still carries a carriage return at its end, which must not disturb the number:
        // 0x28 is read as 40.
        line = "\"MADeadZone\"=dword:00000028\r";
        return TRUE;
    }));
    // The exception must not leave ReadSharedOptionLines. It becomes a false result and exactly
    // one message.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "ORB Keys could not be launched due to a shared options error. Please try to restart ORB "
                          "Keys or contact your network administrator.");
    g_sharedOptions = 1;
    EXPECT_EQ(GetMADeadZone(), 40) << "values read before the error stay";
}

TEST_F(SettingsFileTest, TheRegistryEditorGetsASanitisedCopy)
{
    // Mixes lines to keep with lines to drop: a macro that spans two lines, a text with quotes
    // inside, an unknown name, a text where a number belongs, and a key outside this program's own
    // settings.
    std::string file = FileLines({
        "REGEDIT4",
        "",
        Header("Settings_General"),
        "\"AutoExpand\"=dword:00000001",
        "\"DefItem_Macro\"=\"line one",
        "\"AutoRecord\"=dword:00000001 inside the macro\"",
        "\"DefItem_Name\"=\"say \"hi\"\"",
        "\"Unknown\"=dword:00000001",
        "\"KeyAutoAdd\"=\"not a number\"",
        "",
        Header("Settings_Network"),
        "\"SharedFilesPath\"=\"\\\\server\\share\\a.ujd\"",
        "",
        "[HKEY_LOCAL_MACHINE\\Software\\Other]",
        "\"AutoExpand\"=dword:00000001",
        "\"Payload\"=\"x\"",
        "",
        Header("Columns"),
        "\"2N\"=\"Abbreviation\"",
    });
    // The length is passed explicitly, so the copy is built from exactly the bytes that FileLines
    // produced.
    CString copy = BuildRegistryEditorCopy(CString(file.data(), static_cast<int>(file.size())));
    // The macro is left out with its second line, although that line starts like a value. The
    // foreign key disappears together with the values below it, even AutoExpand, whose name is
    // known. Kept texts are escaped: each quote gets a backslash and each backslash is doubled, so
    // \\server becomes \\\\server. Line ends are plain "\r\n" here, unlike in the exported file.
    EXPECT_EQ(std::string(copy.GetString()),
              "REGEDIT4\r\n"
              "\r\n" + Header("Settings_General") + "\r\n"
              "\"AutoExpand\"=dword:00000001\r\n"
              "\"DefItem_Name\"=\"say \\\"hi\\\"\"\r\n"
              "\r\n" + Header("Settings_Network") + "\r\n"
              "\"SharedFilesPath\"=\"\\\\\\\\server\\\\share\\\\a.ujd\"\r\n"
              "\r\n" + Header("Columns") + "\r\n"
              "\"2N\"=\"Abbreviation\"\r\n");
}

TEST_F(SettingsFileTest, AFailedExportKeepsTheOldFile)
{
    std::string path = File("held.reg", "previous");
    // Share mode 0 refuses other attempts to open the file while this handle is open, which makes
    // the export fail.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ExportSettingsWithMessage(nullptr, path.c_str()));
    // The handle has to be closed before the next check, because reading the file back would be
    // refused too.
    CloseHandle(holder);
    EXPECT_EQ(ReadFileBytes(path.c_str()), "previous");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "An unespected error occured. Failed to export the settings !");

    // Cleared so that the count below covers the successful export only.
    Shown().clear();
    EXPECT_TRUE(ExportSettingsWithMessage(nullptr, path.c_str()));
    ASSERT_EQ(Shown().size(), 1u);
    // The message names the whole path, on a line of its own: the user knows where to look.
    EXPECT_EQ(Shown()[0], "The export completed successfully to orbkeys3.reg !\n" + path);
    // A search with rfind from position 0 can match only at the very start, so a result of 0 means
    // the file begins with these bytes.
    EXPECT_EQ(ReadFileBytes(path.c_str()).rfind("REGEDIT4\r\r\n", 0), 0u);
}

// Stands in for the application during an import. It notes the order of the calls and plays the
// part of the registry editor, so no real editor is started.
class RecordingImportHost : public SettingsImportHost {
public:
    void EnableHook(int on) override { calls.push_back(on ? "hook on" : "hook off"); }
    void Repaint() override { calls.push_back("repaint"); }
    BOOL RunRegistryEditor(const CString& commandLine) override
    {
        calls.push_back("run");
        commandLineSeen = commandLine.GetString();
        // The path is taken from between the quotes, with the closing quote expected as the last
        // character. For regedit.exe "C:\a" the opening quote is at 12 and the length is 18, so
        // Mid(13, 4) gives C:\a. The copy is read during the call because its file need not
        // outlast the editor.
        int quote = commandLine.Find('"');
        copySeen = ReadFileBytes(commandLine.Mid(quote + 1, commandLine.GetLength() - quote - 2));
        // Changes one registry value as a real import would, so the test can tell whether the
        // default item is loaded again afterwards.
        if (starts)
            AppProfile().WriteProfileString("Settings_General", "DefItem_Name", "Imported");
        return starts;
    }
    void RefreshItemLists() override { calls.push_back("lists"); }

    // Set to false to act as an editor that cannot be started.
    bool starts = true;
    std::vector<std::string> calls;
    std::string commandLineSeen;
    std::string copySeen;
};

TEST_F(SettingsFileTest, ImportRunsTheEditorOnTheCopyWithTheHookOff)
{
    // This fixture does not create the default item, so the test makes its own. It is loaded while
    // the registry is empty, so the later name "Imported" can only come from a second load.
    DefaultItem = new CItem;
    LoadDefaultItem();
    std::string chosen = FileLines({"REGEDIT4", "", Header("Settings_General"), "\"AutoExpand\"=dword:00000001"});
    std::string path = File("chosen.reg", chosen);

    RecordingImportHost host;
    EXPECT_TRUE(ImportSettingsFile(host, path.c_str()));
    // The hook has to be off before the editor runs and may come back on only after the lists are
    // refreshed.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hook off", "repaint", "run", "lists", "hook on"}));
    EXPECT_EQ(host.commandLineSeen.rfind("regedit.exe \"", 0), 0u);
    EXPECT_EQ(host.copySeen, "REGEDIT4\r\n\r\n" + Header("Settings_General") + "\r\n\"AutoExpand\"=dword:00000001\r\n");
    EXPECT_EQ(ReadFileBytes(path.c_str()), chosen) << "the chosen file is never changed";
    EXPECT_EQ(DefaultItem->m_name, "Imported") << "the default item is loaded again";
    EXPECT_TRUE(Shown().empty());

    // A new host starts with an empty call list, so the two runs do not mix.
    RecordingImportHost failing;
    failing.starts = false;
    EXPECT_FALSE(ImportSettingsFile(failing, path.c_str()));
    // When the editor does not start, the lists are left alone, but the hook must still be
    // switched on again.
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"hook off", "repaint", "run", "hook on"}));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "An unespected error occured. Failed to import the settings !");

    // The fixture's TearDown knows nothing of this item, so the test deletes it and clears the
    // global itself.
    delete DefaultItem;
    DefaultItem = nullptr;
}

} // namespace

