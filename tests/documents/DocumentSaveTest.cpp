/*
 * Saves, reopens, merges and closes documents on real files in a temporary folder, and checks what
 * is left on disk, in the tree and in the modified flag. ScriptedPrompts stands in for message
 * boxes: it records each text shown and hands out the answers a test has queued. Tests that act on
 * several documents put them into one local template first, and take the remaining ones out before
 * it is destroyed.
 */
#include "DocumentFixture.h"
#include "fw/CDocTemplate.h"

namespace {

class DocumentSave : public DocumentTest {
protected:
    // gtest builds a new fixture object for each test, so no test sees another's files. That lets
    // the file counts reveal leftovers of a save.
    TempFolder m_folder;
};

TEST_F(DocumentSave, SaveAndReopenKeepTheTree)
{
    // With the switch off, Mail would be stored as -1 and come back expanded, and the two shapes
    // would differ.
    SetSaveSettingsOnExit(1);   // collapsed folders stay collapsed
    COrbKeysDoc& document = NewDocument();
    Read(document, TwoLevelDocument());
    // Set by hand so that the cleared flag after the save proves that the save cleared it.
    document.SetModifiedFlag(TRUE);
    CString path = m_folder.Path("saved.ujd");
    ASSERT_TRUE(document.OnSaveDocument(path));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(m_folder.FileCount(), 1) << "no temporary file stays";

    COrbKeysDoc& reopened = NewDocument();
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(Shape(Tree(reopened)), Shape(Tree(document)));
    // Compares more than the shape does: the frame rectangle and every stored field must also
    // survive the reopening.
    EXPECT_EQ(ReadFileBytes(path), Written(reopened));
}

TEST_F(DocumentSave, FailedSaveKeepsTheOldFileAndTellsTheUser)
{
    CString path = m_folder.Path("keep.ujd");
    std::string old = TwoLevelDocument();
    WriteFileBytes(path, old);

    COrbKeysDoc& document = NewDocument();
    Read(document, TwoLevelDocument());
    // A node without its folder stops the writer half-way through the file.
    HTREEITEM broken = Tree(document).InsertItem("broken", 0, 1, TVI_ROOT);
    // Nothing sets item data for this node, so the writer finds no folder behind it.
    ASSERT_NE(broken, nullptr);
    document.SetModifiedFlag(TRUE);

    // A failed save must change nothing: the old file keeps its bytes, no partial file stays
    // beside it, and the document still counts as modified so the user can try again.
    EXPECT_FALSE(document.OnSaveDocument(path));
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(m_folder.FileCount(), 1);
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(ScriptedPrompts::Shown().size(), 1u);
    EXPECT_NE(ScriptedPrompts::Shown()[0].find("keep.ujd"), std::string::npos);
    // Takes the node without a folder out again before the fixture's teardown runs.
    Tree(document).DeleteItem(broken);
}

TEST_F(DocumentSave, SaveToAMissingFolderFailsWithTheReason)
{
    COrbKeysDoc& document = NewDocument();
    // The subfolder is never created, so no file can be opened at this path.
    CString path = m_folder.Path("missing\\doc.ujd");
    EXPECT_FALSE(document.OnSaveDocument(path));
    ASSERT_EQ(ScriptedPrompts::Shown().size(), 1u);
    EXPECT_NE(ScriptedPrompts::Shown()[0].find("doc.ujd"), std::string::npos);
}

TEST_F(DocumentSave, SaveAllSkipsUnchangedSharedDocumentsAndReportsFailures)
{
    CMultiDocTemplate documents(0, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr);
    COrbKeysDoc& mine = NewDocument();
    COrbKeysDoc& shared = NewDocument();
    COrbKeysDoc& untitled = NewDocument();
    // The call is made on one document but has to reach the others, which it can do through their
    // common template.
    for (COrbKeysDoc* document : {&mine, &shared, &untitled})
        documents.AddDocument(document);
    mine.SetPathName(m_folder.Path("mine.ujd"), FALSE);
    shared.SetPathName(m_folder.Path("shared.ujd"), FALSE);
    shared.SetNetworkShared(1);
    EXPECT_NE(shared.GetTitle().Find(" (Network shared)"), -1);

    // Three rules show in one call: the document that is not shared is written though unchanged,
    // the unchanged shared one is skipped, and the one without a path neither gets a file nor
    // makes the call fail.
    EXPECT_TRUE(mine.SaveAllDocuments());
    EXPECT_EQ(m_folder.FileCount(), 1) << "only the own document is written";

    shared.SetModifiedFlag(TRUE);
    EXPECT_TRUE(mine.SaveAllDocuments());
    EXPECT_EQ(m_folder.FileCount(), 2) << "a changed shared document is written";

    // Now the third document has a path, but in a folder that does not exist. One failed save is
    // enough to make the whole call return FALSE.
    untitled.SetPathName(m_folder.Path("gone\\x.ujd"), FALSE);
    EXPECT_FALSE(mine.SaveAllDocuments());
    for (COrbKeysDoc* document : {&mine, &shared, &untitled})
        documents.RemoveDocument(document);
}

TEST_F(DocumentSave, CloseAllStopsAtTheFirstCancelledQuestion)
{
    CMultiDocTemplate documents(0, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr);
    COrbKeysDoc* open[4] = {&NewDocument(), &NewDocument(), &NewDocument(), &NewDocument()};
    for (COrbKeysDoc* document : open)
        documents.AddDocument(document);
    open[1]->SetModifiedFlag(TRUE);   // answered No: closed without saving
    open[2]->SetModifiedFlag(TRUE);   // answered Cancel: the walk stops here
    ScriptedPrompts::Answers() = {IDNO, IDCANCEL};

    // The first document is unchanged and closes without a question. The second asks, gets No and
    // closes; the third asks, gets Cancel and stays. The fourth is never reached, hence two
    // prompts.
    open[0]->OnCloseAll();
    EXPECT_EQ(ScriptedPrompts::Shown().size(), 2u);
    // Reads the survivors from the template and does not touch the first two documents, which are
    // closed by now.
    std::vector<CDocument*> left;
    for (POSITION pos = documents.GetFirstDocPosition(); pos;)
        left.push_back(documents.GetNextDoc(pos));
    EXPECT_EQ(left, (std::vector<CDocument*>{open[2], open[3]}));
    for (CDocument* document : left)
        documents.RemoveDocument(document);
}

TEST_F(DocumentSave, NewDocumentHasOneSelectedFolder)
{
    COrbKeysDoc& document = NewDocument();
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(Shape(Tree(document)), "New Folder");
    EXPECT_EQ(Tree(document).GetSelectedItem(), Tree(document).GetRootItem());
    EXPECT_EQ(FolderAt(document, Tree(document).GetRootItem())->m_treeItem, Tree(document).GetRootItem());
    // Creating the starting folder must not count as a change, or closing an untouched new
    // document would ask to save it.
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentSave, MergeTwiceDuplicatesAndLegacyFilesAreRefused)
{
    CString path = m_folder.Path("other.ujd");
    WriteFileBytes(path, TwoLevelDocument());
    COrbKeysDoc& document = NewDocument();
    AddFolder(document, "Mine");
    EXPECT_TRUE(document.MergeFile(path));
    EXPECT_TRUE(document.MergeFile(path));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Shape(Tree(document)), "Mine,Work*[First,Second](Mail[Signature],Code*),Home*[Home item],"
                                     "Work*[First,Second](Mail[Signature],Code*),Home*[Home item]");
    ItemIndex::Position position = document.m_itemIndex->GetStartPosition();
    // Lookup gives a single item per text, so the walk over the index is needed to see how many
    // share one. Merging the same file twice must leave two items under "ab"; zero remains if the
    // text is missing.
    int inAb = 0;
    while (position) {
        CString text;
        const ItemBucket* bucket = nullptr;
        document.m_itemIndex->GetNextAssoc(position, text, bucket);
        if (text == "ab")
            inAb = bucket->GetCount();
    }
    EXPECT_EQ(inAb, 2);

    CString legacy = m_folder.Path("legacy.ujd");
    WriteFileBytes(legacy, "{\r\nicon\r\n0\r\n1\r\nOld\r\nn\r\nn\r\n}\r\n");
    // Cleared after the successful merges, so the checks below show that a refused merge leaves
    // the document unmodified.
    document.SetModifiedFlag(FALSE);
    EXPECT_FALSE(document.MergeFile(legacy));
    EXPECT_EQ(ScriptedPrompts::Shown().size(), 1u);
    EXPECT_FALSE(document.IsModified());

    CString padded = m_folder.Path("padded.ujd");
    // 123 is the code of '{', so this binary file starts with the same byte as a legacy one. It
    // must still be recognised by its content and refused for the three bytes appended to it,
    // which the message counts.
    WriteFileBytes(padded, TwoLevelDocument(123) + "{\r\n");
    EXPECT_FALSE(document.MergeFile(padded));
    ASSERT_EQ(ScriptedPrompts::Shown().size(), 2u);
    EXPECT_NE(ScriptedPrompts::Shown()[1].find("3 bytes that do not belong"), std::string::npos);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentSave, MergeOfADamagedFileKeepsWholeFolders)
{
    std::string whole = TwoLevelDocument();
    CString path = m_folder.Path("damaged.ujd");
    WriteFileBytes(path, whole.substr(0, whole.size() - 10));   // inside the last root's item
    COrbKeysDoc& document = NewDocument();
    // FALSE does not mean that nothing was merged. Work was read completely and stays with its
    // three items, so the document is modified; Home was cut short, and neither its folder nor its
    // item may remain.
    EXPECT_FALSE(document.MergeFile(path));
    EXPECT_EQ(Shape(Tree(document)), "Work*[First,Second](Mail[Signature],Code*)");
    EXPECT_EQ(GlobalItemList.GetCount(), 3);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ScriptedPrompts::Shown().size(), 1u);
}

} // namespace
