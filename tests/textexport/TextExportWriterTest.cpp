/*
 * Checks the exact bytes of the text export, then the commands around it: the field prompt, the
 * file in the program folder, the shell call and the message to the user. A small tree, Tools with
 * the subfolder Web, is built anew for each test. The writer tests go through Export and a
 * temporary file, whereas the command tests leave a real export file behind and therefore delete
 * it themselves.
 */
#include "TextExportFixture.h"

#include "model/PathHelpers.h"
#include "platform/MainFrameLink.h"

#include <shellapi.h>

namespace {

const DWORD kCtrlF10 = MakeHotkey(HotkeyCtrl, VK_F10);

class WriterTest : public TextExportTest {
protected:
    void SetUp() override
    {
        TextExportTest::SetUp();
        // NewDocument returns a reference; the test keeps only a pointer to it for its own use.
        COrbKeysDoc& document = NewDocument();
        doc = &document;
        tools = AddFolder(document, "Tools");
        web = AddFolder(document, "Web", tools);
        Item(document, *FolderAt(document, tools), "plain");
        // The one item with every field filled; its macro holds a closing brace to force the
        // escape.
        Item(document, *FolderAt(document, tools), "full", "ts", kCtrlF10, "desc", "a}b");
        Item(document, *FolderAt(document, web), "three", "", 0, "", "l1\r\nl2\r\nl3");
    }

    COrbKeysDoc* doc = nullptr;
    HTREEITEM tools = nullptr;
    HTREEITEM web = nullptr;
};

TEST_F(WriterTest, WritesHeadersItemLinesAndEscapedMacros)
{
    // A brace inside a macro gets a backslash, since a bare one would look like the end of the
    // block: a}b becomes a\}b. The macro's CRLF turns into CR CR LF through the text-mode file.
    // The subfolder's header carries the path from the exported folder down, Tools/Web.
    EXPECT_EQ(Export(*doc, tools, ExportAllFields),
              "\r\n************ Folder: Tools *************\r\n"
              "plain\t\t\t\t\t\t\t\t\r\n{}\r\n\r\n"
              "full\t\tts\t\tCtrl + F10\t\tdesc\t\t\r\n{a\\}b}\r\n\r\n"
              "\r\n************ Folder: Tools/Web *************\r\n"
              "three\t\t\t\t\t\t\t\t\r\n{l1\r\r\nl2\r\r\nl3}\r\n\r\n");
}

TEST_F(WriterTest, FieldsLeftOutKeepTheirSeparators)
{
    // The name is written whatever the fields are, and an item line has eight tabs in each case:
    // for "full", four stand before the hotkey and four after it, so columns stay in place.
    // Headers and macro blocks vanish completely when not asked for.
    EXPECT_EQ(Export(*doc, tools, ExportKeyShortcut),
              "plain\t\t\t\t\t\t\t\t\r\n"
              "full\t\t\t\tCtrl + F10\t\t\t\t\r\n"
              "three\t\t\t\t\t\t\t\t\r\n");
}

TEST_F(WriterTest, LongLabelsAndLineBreakingCharactersInFields)
{
    CString label(static_cast<char>('L'), 300);
    HTREEITEM longFolder = AddFolder(*doc, label);
    // A tab, CR or LF inside a field would break the line format, so each becomes one space;
    // "two\r\nlines" therefore comes out with two spaces. The 300-character label must arrive
    // uncut in the header.
    Item(*doc, *FolderAt(*doc, longFolder), "tab\there", "a\tb", 0, "two\r\nlines");
    std::string expected = "\r\n************ Folder: " + std::string(label.GetString()) + " *************\r\n"
                           "tab here\t\ta b\t\t\t\ttwo  lines\t\t\r\n";
    EXPECT_EQ(Export(*doc, longFolder, ExportFolderName | ExportTextShortcut | ExportDescription), expected);
}

TEST_F(WriterTest, ExportTextWritesEveryRootAndOpensTheFileWithTheShell)
{
    HTREEITEM other = AddFolder(*doc, "Other");
    Item(*doc, *FolderAt(*doc, other), "last");
    // Zero makes the scripted prompt answer Cancel, and the command then returns false before it
    // reaches the shell.
    s_fields = 0;
    EXPECT_FALSE(ExportDocumentText(nullptr, doc->GetFolderTree()));
    EXPECT_TRUE(s_shellCalls.empty()) << "Cancel writes nothing";

    s_fields = ExportFolderName;
    ASSERT_TRUE(ExportDocumentText(nullptr, doc->GetFolderTree()));
    // The roots come in tree order, each with its subtree, so Web stands before Other.
    EXPECT_EQ(ReadFileBytes(GetTextExportPath()),
              "\r\n************ Folder: Tools *************\r\nplain\t\t\t\t\t\t\t\t\r\nfull\t\t\t\t\t\t\t\t\r\n"
              "\r\n************ Folder: Tools/Web *************\r\nthree\t\t\t\t\t\t\t\t\r\n"
              "\r\n************ Folder: Other *************\r\nlast\t\t\t\t\t\t\t\t\r\n");
    ASSERT_EQ(s_shellCalls.size(), 1u);
    EXPECT_EQ(s_shellCalls[0].verb, "Open");
    // The file goes beside the program and not into the temporary folder, which is why the test
    // removes it at the end.
    EXPECT_EQ(s_shellCalls[0].file, std::string(GetProgramDirectory() + "export.txt"));
    EXPECT_EQ(s_shellCalls[0].show, SW_SHOW);
    DeleteFileA(GetTextExportPath());
}

// The user learns where the file went either way: from the status bar when a program opened it,
// from a message naming its full path when none could (a Wine prefix without a .txt program).
TEST_F(WriterTest, WhereTheExportWentIsSaidByTheShellsAnswer)
{
    // Static, so that the lambda below can use it without a capture; it outlives the test body and
    // has to be cleared.
    static std::vector<std::string> statusTexts;
    statusTexts.clear();
    g_mainFrame.showStatusText = [](const char* text) { statusTexts.push_back(text); };
    const std::string path = GetTextExportPath().GetString();
    struct Case {
        INT_PTR shellResult;
        const char* why;
        bool opened;
    };
    // ShellExecute reports success by a value above 32. The three failing answers lie below that:
    // SE_ERR_NOASSOC is 31, SE_ERR_FNF is 2, and 0 means no memory.
    const Case cases[] = {
        {42, "a program opened the file", true},
        {SE_ERR_NOASSOC, "no program is registered for .txt", false},
        {SE_ERR_FNF, "the shell did not find the file", false},
        {0, "the shell ran out of memory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        statusTexts.clear();
        ScriptedPrompts::Shown().clear();
        s_shellResult = c.shellResult;
        // The return value speaks of the file alone, so it is true even where the shell call
        // fails.
        ASSERT_TRUE(ExportFolderText(nullptr, Tree(*doc), tools)) << "the file was written either way";
        if (c.opened) {
            EXPECT_TRUE(ScriptedPrompts::Shown().empty()) << "no click where the file opens anyway";
            EXPECT_EQ(statusTexts, std::vector<std::string>{"The export completed successfully to " + path + " !"});
        } else {
            EXPECT_TRUE(statusTexts.empty());
            EXPECT_EQ(ScriptedPrompts::Shown(),
                      std::vector<std::string>{"The export completed successfully to " + path +
                                               ", but no program could open it !"});
        }
    }
    // Unhooks the lambda, so later status texts no longer land in this test's list.
    g_mainFrame.showStatusText = nullptr;
    DeleteFileA(GetTextExportPath());
}

TEST_F(WriterTest, ExportTextWithoutADocumentWindowDoesNothing)
{
    // A null tree ends the command before the field prompt, as the count of zero shows.
    EXPECT_FALSE(ExportDocumentText(nullptr, nullptr));
    EXPECT_EQ(s_fieldsAsked, 0);
    EXPECT_TRUE(s_shellCalls.empty());
}

TEST_F(WriterTest, AFileThatCannotBeCreatedIsReportedAndNotOpened)
{
    CString path = GetTextExportPath();
    // A file left at this path would make CreateDirectoryA fail, and the test would not get its
    // obstacle.
    DeleteFileA(path);
    ASSERT_TRUE(CreateDirectoryA(path, nullptr));   // a folder where the file should go
    EXPECT_FALSE(ExportFolderText(nullptr, Tree(*doc), tools));
    RemoveDirectoryA(path);
    // Exactly one message appears, and the shell is not asked to open a file that was never
    // written.
    ASSERT_EQ(ScriptedPrompts::Shown().size(), 1u);
    EXPECT_EQ(ScriptedPrompts::Shown()[0], "An unexpected error occured. Failed to export selected folder !");
    EXPECT_TRUE(s_shellCalls.empty());
}

TEST_F(WriterTest, ExportMacrosWritesTheSelectedFolderWithItsSubtreeOnly)
{
    AddFolder(*doc, "Sibling");
    s_fields = ExportFolderName;
    ASSERT_TRUE(ExportFolderText(nullptr, Tree(*doc), web));
    // The header says Web and not Tools/Web, because the path starts at the exported folder.
    // Neither its parent's items nor the sibling folder appear.
    EXPECT_EQ(ReadFileBytes(GetTextExportPath()),
              "\r\n************ Folder: Web *************\r\nthree\t\t\t\t\t\t\t\t\r\n");
    EXPECT_FALSE(ExportFolderText(nullptr, Tree(*doc), nullptr)) << "no folder selected";
    // Only the first call reached the prompt; without a selected folder the command gives up
    // before asking.
    EXPECT_EQ(s_fieldsAsked, 1);
    DeleteFileA(GetTextExportPath());
}

} // namespace
