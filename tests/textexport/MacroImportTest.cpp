/*
 * Checks the import of macro text files into a folder, with files made by the exporter and with
 * hand-written bytes. A source document supplies the exports and a second one receives the
 * imports; the tests compare the resulting tree as one line of text, along with prompts, shortcut
 * lookups, the modified flag and the calls the host recorded. A parse error leaves the tree as it
 * was, while an error in placing the folders keeps those placed before it. The line parsers are
 * also tested on their own.
 */
#include "TextExportFixture.h"

#include "model/ItemIndex.h"

namespace {

const DWORD kCtrlF10 = MakeHotkey(HotkeyCtrl, VK_F10);

// All these folders are one level deep; the tests use them on both sides of the limit of 1024
// headers.
std::string Headers(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\r\n************ Folder: F" + std::to_string(i) + " *************\r\n";
    return text;
}

class ImportTest : public TextExportTest {
protected:
    void SetUp() override
    {
        TextExportTest::SetUp();
        COrbKeysDoc& source = NewDocument();
        src = &source;
        tools = AddFolder(source, "Tools");
        HTREEITEM web = AddFolder(source, "Web", tools);
        Item(source, *FolderAt(source, tools), "plain");
        // The closing brace in the macro would end it early in the file if it were not escaped.
        Item(source, *FolderAt(source, tools), "full", "ts", kCtrlF10, "desc", "a}b");
        Item(source, *FolderAt(source, web), "three", "tri", 0, "", "l1\r\nl2\r\nl3");

        COrbKeysDoc& target = NewDocument();
        dst = &target;
        AddFolder(target, "Top");
        targetNode = AddFolder(target, "Target", Tree(target).GetRootItem());
        host = std::make_unique<RecordingImportHost>(target);
    }

    // Searches the target's index alone, so the source's items of the same names are not found.
    // Gives null if there is no match.
    CItem* Imported(const char* name)
    {
        for (CItem* item : dst->m_itemIndex->GetAllItems()) {
            if (item->m_name == name)
                return item;
        }
        return nullptr;
    }

    // Target empty again, and the host's records cleared.
    void ResetTarget()
    {
        FolderTree& tree = Tree(*dst);
        // The parent has to be asked for before the delete, after which targetNode is no longer a
        // valid handle.
        HTREEITEM parent = tree.GetParentItem(targetNode);
        dst->DeleteFolderTree(tree, targetNode, TRUE);
        targetNode = AddFolder(*dst, "Target", parent);
        host = std::make_unique<RecordingImportHost>(*dst);
    }

    // Items stand in square brackets and subfolders in round ones: Tools[plain,full](Web[three])
    // is Tools with two items and a subfolder Web holding one.
    std::string TargetShape() { return Shape(Tree(*dst)); }

    COrbKeysDoc* src = nullptr;
    COrbKeysDoc* dst = nullptr;
    HTREEITEM tools = nullptr;
    HTREEITEM targetNode = nullptr;
    std::unique_ptr<RecordingImportHost> host;
};

TEST_F(ImportTest, ExportedTreesComeBackBelowTheSelectedFolder)
{
    struct Case {
        UINT fields;
        const char* shape;
    } cases[] = {
        {ExportAllFields, "Top(Target(Tools[plain,full](Web[three])))"},
        {ExportFolderName, "Top(Target(Tools[plain,full](Web[three])))"},   // no macros: the last item too
        {ExportAllFields & ~ExportFolderName, "Top(Target[plain,full,three])"},
        {ExportTextShortcut | ExportMacro, "Top(Target[plain,full,three])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Import(*host, targetNode, Export(*src, tools, c.fields));
        EXPECT_EQ(TargetShape(), c.shape);
        EXPECT_TRUE(ScriptedPrompts::Shown().empty());
        // Without headers the items of both source folders land side by side in the selected
        // folder, and the host must then show that folder.
        if (!(c.fields & ExportFolderName)) {
            EXPECT_EQ(host->shownFolder, FolderAt(*dst, targetNode));
        }
        ResetTarget();
    }
}

TEST_F(ImportTest, EveryFieldReadsBackAndTheItemsAreFoundByTheirShortcuts)
{
    Import(*host, targetNode, Export(*src, tools, ExportAllFields));
    CItem* full = Imported("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->GetTextShortcut(), "ts");
    EXPECT_EQ(full->m_keyShortcut, kCtrlF10);
    EXPECT_EQ(full->m_description, "desc");
    EXPECT_EQ(full->m_macro, "a}b");
    EXPECT_EQ(dst->m_keyShortcutMap[kCtrlF10], full);
    CItem* three = Imported("three");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->m_macro, "l1\r\nl2\r\nl3");
    EXPECT_EQ(Imported("plain")->m_keyShortcut, 0u);
    EXPECT_EQ(Imported("plain")->m_macro, "");

    for (const char* shortcut : {"ts", "tri"}) {
        // This lookup is not tied to one document, so the target's own index is asked separately
        // below.
        const TextShortcutList* found = LookupTextShortcut(shortcut);
        ASSERT_NE(found, nullptr) << shortcut;
        EXPECT_EQ(found->size(), 2u) << "the source's item and the imported one";
        CItem* indexed = nullptr;
        EXPECT_TRUE(dst->m_itemIndex->Lookup(shortcut, indexed));
    }
    EXPECT_TRUE(GlobalItemList.Contains(full));
    EXPECT_TRUE(dst->IsModified());
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(s_stateWhileAsking, StateDialog);
    EXPECT_EQ(host->listRefreshes, 1);
    EXPECT_EQ(host->visibleCalls, 2);
}

// A header's last label names the new folder, and its depth against the header before picks the
// parent. In the second case B goes below A and C below B; A/D has depth 2, so D goes below A
// again, and E with depth 1 goes below Target. The first header only sets the base depth, so A/B
// creates B and no A.
TEST_F(ImportTest, HandWrittenFiles)
{
    struct Case {
        const char* what;
        // A macro starts only at a "{" that opens a line and runs to the first closing brace
        // without a backslash before it. In the last case that is the one in "b}", so n is read as
        // an item again.
        std::string bytes;
        const char* shape;
    } cases[] = {
        {"a first header of depth 2 goes directly below the selected folder",
         "\r\n***** Folder: A/B *****\r\nx\t\t\t\t\t\t\t\t\r\n", "Top(Target(B[x]))"},
        {"shorter paths climb back up, labels lose their blanks",
         "*Folder:  A  *\r\n*Folder: A/B\r\n*Folder: A/B/C\r\n*Folder:A/D*\r\n*Folder: E\r\n",
         "Top(Target(A(B(C),D),E))"},
        {"items before the first header are left out", "early\t\t\t\t\t\t\t\t\r\n*Folder: F\r\nlate\t\t\t\t\t\t\t\t\r\n",
         "Top(Target(F[late]))"},
        {"\"{\" inside an item line starts no macro",
         "one\t\t\t\t\t\tdesc {x\t\t\r\nname{2\t\t\t\t\t\t\t\t\r\nlast\t\t\t\t\t\t\t\t",
         "Top(Target[one,name{2,last])"},
        {"a macro reads on until an unescaped brace", "m\t\t\t\t\t\t\t\t\r\n{a\\}\r\nb}\r\n\r\nn\t\t\t\t\t\t\t\t\r\n",
         "Top(Target[m,n])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Import(*host, targetNode, c.bytes);
        EXPECT_EQ(TargetShape(), c.shape);
        EXPECT_TRUE(ScriptedPrompts::Shown().empty());
        ResetTarget();
    }
}

// The item lines here have eight tabs, with the key text after the fourth.
TEST_F(ImportTest, KeyTextsAndTabsInNames)
{
    Import(*host, targetNode,
           "k\t\t\t\tCtrl + F10\t\t\t\t\r\nnone\t\t\t\t\t\t\t\t\r\nno separators\r\n");
    EXPECT_EQ(Imported("k")->m_keyShortcut, kCtrlF10);
    EXPECT_EQ(Imported("none")->m_keyShortcut, 0u);
    EXPECT_NE(Imported(""), nullptr) << "a line without separators is an item without a name";
    ResetTarget();

    // A tab inside a field would read as a separator. It comes back as a blank, so the imported
    // shortcut is found as "t x".
    Item(*src, *FolderAt(*src, tools), "tab\tname", "t\tx");
    Import(*host, targetNode, Export(*src, tools, ExportTextShortcut));
    EXPECT_NE(Imported("tab name"), nullptr);
    EXPECT_NE(LookupTextShortcut("t x"), nullptr);
}

TEST_F(ImportTest, ParseFailuresImportNothing)
{
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"1025 folder headers", Headers(1025) + "x\t\t\t\t\t\t\t\t\r\n"},
        {"the file ends inside a macro", "*Folder: A\r\nx\t\t\t\t\t\t\t\t\r\n{abc\r\r\ndef\r\r\n"},
        {"a macro ending in a backslash reads to the end", "x\t\t\t\t\t\t\t\t\r\n{abc\\}\r\n\r\n"},
        {"a folder line without a colon", "*Folder: A\r\nx\t\t\t\t\t\t\t\t\r\n** Tools **\r\n"},
    };
    // The source's items are counted too; the number must not change, even where a good folder and
    // item precede the bad line.
    int items = GlobalItemList.GetCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts::Shown().clear();
        // Cleared so that the check below sees the import set the flag, which it does even when
        // nothing is imported.
        dst->SetModifiedFlag(FALSE);
        Import(*host, targetNode, c.bytes);
        EXPECT_EQ(TargetShape(), "Top(Target)");
        EXPECT_EQ(GlobalItemList.GetCount(), items);
        ASSERT_EQ(ScriptedPrompts::Shown().size(), 1u);
        EXPECT_EQ(ScriptedPrompts::Shown()[0], "An error has occured while parsing the file.");
        EXPECT_TRUE(dst->IsModified());
        EXPECT_EQ(g_appState, StateActive);
    }

    MacroImportReader missing(s_temp.Path("missing.txt"));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Read());

    CString path = s_temp.Path("limit.txt");
    WriteFileBytes(path, Headers(1024));
    MacroImportReader limit(path);
    EXPECT_TRUE(limit.Read());
    EXPECT_EQ(limit.GetFolderCount(), 1024);
}

// C goes directly below the root and sets the base depth of 3. D has depth 1 and would have to
// climb two levels from there, past the root, so the import stops with C and its item in place.
TEST_F(ImportTest, AClimbPastTheTopKeepsTheFoldersPlacedBefore)
{
    HTREEITEM root = Tree(*dst).GetRootItem();
    Import(*host, root, "*Folder: A/B/C\r\nc\t\t\t\t\t\t\t\t\r\n*Folder: D\r\nd\t\t\t\t\t\t\t\t\r\n");
    EXPECT_EQ(TargetShape(), "Top(Target,C[c])");
    ASSERT_EQ(ScriptedPrompts::Shown().size(), 1u);
    EXPECT_EQ(ScriptedPrompts::Shown()[0], "An error has occured while parsing the file.");
    EXPECT_EQ(host->redraws, 1);
    EXPECT_EQ(host->previewUpdates, 1);
    EXPECT_EQ(host->listRefreshes, 1);
    EXPECT_TRUE(dst->IsModified());
    EXPECT_EQ(g_appState, StateActive);
}

TEST_F(ImportTest, CancelStillMarksTheDocumentModified)
{
    // An empty path stands for a cancelled file prompt.
    s_importPath.clear();
    ImportMacros(*host, targetNode);
    EXPECT_EQ(s_stateWhileAsking, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(dst->IsModified());
    EXPECT_EQ(host->listRefreshes, 1);
    EXPECT_EQ(TargetShape(), "Top(Target)");
}

// The path is the text after the colon, without the blanks and stars around it, cut at each slash.
// Empty parts are kept, so "/a/" gives three and an empty path gives one. The word before the
// colon does not matter, but without a colon the line is refused.
TEST(ImportFolderLine, PathsOfHeaders)
{
    struct Case {
        const char* line;
        BOOL ok;
        std::vector<std::string> parts;
    } cases[] = {
        {"************ Folder: Tools/Web *************", TRUE, {"Tools", "Web"}},
        {"*Folder:  a//b  *", TRUE, {"a", "", "b"}},
        {"*x: /a/", TRUE, {"", "a", ""}},
        {"*Folder: ", TRUE, {""}},
        {"** Tools **", FALSE, {}},
        {"*****", FALSE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<CString> parts;
        EXPECT_EQ(ParseImportFolderLine(c.line, parts), c.ok);
        std::vector<std::string> got(parts.begin(), parts.end());
        EXPECT_EQ(got, c.parts);
    }
}

// A closing brace counts unless a backslash stands right before it: "a\}b}" passes over the first
// and finds the second.
TEST(ImportMacroEnd, UnescapedBraces)
{
    struct Case {
        const char* line;
        BOOL found;
    } cases[] = {{"}", TRUE}, {"abc}", TRUE}, {"a\\}", FALSE}, {"a\\}b}", TRUE}, {"{abc", FALSE}, {"", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(FindUnescapedBrace(c.line), c.found) << c.line;
}

} // namespace
