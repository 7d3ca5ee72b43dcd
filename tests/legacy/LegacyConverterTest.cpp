/*
 * Builds old text-format documents in memory, writes them to a temporary folder and checks what
 * opening them with a Yes to the conversion question produces. Nested folder descriptions become
 * one main file and item descriptions become side files, tied together by the number each folder
 * record carries. Further tests call the line reader, the format check, the side-file naming and
 * the macro rewriting directly, without a document. Expected trees are written as one string, with
 * items in square brackets and child folders in round ones.
 */
#include "tests/documents/DocumentFixture.h"

#include "model/LegacyConverter.h"
#include "model/LegacyMacroUpgrade.h"
#include "model/LegacyTextCheck.h"
#include "fw/CException.h"
#include "fw/CFile.h"

namespace {

struct LegacyItem {
    std::string shortcut;
    std::string macro = "text";
    std::string description = "about";
    int flags = 0;
    int ctrl = 0, alt = 0, shift = 0, key = 0;
};

struct LegacyFolder {
    std::string label;
    // Number of the side file that holds this folder's items. A folder may name a file that was
    // never written; it is then expected to open without items and without failing the conversion.
    int side = 0;
    std::vector<LegacyFolder> children;
    std::string firstLine = "c:\\icons\\x.ico";   // a version number or the icon file
};

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Writes one folder record with its children inside the same braces. The flags for children and
// for a next sibling come before the child records, so the caller has to pass in whether a sibling
// follows.
std::string Block(const LegacyFolder& folder, bool nextSibling)
{
    std::string text = Lines({"{", folder.firstLine});
    // atoi gives 0 for an icon path, so a record without a version stays below every limit here
    // and has just the eight plain lines besides its children. Version 101 passes the limits 10
    // and 100, and 105 passes them all.
    int version = atoi(folder.firstLine.c_str());
    if (version > 10)
        text += Lines({"c:\\icons\\x.ico"});
    text += Lines({"4", std::to_string(folder.side)});
    if (version > 10)
        text += Lines({"p", "p", "p", "1"});
    if (version > 100) {
        text += Lines({"p", "p", "p"});
        if (version > 102)
            text += Lines({"p"});
        text += Lines({"1", "1", "s", "s", "s", "s", "s"});
    }
    if (version > 104)
        text += Lines({"Notepad", "", "Calc", "", "", "1"});
    if (version > 103)
        text += Lines({"0"});
    text += Lines({folder.label, folder.children.empty() ? "n" : "y", nextSibling ? "y" : "n"});
    for (size_t i = 0; i < folder.children.size(); ++i)
        text += Block(folder.children[i], i + 1 < folder.children.size());
    return text + Lines({"}"});
}

std::string MainFile(const std::vector<LegacyFolder>& roots)
{
    std::string text;
    for (size_t i = 0; i < roots.size(); ++i)
        text += Block(roots[i], i + 1 < roots.size());
    return text;
}

std::string SideFile(const std::vector<LegacyItem>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        const LegacyItem& item = items[i];
        text += Lines({"y", item.shortcut, item.macro, item.description, std::to_string(item.flags), "2", "x",
                       std::to_string(item.ctrl), std::to_string(item.alt), std::to_string(item.shift), "x",
                       std::to_string(item.key)});
        // The first record alone is followed by four more lines. A reader that did not pass over
        // them would find "skip" where it expects the "y" or "n" of the next item.
        if (i == 0)
            text += Lines({"skip", "skip", "skip", "skip"});
    }
    return text + Lines({"n"});
}

LONGLONG FixedNow()
{
    return 1700000000;
}

class LegacyConversion : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        g_clock.now = &FixedNow;
    }
    void TearDown() override
    {
        // DefaultItem is a global and not a member, so an item set by one test would otherwise
        // still be there for the next. Deleting a null pointer does nothing.
        delete DefaultItem;
        DefaultItem = nullptr;
        DocumentTest::TearDown();
    }

    // Writes the main file (and side files by number) and opens it, answering Yes to convert.
    COrbKeysDoc& Convert(const std::string& main, const std::vector<std::pair<int, std::string>>& sides,
                         const char* name = "old.ujd", const CString& folder = CString())
    {
        CString base = folder.IsEmpty() ? m_folder.Folder() : folder;
        CString path = base + "\\" + name;
        WriteFileBytes(path, main);
        for (const auto& [number, bytes] : sides)
            WriteFileBytes(LegacySideFilePath(path, number), bytes);
        ScriptedPrompts::Answers().push_back(IDYES);
        COrbKeysDoc& document = NewDocument();
        // The fatal ASSERT form returns without a value, which a function that returns a reference
        // cannot do, so a failed open is recorded and the test goes on.
        EXPECT_TRUE(document.OnOpenDocument(path));
        m_lastPath = path;
        return document;
    }

    CItem* ItemOf(COrbKeysDoc& document, int index)
    {
        return FolderAt(document, Tree(document).GetRootItem())->m_items.at(index);
    }

    TempFolder m_folder;
    CString m_lastPath;
};

TEST_F(LegacyConversion, OneFolderWithTwoItems)
{
    COrbKeysDoc& document = Convert(MainFile({{"Work", 3}}),
                                    {{3, SideFile({{"ab", "<w500>abc<enter>", "first", 3, 1, 0, 1, 65},
                                                   {"", "plain", "a description of thirty-five chars."}})}});
    EXPECT_EQ(Shape(Tree(document)), "Work[ab,a description of thirty-five c]");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.m_converted, 1);

    CItem* first = ItemOf(document, 0);
    EXPECT_STREQ(first->m_macro, "<wx>(500)abc\r\n");
    // The first macro was rewritten and carries the fixed time. The second, "plain", needed no
    // rewriting and is checked below not to carry it.
    EXPECT_EQ(first->m_modified.GetTime(), FixedNow());
    // Key 65 is 0x41, shift adds 0x10000 and ctrl adds 0x20000, which gives 0x30041. Alt adds
    // 0x40000: the last conversion test expects 0x60042 for ctrl, alt and key 66.
    EXPECT_EQ(first->m_keyShortcut, 0x30041u);
    EXPECT_EQ(first->m_passTextThroughClipboard, 1);
    EXPECT_EQ(first->m_autoExpand, 1);
    EXPECT_EQ(first->m_canBePartOfWord, 0);
    EXPECT_EQ(first->m_playbackSpeed, 2);
    EXPECT_EQ(document.m_keyShortcutMap[0x30041], first);

    CItem* second = ItemOf(document, 1);
    EXPECT_NE(second->m_modified.GetTime(), FixedNow());
    CItem* found = nullptr;
    EXPECT_TRUE(document.m_itemIndex->Lookup("", found));
    EXPECT_EQ(found, second);
    EXPECT_EQ(GlobalItemList.GetCount(), 2);
}

TEST_F(LegacyConversion, RecordVersions)
{
    LegacyFolder v101{"v101", 1};
    v101.firstLine = "101";
    LegacyFolder v105{"v105", 2};
    v105.firstLine = "105";
    COrbKeysDoc& document = Convert(MainFile({v101, v105, {"noversion", 3}}), {});
    EXPECT_EQ(Shape(Tree(document)), "v101,v105,noversion");
    HTREEITEM node = Tree(document).GetRootItem();
    CFolder* first = FolderAt(document, node);
    EXPECT_STREQ(first->m_iconFile, "c:\\icons\\x.ico");
    EXPECT_EQ(first->m_iconIndex, 4);
    EXPECT_EQ(first->m_appTitles.GetCount(), 0);
    EXPECT_EQ(first->m_treeState, -1);
    CFolder* second = FolderAt(document, node = Tree(document).GetNextSiblingItem(node));
    EXPECT_EQ(second->m_appTitles.GetCount(), 5);
    EXPECT_EQ(second->m_appMode, ListedApplicationsOnly);
    EXPECT_EQ(second->m_treeState, 0);
    CFolder* third = FolderAt(document, Tree(document).GetNextSiblingItem(node));
    EXPECT_STREQ(third->m_iconFile, "c:\\icons\\x.ico");
    EXPECT_EQ(third->m_legacyFileNumber, 3);
}

TEST_F(LegacyConversion, NestedChildrenAndSiblings)
{
    LegacyFolder a{"A", 1, {{"A1", 2, {{"A1x", 3}}}, {"A2", 4}}};
    COrbKeysDoc& document = Convert(MainFile({a, {"B", 5}}), {{3, SideFile({{"deep"}})}});
    EXPECT_EQ(Shape(Tree(document)), "A(A1(A1x[deep]),A2),B");
}

TEST_F(LegacyConversion, DeclinedClashDropsOnlyThatItem)
{
    DefaultItem = new CItem;
    DefaultItem->SetTextShortcut("dup");
    g_clashPrompts.askRename = []() { return IDNO; };
    // "dup" is the first record, so the four extra lines behind it still have to be passed over
    // although the item itself is dropped; otherwise "two" would be misread.
    COrbKeysDoc& document = Convert(MainFile({{"F", 1}}), {{1, SideFile({{"dup"}, {"two"}, {"three"}})}});
    EXPECT_EQ(Shape(Tree(document)), "F[two,three]");
}

TEST_F(LegacyConversion, SideFileNames)
{
    // The path is lower-cased and its extension gives way to the number, padded to three digits. A
    // ".ujd" inside a folder name stays, and a name without an extension gets the number appended.
    EXPECT_STREQ(LegacySideFilePath("C:\\Docs\\Work.ujd", 5), "c:\\docs\\work.005");
    EXPECT_STREQ(LegacySideFilePath("C:\\a.ujd.old\\Doc.UJD", 12), "c:\\a.ujd.old\\doc.012");
    EXPECT_STREQ(LegacySideFilePath("C:\\dir\\doc", 7), "c:\\dir\\doc.007");

    CString folder = m_folder.Path("a.ujd.old");
    CreateDirectoryA(folder, nullptr);
    COrbKeysDoc& inFolder = Convert(MainFile({{"F", 1}}), {{1, SideFile({{"x"}})}}, "doc.ujd", folder);
    EXPECT_EQ(Shape(Tree(inFolder)), "F[x]");
    COrbKeysDoc& bare = Convert(MainFile({{"G", 2}}), {{2, SideFile({{"y"}})}}, "bare", folder);
    EXPECT_EQ(Shape(Tree(bare)), "G[y]");
    DeleteFileA(folder + "\\doc.ujd");
    DeleteFileA(folder + "\\doc.001");
    DeleteFileA(folder + "\\bare");
    DeleteFileA(folder + "\\bare.002");
    RemoveDirectoryA(folder);
}

TEST_F(LegacyConversion, LongLinesAreSplitNeverOverrun)
{
    std::string longLabel(20000, 'L');
    CMemFile file((longLabel + "\r\nnext\r\n").data(), longLabel.size() + 8);
    CArchive ar(&file, CArchive::load);
    CString line;
    // The limit passed in is 1022, yet a full piece holds 1024 characters and the returned count
    // says so. 20000 characters make 19 such pieces, 19456 in all, and leave 544 for the next.
    EXPECT_EQ(ReadLegacyLine(ar, line, 1022), 1024);
    EXPECT_EQ(line.GetLength(), 1024);
    // Starts at 1 for the piece read above. The check for a count over 0 ends the loop at the end
    // of the data should "next" never come.
    int pieces = 1;
    while (line != "next" && ReadLegacyLine(ar, line, 1022) > 0)
        ++pieces;
    EXPECT_EQ(pieces, 21);   // 19 pieces of 1024, the rest with its CR LF, then "next"

    CMemFile loneBreaks(std::string("a\rb\nc\r\n").data(), 7);
    CArchive breaks(&loneBreaks, CArchive::load);
    // Only CR followed directly by LF ends a line; a single CR or LF stays in the text. At the end
    // of the data the count is 0 and the line is emptied.
    ReadLegacyLine(breaks, line, 100);
    EXPECT_STREQ(line, "a\rb\nc");
    EXPECT_EQ(ReadLegacyLine(breaks, line, 100), 0);
    EXPECT_STREQ(line, "");

    COrbKeysDoc& document = Convert(MainFile({{std::string(20000, 'x'), 1}}), {});
    EXPECT_NE(Tree(document).GetRootItem(), nullptr);
}

TEST_F(LegacyConversion, DeepNestingStopsWithAMessage)
{
    LegacyFolder chain{"leaf", 0};
    // Each of the 299 rounds wraps the chain so far in a new parent, so with the leaf the file
    // nests 300 folders.
    for (int level = 1; level < 300; ++level)
        chain = LegacyFolder{"level", 0, {chain}};
    COrbKeysDoc& document = Convert(MainFile({chain}), {});
    int depth = 0;
    for (HTREEITEM node = Tree(document).GetRootItem(); node; node = Tree(document).GetChildItem(node))
        ++depth;
    EXPECT_EQ(depth, kMaxFolderDepth);
    ASSERT_FALSE(ScriptedPrompts::Shown().empty());
    EXPECT_EQ(ScriptedPrompts::Shown().back(), "Conversion error !");
}

TEST_F(LegacyConversion, DamagedSideFileKeepsEarlierItems)
{
    // The macro of "bad" has no parenthesis after <actwin>, which makes the upgrade throw. Side
    // file 1 ends there, so "later" is lost too, while folder G still gets its item from side file
    // 2.
    COrbKeysDoc& document = Convert(MainFile({{"F", 1}, {"G", 2}}),
                                    {{1, SideFile({{"ok"}, {"bad", "<actwin>no paren"}, {"later"}})},
                                     {2, SideFile({{"next"}})}});
    EXPECT_EQ(Shape(Tree(document)), "F[ok],G[next]");
    EXPECT_EQ(ScriptedPrompts::Shown().back(), "Conversion error !");
}

TEST_F(LegacyConversion, ConvertedDocumentSavesAndReopens)
{
    LegacyFolder a{"A", 1, {{"A1", 2}}};
    COrbKeysDoc& document = Convert(MainFile({a, {"B", 3}}),
                                    {{1, SideFile({{"a1"}, {"a2"}})}, {3, SideFile({{"b1", "x", "y", 0, 1, 1, 0, 66}})}});
    CString saved = m_folder.Path("converted.ujd");
    ASSERT_TRUE(document.OnSaveDocument(saved));
    COrbKeysDoc& reopened = NewDocument();
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    // Converted folders carry no recorded tree state, so they open expanded.
    EXPECT_EQ(Shape(Tree(document)), "A[a1,a2](A1),B[b1]");
    EXPECT_EQ(Shape(Tree(reopened)), "A*[a1,a2](A1*),B*[b1]");
    EXPECT_EQ(reopened.m_keyShortcutMap.count(0x60042), 1u);
}

TEST(LegacyTextCheck, OnlyTextOfTheFormatIsReadable)
{
    LegacyFolder versioned{"v105", 2, {{"child", 3}}};
    versioned.firstLine = "105";
    std::string binary("{\0\0\0\x14\0\0\0", 8);
    std::string withZero = MainFile({{"A", 1}});
    withZero[withZero.size() - 3] = '\0';
    std::string badSide = MainFile({{"A", 1}});
    badSide.replace(badSide.find("\r\n4\r\n1\r\n"), 10, "\r\n4\r\nx1\r\n");
    std::string badTreeState = MainFile({versioned});
    // The label is part of the search, so the tree-state line right before it is found and not
    // some other "0". The five characters replaced are that line and the breaks around it; the
    // label stays.
    badTreeState.replace(badTreeState.rfind("\r\n0\r\nv105"), 5, "\r\nno\r\n");
    // An empty number line is bad while more text follows, but a file that simply ends is
    // accepted. Zero bytes outrank the other complaints: the binary case lacks a proper opening
    // line too, yet it is reported as LegacyTextHasZeroBytes.
    struct Case {
        const char* what;
        std::string text;
        LegacyTextVerdict verdict;
    } cases[] = {
        {"one folder", MainFile({{"A", 1}}), LegacyTextReadable},
        {"versions, children and siblings", MainFile({versioned, {"B", 4}}), LegacyTextReadable},
        {"a label longer than its line", MainFile({{std::string(20000, 'x'), 1}}), LegacyTextReadable},
        {"signed and blank-padded numbers", "{\r\nicon\r\n -4 \r\n+1\r\nL\r\nn\r\nn\r\n}\r\n", LegacyTextReadable},
        {"cut short: the end reads as empty lines", "{\r\nc:\\icons\\x.ico\r\n", LegacyTextReadable},
        {"an empty number line before the end", "{\r\nicon\r\n\r\n1\r\nL\r\nn\r\nn\r\n}\r\n", LegacyTextBadNumber},
        {"what follows the last block is not read", MainFile({{"A", 1}}) + "trailing words", LegacyTextReadable},
        {"a binary document whose left edge is 123", binary, LegacyTextHasZeroBytes},
        {"a zero byte anywhere", withZero, LegacyTextHasZeroBytes},
        {"first line is not the opening block", "{x\r\n", LegacyTextNoOpeningBlock},
        {"opening block with a bare line feed", "{\nicon\n", LegacyTextNoOpeningBlock},
        {"only the brace", "{", LegacyTextNoOpeningBlock},
        {"side-file number is not a number", badSide, LegacyTextBadNumber},
        {"tree state is not a number", badTreeState, LegacyTextBadNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.verdict, CheckLegacyText(reinterpret_cast<const BYTE*>(c.text.data()), c.text.size()));
    }
}

// Refused before the question (the bytes tell), and by the reader itself should it be reached:
// nothing is built, the file stays as it was.
TEST_F(LegacyConversion, TextThatIsNotTheFormatIsNeverConverted)
{
    std::string notTheFormat = "{\r\nicon\r\nfour\r\n1\r\nL\r\nn\r\nn\r\n}\r\n";
    CString path = m_folder.Path("odd.ujd");
    WriteFileBytes(path, notTheFormat);
    ScriptedPrompts::Answers().push_back(IDYES);
    COrbKeysDoc& opened = NewDocument();
    EXPECT_FALSE(opened.OnOpenDocument(path));
    ASSERT_EQ(ScriptedPrompts::Shown().size(), 1u);
    EXPECT_EQ(ScriptedPrompts::Shown()[0].find("prior version of ORB Keys. \n"), std::string::npos)
        << "no conversion question: " << ScriptedPrompts::Shown()[0];
    EXPECT_NE(ScriptedPrompts::Shown()[0].find("was not converted"), std::string::npos);
    EXPECT_EQ(Tree(opened).GetRootItem(), nullptr);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(ReadFileBytes(path), notTheFormat);

    // Setting the layout by hand and calling Serialize goes around the check made on opening, so
    // the reader's own refusal is tested. The archive is given its document here because no
    // OnOpenDocument does it.
    COrbKeysDoc& reader = NewDocument();
    reader.m_fileLayout = LegacyTextLayout;
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &reader;
    EXPECT_THROW(reader.Serialize(ar), CException);
    EXPECT_EQ(Tree(reader).GetRootItem(), nullptr);
    EXPECT_EQ(reader.m_converted, 0);
}

TEST(UpgradeLegacyMacro, Rewrites)
{
    // Missing arguments are filled in and present ones kept. An <lbox> without numbers gets seven
    // of them and the text "Help", while one with four numbers gets just three zeros. <actwin> is
    // filled up to four arguments, but only if it has at least two. A call whose parenthesis never
    // closes is left as it was.
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"<lbox>(\"Pick\", \"a\", \"b\")", "<qlist>(3, 5, 100, 100, 0, 0, 0, \"Pick\", \"Help\", \"a\", \"b\")"},
        {"<lbox>(1, 2, 3, 4, \"Pick\", \"a\")", "<qlist>(1, 2, 3, 4,0,0,0, \"Pick\", \"a\")"},
        {"<lbox>(\"Title\")", "<qlist>(3, 5, 100, 100, 0, 0, 0, \"Title\", \"Help\")"},
        {"<actwin>(\"T\", 1)", "<actwin>(\"T\", 1,0,\"\")"},
        {"<actwin>(\"T\", 1, 2)", "<actwin>(\"T\", 1, 2,\"\")"},
        {"<actwin>(\"T\", 1, 2, \"x\")", "<actwin>(\"T\", 1, 2, \"x\")"},
        {"<actwin>(\"T\", 1", "<actwin>(\"T\", 1"},
        {"<actwin>(\"T\")", "<actwin>(\"T\")"},
        {"<execapp>(notepad, c:\\f.txt)", "<execappexe>(notepad, \"\", \"\",  c:\\f.txt, 0)"},
        {"<execapp>(notepad) <execapp>(a, b)", "<execapp>(notepad) <execappexe>(a, \"\", \"\",  b, 0)"},
        {"<execapp>(a, b", "<execapp>(a, b"},
        {"<run>(abc, 1)", "<run>(abc)"},
        {"<run>(abc)", "<run>(abc)"},
        {"<externalmacro><ct:AMPM>x<enter>", "<extmacro><ct:A.M.P.M.>x\r\n"},
        {"plain text", "plain text"},
    };
    for (const Case& c : cases) {
        CString text = c.before;
        EXPECT_EQ(UpgradeLegacyMacro(text), strcmp(c.before, c.after) != 0) << c.before;
        EXPECT_STREQ(text, c.after) << c.before;
    }
    // A tag without an opening parenthesis right behind it throws an int, unlike an unclosed
    // parenthesis, which leaves the text alone and throws nothing.
    for (const char* broken : {"<lbox>\"x\"", "<actwin> x", "<execapp>"}) {
        CString text = broken;
        EXPECT_THROW(UpgradeLegacyMacro(text), int) << broken;
    }
}

} // namespace
