// "templates.ujt": count plus item records; missing, empty, round trip and damaged files.
#include "model/Item.h"
#include "model/ItemList.h"
#include "ui/TemplatesFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Gives each test a fixed path in the temporary folder and a list to save from. The fixture owns
// the items in m_list, while a test that loads into a list of its own must delete those items
// itself.
class TemplatesFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        m_path = std::string(dir) + "frame_templates_test.ujt";
        // The file name is the same in each run, so files left by a run that was cut short must go
        // first. Otherwise the missing-file test would find one.
        Remove();
    }
    void TearDown() override
    {
        // The list holds plain pointers. The items are deleted through a snapshot, and RemoveAll
        // then drops the pointers that no longer lead anywhere.
        for (CItem* item : m_list.Snapshot())
            delete item;
        m_list.RemoveAll();
        Remove();
    }
    void Remove()
    {
        DeleteFileA(m_path.c_str());
        DeleteFileA((m_path + ".bak").c_str());
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& bytes) const { std::ofstream(m_path, std::ios::binary) << bytes; }
    // Makes an item with the fields the tests compare and appends it, so the file order is the
    // order of the calls. The list keeps the pointer until TearDown deletes the item.
    CItem* NewItem(const char* name, const char* shortcut)
    {
        auto* item = new CItem;
        item->m_name = name;
        item->m_textShortcut = shortcut;
        item->m_macro = "text";
        m_list.AddTail(item);
        return item;
    }

    std::string m_path;
    ItemList m_list;
};

TEST_F(TemplatesFileTest, AMissingFileIsCreatedEmptyAndGivesNoTemplates)
{
    EXPECT_TRUE(LoadTemplatesFile(m_path.c_str(), m_list));
    EXPECT_TRUE(m_list.IsEmpty());
    EXPECT_EQ(GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_TRUE(LoadTemplatesFile(m_path.c_str(), m_list));   // and an empty file reads as none
    EXPECT_TRUE(m_list.IsEmpty());
}

// The file starts with a four-byte count, so an empty list is not an empty file. Loading accepts
// both as no templates.
TEST_F(TemplatesFileTest, AnEmptyListIsWrittenAsFourZeroBytes)
{
    ASSERT_TRUE(SaveTemplatesFile(m_path.c_str(), m_list));
    EXPECT_EQ(Read(m_path), std::string(4, '\0'));
}

TEST_F(TemplatesFileTest, TwoRecordsRoundTripAsTemplates)
{
    NewItem("First", "fi");
    NewItem("Second", "se");
    ASSERT_TRUE(SaveTemplatesFile(m_path.c_str(), m_list));
    std::string bytes = Read(m_path);
    ASSERT_GE(bytes.size(), 4u);
    // The count is stored with its low byte first. The explicit length of 4 is needed because a
    // string built from the literal alone would end at the first zero byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
    ItemList loaded;
    EXPECT_TRUE(LoadTemplatesFile(m_path.c_str(), loaded));
    ASSERT_EQ(loaded.GetCount(), 2);
    std::vector<CItem*> items = loaded.Snapshot();
    EXPECT_EQ(items[0]->m_name, "First");
    EXPECT_EQ(items[1]->m_textShortcut, "se");
    // NewItem does not set this flag, so the check shows that an item read from this file is
    // marked as a template.
    EXPECT_EQ(items[0]->m_isTemplate, 1);
    for (CItem* item : items)
        delete item;
}

TEST_F(TemplatesFileTest, ADamagedFileKeepsWhatWasReadAndABackup)
{
    NewItem("Whole", "wh");
    NewItem("Cut", "cu");
    ASSERT_TRUE(SaveTemplatesFile(m_path.c_str(), m_list));
    std::string bytes = Read(m_path);
    // The count still says two, but the end of the second record is gone. Loading reports failure,
    // keeps the first item and leaves the damaged bytes in the .bak file.
    std::string damaged = bytes.substr(0, bytes.size() - 10);
    Write(damaged);
    ItemList loaded;
    EXPECT_FALSE(LoadTemplatesFile(m_path.c_str(), loaded));
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetHead()->m_name, "Whole");
    EXPECT_EQ(Read(m_path + ".bak"), damaged);
    delete loaded.GetHead();
}

TEST_F(TemplatesFileTest, ANegativeOrShortCountIsDamage)
{
    // Four FF bytes read as the signed count -1, and two bytes are too short for a count. The
    // second round also shows that a backup left by the first one is replaced.
    for (std::string bytes : {std::string("\xFF\xFF\xFF\xFF", 4), std::string("\x01\x00", 2)}) {
        Write(bytes);
        ItemList loaded;
        EXPECT_FALSE(LoadTemplatesFile(m_path.c_str(), loaded));
        EXPECT_TRUE(loaded.IsEmpty());
        EXPECT_EQ(Read(m_path + ".bak"), bytes);
    }
}

} // namespace
