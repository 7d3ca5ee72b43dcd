/*
 * Reads hand-built byte fixtures into documents and writes documents back, then checks the tree,
 * folders, items and lookup tables that result. Read fills a document from bytes and Written gives
 * the bytes a document stores, so the tests chain them to prove a round trip, often through a
 * second document. Each tree node carries its CFolder as item data, which is how the tests get
 * from the tree to the folders. Two globals steer the results: the save-settings switch decides
 * which tree states are written, and g_osVersion decides the node images.
 */
#include "DocumentFixture.h"
#include "fw/CArchiveException.h"
#include "model/Settings.h"

#include <cstring>

namespace {

class DocumentRecord : public DocumentTest {};

// Lists a folder's label, then its whole subtree, then its next sibling. For Work(Mail,Code),Home
// this gives Work, Mail, Code, Home. Every node visited must have a folder as item data, because
// the label is read through that pointer unchecked.
std::vector<std::string> PreOrderLabels(const FolderTree& tree, HTREEITEM parent = TVI_ROOT)
{
    std::vector<std::string> labels;
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node)) {
        labels.push_back(reinterpret_cast<CFolder*>(tree.GetItemData(node))->m_label.GetString());
        for (const std::string& label : PreOrderLabels(tree, node))
            labels.push_back(label);
    }
    return labels;
}

TEST_F(DocumentRecord, EmptyDocumentIsTwentyBytes)
{
    // Five ints of four bytes make the twenty: the frame rectangle as left 0, top 0, right 300,
    // bottom 100, then a root folder count of 0.
    COrbKeysDoc& document = NewDocument();
    std::string expected = Bytes().Int(0).Int(0).Int(300).Int(100).Int(0);
    EXPECT_EQ(Written(document), expected);
}

TEST_F(DocumentRecord, TwoLevelFixtureReadsIntoTreeFoldersAndRegistries)
{
    COrbKeysDoc& document = NewDocument();
    Read(document, TwoLevelDocument());

    // In the shape text a star marks an expanded node, square brackets hold a folder's items and
    // round brackets its subfolders. Mail has no star, so it must come back collapsed.
    EXPECT_EQ(Shape(Tree(document)), "Work*[First,Second](Mail[Signature],Code*),Home*[Home item]");
    EXPECT_EQ(PreOrderLabels(Tree(document)), (std::vector<std::string>{"Work", "Mail", "Code", "Home"}));
    EXPECT_EQ(document.m_frameRect.left, 10);
    EXPECT_EQ(document.m_frameRect.bottom, 300);

    CFolder* work = FolderAt(document, Tree(document).GetRootItem());
    EXPECT_EQ(work->m_treeItem, Tree(document).GetRootItem());
    EXPECT_STREQ(work->m_description, "about Work");
    EXPECT_EQ(work->m_appMode, ListedApplicationsOnly);
    // ASSERT leaves the test here if the list is empty, because the next check dereferences its
    // first element.
    ASSERT_EQ(work->m_appTitles.GetCount(), 1);
    EXPECT_STREQ(*work->m_appTitles.begin(), "Notepad");
    EXPECT_STREQ(work->m_textShortcutFont.lfFaceName, "Arial");
    EXPECT_STREQ(work->m_macroFont.lfFaceName, "Courier");

    // Every item is in its folder, the global list, the index (also under ""), the key map and,
    // not being templates, the text shortcut map.
    EXPECT_EQ(GlobalItemList.GetCount(), 4);
    EXPECT_EQ(document.m_itemIndex->GetItemCount(), 4);
    // One shortcut for each of the four items. The item without a shortcut text is looked up too,
    // so it must be indexed like the others.
    for (const char* shortcut : {"ab", "", "sig", "hm"}) {
        CItem* item = nullptr;
        EXPECT_TRUE(document.m_itemIndex->Lookup(shortcut, item)) << shortcut;
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(GlobalItemList.Contains(item));
        EXPECT_TRUE(TextShortcutMap.Contains(item));
        EXPECT_NE(item->m_folder, nullptr);
    }
    // The count is checked first, since the next line follows the stored pointer and needs the key
    // to be present.
    ASSERT_EQ(document.m_keyShortcutMap.count(0x20041), 1u);
    EXPECT_STREQ(document.m_keyShortcutMap[0x20041]->m_name, "Signature");

    CFolder* home = FolderAt(document, Tree(document).GetNextSiblingItem(Tree(document).GetRootItem()));
    ASSERT_EQ(home->m_items.size(), 1u);
    EXPECT_EQ(home->m_items[0]->m_tasks.size(), 1u);
    EXPECT_NE(home->m_items[0]->m_mouseActivation, nullptr);
}

TEST_F(DocumentRecord, WritingBackGivesTheSameBytes)
{
    // With the switch off, both states would be written as -1 and the bytes would differ. A
    // fixture state of -1 would not survive either: such a folder is shown expanded and would be
    // written as 1.
    SetSaveSettingsOnExit(1);
    // Tree states 0 and 1 only: the writer records the state the tree shows.
    std::string mail = FolderNode(FolderRecord("Mail", 0, {{"sig", "Signature", 0x20041}}));
    std::string work = FolderNode(FolderRecord("Work", 1, {{"ab", "First"}, {"", "Second"}}, {"Notepad"}), {mail});
    std::string home = FolderNode(FolderRecord("Home", 1, {{"hm", "Home item", 0, 0, 1, true}}));
    std::string fixture = DocumentBytes({work, home}, -100);

    COrbKeysDoc& document = NewDocument();
    Read(document, fixture);
    EXPECT_EQ(Written(document), fixture);
}

TEST_F(DocumentRecord, TreeStatesAndImages)
{
    std::string document3 = DocumentBytes({FolderNode(FolderRecord("open", 1, {})),
                                           FolderNode(FolderRecord("closed", 0, {})),
                                           FolderNode(FolderRecord("unknown", -1, {}))});
    // Each case expects the same expanded and collapsed nodes and differs only in the images.
    // Where images follow the state, normal and selected image are equal, 1 for expanded and 0 for
    // collapsed. Elsewhere every node keeps the pair 0 and 1, whatever its state.
    struct Case {
        int osVersion;
        int images[3];   // image of open, closed, unknown; the selected image is the same
        int selected[3];
    } cases[] = {
        {5, {1, 0, 1}, {1, 0, 1}},      // XP: images follow the state
        {4, {1, 0, 1}, {1, 0, 1}},
        {-1, {0, 0, 0}, {1, 1, 1}},     // other systems: as inserted
        {1, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Set before the document is created and read, so the whole load runs under this version.
        g_osVersion = c.osVersion;
        COrbKeysDoc& document = NewDocument();
        Read(document, document3);
        EXPECT_EQ(Shape(Tree(document)), "open*,closed,unknown*");
        int index = 0;
        for (HTREEITEM node = Tree(document).GetRootItem(); node; node = Tree(document).GetNextSiblingItem(node), ++index) {
            // No case expects -1, so a call that fills in nothing shows up as a mismatch.
            int image = -1, selected = -1;
            Tree(document).GetItemImage(node, image, selected);
            EXPECT_EQ(image, c.images[index]) << "os " << c.osVersion << " node " << index;
            EXPECT_EQ(selected, c.selected[index]) << "os " << c.osVersion << " node " << index;
        }
    }
}

TEST_F(DocumentRecord, WriterRecordsTreeStateOnlyWithSaveSettingsOnExit)
{
    COrbKeysDoc& document = NewDocument();
    HTREEITEM open = AddFolder(document, "open");
    AddFolder(document, "closed");
    Tree(document).SetItemState(open, TVIS_EXPANDED, TVIS_EXPANDED);
    // Writes the document, reads the bytes into a fresh one and collects the stored state of each
    // root folder. It reads m_treeState and not the tree, because -1 and 1 both show as expanded
    // there and could not be told apart.
    auto statesWritten = [&]() {
        COrbKeysDoc& copy = NewDocument();
        Read(copy, Written(document));
        std::vector<int> states;
        for (HTREEITEM node = Tree(copy).GetRootItem(); node; node = Tree(copy).GetNextSiblingItem(node))
            states.push_back(FolderAt(copy, node)->m_treeState);
        return states;
    };
    // The document stays the same between the two calls, so the switch alone turns -1, -1 into 1,
    // 0.
    SetSaveSettingsOnExit(0);
    EXPECT_EQ(statesWritten(), (std::vector<int>{-1, -1}));
    SetSaveSettingsOnExit(1);
    EXPECT_EQ(statesWritten(), (std::vector<int>{1, 0}));
}

// Checks both directions: the text must not appear in the written bytes, yet a second document
// must get it back unchanged. The stored form therefore has to be reversible.
TEST_F(DocumentRecord, PasswordsAreNeverWrittenPlain)
{
    COrbKeysDoc& document = NewDocument();
    HTREEITEM node = AddFolder(document, "locked");
    FolderAt(document, node)->m_password = "secret-word";
    FolderAt(document, node)->m_passwordEnabled = 1;
    AddFolder(document, "open");
    std::string bytes = Written(document);
    EXPECT_EQ(bytes.find("secret-word"), std::string::npos);

    COrbKeysDoc& copy = NewDocument();
    Read(copy, bytes);
    EXPECT_STREQ(FolderAt(copy, Tree(copy).GetRootItem())->m_password, "secret-word");
    EXPECT_STREQ(FolderAt(copy, Tree(copy).GetNextSiblingItem(Tree(copy).GetRootItem()))->m_password, "");
}

TEST_F(DocumentRecord, FontFaceIsTerminatedAndRecordNeedsADocument)
{
    std::string record = FolderRecord("F", 1, {});
    size_t face = record.find("Arial");
    // Overwrites the whole face field with characters and no terminator. The replacement is
    // exactly as long as the field, so everything after it in the record keeps its place.
    record.replace(face, LF_FACESIZE, std::string(LF_FACESIZE, 'x'));

    COrbKeysDoc& document = NewDocument();
    {
        CMemFile file(record.data(), record.size());
        CArchive ar(&file, CArchive::load);
        // The folder record can only be read from an archive that knows its document. The second
        // half of the test leaves this line out and expects the exception.
        ar.m_pDocument = &document;
        CFolder folder;
        folder.Serialize(ar);
        // The reader has to end the name itself, giving up the last of the LF_FACESIZE characters
        // for the terminator.
        EXPECT_EQ(strlen(folder.m_textShortcutFont.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
    }
    CMemFile file(record.data(), record.size());
    CArchive ar(&file, CArchive::load);
    CFolder folder;
    EXPECT_THROW(folder.Serialize(ar), CArchiveException);
}

// Titles are appended on every call, while mode and font are simply replaced. Each folder passes
// its own list on to its children after it has received its parent's. The first call makes child
// and grandchild both Own;Calc. The second makes child Own;Calc;Calc and appends all three to the
// grandchild's two, which gives five.
TEST_F(DocumentRecord, SetPropertiesToSubfoldersAppendsTitlesEachTime)
{
    COrbKeysDoc& document = NewDocument();
    HTREEITEM parent = AddFolder(document, "parent");
    HTREEITEM child = AddFolder(document, "child", parent);
    HTREEITEM grandchild = AddFolder(document, "grandchild", child);
    CFolder* top = FolderAt(document, parent);
    top->m_appMode = NotListedApplications;
    top->m_appTitles.AddTail("Calc");
    strcpy(top->m_macroFont.lfFaceName, "Courier");
    FolderAt(document, child)->m_appTitles.AddTail("Own");

    top->CopyPropertiesToSubfolders(Tree(document));
    top->CopyPropertiesToSubfolders(Tree(document));

    auto titles = [](CFolder* folder) {
        std::string text;
        for (const CString& title : folder->m_appTitles)
            text += std::string(title.GetString()) + ";";
        return text;
    };
    EXPECT_EQ(titles(FolderAt(document, child)), "Own;Calc;Calc;");
    EXPECT_EQ(titles(FolderAt(document, grandchild)), "Own;Calc;Own;Calc;Calc;");
    EXPECT_EQ(FolderAt(document, grandchild)->m_appMode, NotListedApplications);
    EXPECT_STREQ(FolderAt(document, grandchild)->m_macroFont.lfFaceName, "Courier");
}

} // namespace
