// "templates.ujt": count plus records; missing, empty and damaged files, and a save that fails.
#include "DocumentFixture.h"
#include "model/TemplatesFile.h"

namespace {

// Deletes the items the list points to, walking a copy so that the list itself may change
// meanwhile. RemoveAll then drops the dangling pointers.
void DeleteAll(ItemList& list)
{
    for (CItem* item : list.Snapshot())
        delete item;
    list.RemoveAll();
}

class TemplatesFile : public DocumentTest {
protected:
    void TearDown() override
    {
        // The list holds plain pointers, so the items are freed here, before the base class tears
        // down its part.
        DeleteAll(m_templates);
        DocumentTest::TearDown();
    }
    ItemList m_templates;
    TempFolder m_folder;
};

TEST_F(TemplatesFile, CountAtOffsetZeroThenRecords)
{
    CString path = m_folder.Path("templates.ujt");
    // The two records differ in their fourth value, yet both must load as templates.
    std::string fixture = Bytes().Int(2).Raw(ItemRecord({"t1", "First"})).Raw(ItemRecord({"t2", "Second", 0, 1}));
    WriteFileBytes(path, fixture);
    ASSERT_TRUE(ReadTemplatesFile(path, m_templates));
    ASSERT_EQ(m_templates.GetCount(), 2);
    EXPECT_STREQ(m_templates.GetHead()->m_name, "First");
    for (CItem* item : m_templates) {
        EXPECT_TRUE(item->m_isTemplate);
        // Templates must stay out of the tables that hold a document's ordinary items.
        EXPECT_FALSE(TextShortcutMap.Contains(item));
        EXPECT_FALSE(GlobalItemList.Contains(item));
    }

    CString copy = m_folder.Path("copy.ujt");
    WriteTemplatesFile(copy, m_templates);
    std::string written = ReadFileBytes(copy);
    ASSERT_GE(written.size(), 4u);
    EXPECT_EQ(written.substr(0, 4), Bytes().Int(2).str());
    ItemList again;
    ASSERT_TRUE(ReadTemplatesFile(copy, again));
    ASSERT_EQ(again.GetCount(), 2);
    std::vector<CItem*> items = again.Snapshot();
    EXPECT_STREQ(items[0]->m_name, "First");
    EXPECT_STREQ(items[1]->m_textShortcut, "t2");
    EXPECT_EQ(items[0]->m_isTemplate, 1);
    DeleteAll(again);

    // Saving an empty list over the longer file must leave just the count of 0, with no old
    // records behind it.
    ItemList none;
    WriteTemplatesFile(copy, none);
    EXPECT_EQ(ReadFileBytes(copy), std::string(4, '\0'));
}

TEST_F(TemplatesFile, MissingAndEmptyFilesGiveNoTemplates)
{
    CString missing = m_folder.Path("missing.ujt");
    EXPECT_TRUE(ReadTemplatesFile(missing, m_templates));
    EXPECT_EQ(m_templates.GetCount(), 0);
    // Reading has a side effect: a missing file is created, and that still counts as success.
    EXPECT_EQ(GetFileAttributesA(missing) != INVALID_FILE_ATTRIBUTES, true) << "created empty";

    CString empty = m_folder.Path("empty.ujt");
    WriteFileBytes(empty, "");
    EXPECT_TRUE(ReadTemplatesFile(empty, m_templates));
    EXPECT_EQ(m_templates.GetCount(), 0);
    EXPECT_EQ(m_folder.FileCount(), 2) << "no backup of a whole file";
}

TEST_F(TemplatesFile, ADamagedFileKeepsWhatWasReadAndABackupTheSaveLeavesAlone)
{
    std::string whole = Bytes().Int(3).Raw(ItemRecord({"t1", "First"})).Raw(ItemRecord({"t2", "Second"}));
    // The short strings are built with explicit lengths, because a zero byte would otherwise end
    // the last one after its first character.
    struct Case {
        std::string bytes;
        int kept;
    } cases[] = {
        {whole.substr(0, whole.size() - 5), 1},        // the count promises more than is there
        {std::string("\xFF\xFF\xFF\xFF", 4), 0},       // a negative count
        {std::string("\x01\x00", 2), 0},               // a short count
    };
    // All cases share this path, so each damaged file must also replace the backup of the case
    // before.
    CString path = m_folder.Path("templates.ujt");
    for (const Case& c : cases) {
        WriteFileBytes(path, c.bytes);
        ItemList loaded;
        EXPECT_FALSE(ReadTemplatesFile(path, loaded));
        ASSERT_EQ(loaded.GetCount(), c.kept);
        if (c.kept) {
            EXPECT_STREQ(loaded.GetHead()->m_name, "First");
        }
        EXPECT_EQ(ReadFileBytes(path + ".bak"), c.bytes);

        // The save overwrites the damaged file with only the items that were kept, so from here on
        // the backup alone holds the original bytes.
        WriteTemplatesFile(path, loaded);   // what the close does
        EXPECT_EQ(ReadFileBytes(path + ".bak"), c.bytes);
        DeleteAll(loaded);
    }
}

TEST_F(TemplatesFile, FailedWriteKeepsTheOldFile)
{
    CString path = m_folder.Path("templates.ujt");
    std::string old = Bytes().Int(1).Raw(ItemRecord({"t1", "First"}));
    WriteFileBytes(path, old);
    // Share mode 0 keeps everyone else from opening the file while this handle is open, which
    // makes the write fail.
    HANDLE locked = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_THROW(WriteTemplatesFile(path, m_templates), CFileException);
    // The handle must be closed first, or reading the file back would be refused as well.
    CloseHandle(locked);
    EXPECT_EQ(ReadFileBytes(path), old);
    // Only the old file may be left, with no temporary one beside it.
    EXPECT_EQ(m_folder.FileCount(), 1);
}

} // namespace
