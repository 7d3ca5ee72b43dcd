/*
 * Tests the clipboard forms of items and folders: registered format names, blocks that survive
 * reading and writing unchanged, and damaged blocks that are refused as a whole. Input is built by
 * hand with the DocBytes helpers and wrapped in global memory by BlockOf. Items read from an item
 * block belong to the test, while those pasted with a folder belong to the target document and go
 * when the fixture closes it.
 */
#include "DocumentFixture.h"
#include "fw/CSharedFile.h"
#include "model/ClipboardRecords.h"

#include <cstring>

namespace {

class ClipboardBlocks : public DocumentTest {};

HGLOBAL BlockOf(const std::string& bytes, size_t extra = 0)
{
    // Movable memory is what the clipboard uses, so the readers have to lock it. Extra bytes are
    // zero.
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
    // A count of two, then the records. The second has a shortcut key and a mouse activation, so
    // the optional tail of a record is covered too.
    std::string expected = Bytes().Int(2).Raw(ItemRecord({"a", "A"})).Raw(ItemRecord({"b", "B", 0x30041, 0, 1, true}));
    std::vector<CItem*> items;
    HGLOBAL longer = BlockOf(expected, 50);
    ASSERT_TRUE(ReadItemBlock(longer, items));
    GlobalFree(longer);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[1]->m_name, "B");
    EXPECT_EQ(items[1]->m_keyShortcut, 0x30041u);

    HGLOBAL written = WriteItemBlock(items);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(written)), GlobalSize(written)), expected);
    GlobalUnlock(written);
    GlobalFree(written);
    for (CItem* item : items)
        delete item;

    std::vector<CItem*> none;
    // In turn: a count of 5 with 3 bytes behind it, a count of -1, and a first record cut short.
    // None may leave an item in the list.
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
    HGLOBAL block = WriteFolderBlock(source, Tree(source).GetRootItem());
    ASSERT_NE(block, nullptr);

    COrbKeysDoc& target = NewDocument();
    HTREEITEM under = AddFolder(target, "Target");
    HTREEITEM pasted = ReadFolderBlock(block, target, under);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Shape(Tree(target)), "Target(Work*[First,Second](Mail*[Signature],Code*))");
    EXPECT_EQ(target.m_itemIndex->GetItemCount(), 3);
    // The same block can be pasted again, here at the top level, since reading does not use it up.
    EXPECT_NE(ReadFolderBlock(block, target, TVI_ROOT), nullptr);
    // The source holds four items and each paste adds three, giving 10.
    EXPECT_EQ(GlobalItemList.GetCount(), 4 + 3 + 3);
    GlobalFree(block);

    std::string folder = FolderNode(FolderRecord("F", 1, {{"x", "X"}}));
    for (const std::string& garbage : {folder.substr(0, folder.size() - 3), std::string(300, '\x01')}) {
        HGLOBAL bad = BlockOf(garbage);
        EXPECT_EQ(ReadFolderBlock(bad, target, TVI_ROOT), nullptr);
        GlobalFree(bad);
    }
    // A failed paste must take back what it had already created, so the total is unchanged.
    EXPECT_EQ(GlobalItemList.GetCount(), 10);
}

} // namespace
