/*
 * Checks the two ways items leave a document, as clipboard blocks and as a templates file, against
 * bytes built by hand with the DocBytes helpers. Each reader gets well-formed data, then damaged
 * data, and each writer's output is compared with the expected bytes or read back. Items that a
 * reader hands out belong to the test and must be deleted, because the base fixture fails any test
 * that leaves items or shortcuts registered. Clipboard reads are all or nothing, whereas a damaged
 * templates file yields the records that were complete.
 */
#include "DocumentFixture.h"
#include "fw/CSharedFile.h"
#include "model/ClipboardRecords.h"
#include "model/TemplatesFile.h"

#include <cstring>

namespace {

class ClipboardBlocks : public DocumentTest {};
class TemplatesFile : public DocumentTest {
protected:
    void TearDown() override
    {
        // The templates belong to no document, so the base fixture would not free them. The walk
        // goes over a snapshot, so deleting items cannot disturb it, and all are gone before the
        // base class counts what is left.
        for (CItem* item : m_templates.Snapshot())
            delete item;
        m_templates.RemoveAll();
        DocumentTest::TearDown();
    }
    ItemList m_templates;
    TempFolder m_folder;
};

HGLOBAL BlockOf(const std::string& bytes, size_t extra = 0)
{
    // Any extra bytes are zero and follow the data, imitating a block larger than its contents.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size() + extra);
    memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

TEST_F(ClipboardBlocks, FormatsAreRegisteredByName)
{
    RegisterOrbClipboardFormats();
    char name[64] = {};
    GetClipboardFormatNameA(GetItemClipboardFormat(), name, sizeof name);
    EXPECT_STREQ(name, "ORB_CItem");
    GetClipboardFormatNameA(GetFolderClipboardFormat(), name, sizeof name);
    EXPECT_STREQ(name, "ORB_CFolder");
    GetClipboardFormatNameA(GetScheduleItemClipboardFormat(), name, sizeof name);
    EXPECT_STREQ(name, "ORB_CScheduleItem");
}

TEST_F(ClipboardBlocks, ItemBlocksRoundTripAndRejectGarbage)
{
    std::string expected = Bytes().Int(2).Raw(ItemRecord({"a", "A"})).Raw(ItemRecord({"b", "B", 0x30041, 0, 1, true}));
    std::vector<CItem*> items;
    // GlobalAlloc may round sizes up, so a reader has to go by the count and accept bytes after
    // the last record.
    HGLOBAL longer = BlockOf(expected, 50);
    ASSERT_TRUE(ReadItemBlock(longer, items));
    GlobalFree(longer);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[1]->m_name, "B");
    EXPECT_EQ(items[1]->m_keyShortcut, 0x30041u);

    HGLOBAL written = WriteItemBlock(items);
    ASSERT_NE(written, nullptr);
    // The whole block size is compared, so the writer may not leave spare bytes at the end.
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(written)), GlobalSize(written)), expected);
    GlobalUnlock(written);
    GlobalFree(written);
    for (CItem* item : items)
        delete item;

    std::vector<CItem*> none;
    // The first block claims 5 items but has only 3 bytes after the count, the second has a count
    // of -1, and the third is cut off inside the first record's icon file name.
    for (const std::string& garbage : {std::string("\x05\0\0\0abc", 7), std::string(200, '\xFF'), expected.substr(0, 40)}) {
        HGLOBAL block = BlockOf(garbage);
        EXPECT_FALSE(ReadItemBlock(block, none));
        GlobalFree(block);
    }
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(ReadItemBlock(nullptr, none));
}

TEST_F(ClipboardBlocks, FolderBlocksCarryTheSubtreeIntoAnotherDocument)
{
    COrbKeysDoc& source = NewDocument();
    Read(source, TwoLevelDocument());
    // The root item is the first root, Work. Its subtree holds three items (First, Second and
    // Signature), and Home stays behind.
    HGLOBAL block = WriteFolderBlock(source, Tree(source).GetRootItem());
    ASSERT_NE(block, nullptr);

    COrbKeysDoc& target = NewDocument();
    HTREEITEM under = AddFolder(target, "Target");
    HTREEITEM pasted = ReadFolderBlock(block, target, under);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Shape(Tree(target)), "Target(Work*[First,Second](Mail*[Signature],Code*))");
    EXPECT_EQ(target.m_itemIndex->GetItemCount(), 3);
    EXPECT_NE(ReadFolderBlock(block, target, TVI_ROOT), nullptr);
    // Four items in the source document plus three for each of the two pastes gives 10.
    EXPECT_EQ(GlobalItemList.GetCount(), 4 + 3 + 3);
    GlobalFree(block);

    std::string folder = FolderNode(FolderRecord("F", 1, {{"x", "X"}}));
    // Cutting 3 bytes leaves one byte of the final child count, so the read fails only after the
    // folder and its item have been read.
    for (const std::string& garbage : {folder.substr(0, folder.size() - 3), std::string(300, '\x01')}) {
        HGLOBAL bad = BlockOf(garbage);
        EXPECT_EQ(ReadFolderBlock(bad, target, TVI_ROOT), nullptr);
        GlobalFree(bad);
    }
    // Still 10, so the item read before the failure was removed again.
    EXPECT_EQ(GlobalItemList.GetCount(), 10);
}

TEST_F(TemplatesFile, CountAtOffsetZeroThenRecords)
{
    CString path = m_folder.Path("templates.ujt");
    std::string fixture = Bytes().Int(2).Raw(ItemRecord({"t1", "First"})).Raw(ItemRecord({"t2", "Second", 0, 1}));
    WriteBytes(path, fixture);
    ASSERT_TRUE(ReadTemplatesFile(path, m_templates));
    ASSERT_EQ(m_templates.GetCount(), 2);
    EXPECT_STREQ(m_templates.GetHead()->m_name, "First");
    for (CItem* item : m_templates) {
        EXPECT_TRUE(item->m_isTemplate);
        // Templates are kept apart from live items, so they can neither be triggered by a shortcut
        // nor show up among the document items.
        EXPECT_FALSE(TextShortcutMap.Contains(item));
        EXPECT_FALSE(GlobalItemList.Contains(item));
    }

    CString copy = m_folder.Path("copy.ujt");
    WriteTemplatesFile(copy, m_templates);
    std::string written = ReadBytes(copy);
    ASSERT_GE(written.size(), 4u);
    EXPECT_EQ(written.substr(0, 4), Bytes().Int(2).str());
    ItemList again;
    ASSERT_TRUE(ReadTemplatesFile(copy, again));
    EXPECT_EQ(again.GetCount(), 2);
    for (CItem* item : again.Snapshot())
        delete item;
}

TEST_F(TemplatesFile, MissingEmptyAndDamagedFiles)
{
    CString missing = m_folder.Path("missing.ujt");
    // A missing file counts as an empty list, not as a failure.
    EXPECT_TRUE(ReadTemplatesFile(missing, m_templates));
    EXPECT_EQ(m_templates.GetCount(), 0);
    EXPECT_EQ(GetFileAttributesA(missing) != INVALID_FILE_ATTRIBUTES, true) << "created empty";

    CString empty = m_folder.Path("empty.ujt");
    WriteBytes(empty, "");
    EXPECT_TRUE(ReadTemplatesFile(empty, m_templates));
    EXPECT_EQ(m_templates.GetCount(), 0);

    CString damaged = m_folder.Path("damaged.ujt");
    // The count promises three records, but only two follow and the second lacks its last 5 bytes.
    // Just the first is complete, so one template is loaded and the read still succeeds.
    std::string whole = Bytes().Int(3).Raw(ItemRecord({"t1", "First"})).Raw(ItemRecord({"t2", "Second"}));
    WriteBytes(damaged, whole.substr(0, whole.size() - 5));
    EXPECT_TRUE(ReadTemplatesFile(damaged, m_templates));
    EXPECT_EQ(m_templates.GetCount(), 1);
}

TEST_F(TemplatesFile, FailedWriteKeepsTheOldFile)
{
    CString path = m_folder.Path("templates.ujt");
    std::string old = Bytes().Int(1).Raw(ItemRecord({"t1", "First"}));
    WriteBytes(path, old);
    // Share mode 0 denies everyone else access while the handle is open, which makes the write
    // fail. The list is empty, so a write that got through would show as changed bytes.
    HANDLE locked = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_THROW(WriteTemplatesFile(path, m_templates), CFileException);
    CloseHandle(locked);
    EXPECT_EQ(ReadBytes(path), old);
    // No temporary file may be left beside the old one.
    EXPECT_EQ(m_folder.FileCount(), 1);
}

} // namespace
