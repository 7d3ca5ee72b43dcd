/*
 * Exercises items in memory: the storage they come from, their task lists, copying between them,
 * the default item's paste mode and the scrambling of text. The tests set fields directly, call
 * one operation and read the fields back, so a renamed or newly copied field has to be followed
 * here by hand. The paste mode tests depend on two pieces of global state, the tag syntax map and
 * DefaultItem, which their fixture prepares before each test. Scrambling needs no item and is
 * checked on plain strings.
 */
#include "model/TagSyntax.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"
#include "model/ScheduleItem.h"
#include "model/Scramble.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// The bare pointer is meant for AddTask; the tests hand it to an item and delete nothing
// themselves.
CScheduleItem* NamedTask(const char* name)
{
    auto task = new CScheduleItem;
    task->m_name = name;
    return task;
}

// Items come from blocks of their own: made and deleted in any order, across several blocks and
// blocks emptied whole, every living item keeps its fields and its own address.
TEST(ItemMemory, ItemsMadeAndDeletedInAnyOrderKeepTheirFields)
{
    std::vector<std::unique_ptr<CItem>> items;
    auto make = [&items](int n) {
        for (int i = 0; i < n; ++i) {
            items.push_back(std::make_unique<CItem>());
            // The size is taken after the push, so the item at index i is called "item i+1"; the
            // check loop rebuilds the name from the index alone.
            items.back()->m_name.Format("item %d", static_cast<int>(items.size()));
            items.back()->m_macro = items.back()->m_name + " with a macro longer than a short text";
        }
    };
    make(1000);
    for (size_t i = 0; i < items.size(); i += 3)
        items[i].reset();
    // Of these 500 indices 167 are multiples of 3 and already empty, so 333 more items go and 333
    // of the first 1000 stay alive.
    for (size_t i = 300; i < 800; ++i)
        items[i].reset();
    make(700);
    // Drops the newest 100, from 1700 slots to 1600, so the next items are again named after their
    // index.
    items.resize(items.size() - 100);
    make(50);
    std::set<const CItem*> addresses;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        EXPECT_TRUE(addresses.insert(items[i].get()).second) << i;
        CString name;
        name.Format("item %d", static_cast<int>(i + 1));
        EXPECT_EQ(items[i]->m_name, name) << i;
        EXPECT_EQ(items[i]->m_macro, name + " with a macro longer than a short text") << i;
    }
    // 333 left of the first 1000, 600 of the 700 and the last 50.
    EXPECT_EQ(addresses.size(), 983u);
}

TEST(ItemTasks, RemovingTheMiddleTaskKeepsTheOrder)
{
    CItem item;
    CScheduleItem* middle = NamedTask("b");
    item.AddTask(NamedTask("a"));
    item.AddTask(middle);
    item.AddTask(NamedTask("c"));
    // A null task is ignored: the count stays at 3.
    item.AddTask(nullptr);
    ASSERT_EQ(item.m_taskCount, 3);

    EXPECT_TRUE(item.RemoveTask(middle));
    // RemoveTask takes the pointer by reference and nulls it on success, so the caller keeps no
    // stale address.
    EXPECT_EQ(middle, nullptr);
    ASSERT_EQ(item.m_taskCount, 2);
    EXPECT_STREQ(item.m_tasks[0]->m_name, "a");
    EXPECT_STREQ(item.m_tasks[1]->m_name, "c");
}

TEST(ItemTasks, RemoveRefusesNullAndStrangers)
{
    CItem item;
    CScheduleItem* none = nullptr;
    EXPECT_FALSE(item.RemoveTask(none));
    auto stranger = std::make_unique<CScheduleItem>();
    CScheduleItem* pointer = stranger.get();
    EXPECT_FALSE(item.RemoveTask(pointer));
    item.AddTask(NamedTask("a"));
    EXPECT_FALSE(item.RemoveTask(pointer));
    // A refusal leaves the caller's pointer alone; the task still belongs to the unique_ptr.
    EXPECT_EQ(pointer, stranger.get());
    EXPECT_EQ(item.m_taskCount, 1);
}

TEST(ItemCopy, CopiesStoredFieldsDeeplyButNotIdentity)
{
    CItem source;
    source.m_textShortcut = "ab";
    source.m_name = "n";
    source.m_password = "pw";
    source.m_passwordEnabled = 1;
    source.m_created = CTime(5);
    source.m_repeatCount = 7;
    source.m_showInTray = 1;
    source.m_isTemplate = 1;
    source.m_id = 42;
    source.AddTask(NamedTask("t"));
    source.m_tasks[0]->m_reserved6 = "r6";
    source.m_mouseActivation = new CMouseActiveItem;
    source.m_mouseActivation->m_application = "app";

    CItem copy;
    // This task must be replaced, not joined, by the copied one: the count below is 1, not 2.
    copy.AddTask(NamedTask("old"));
    copy.CopyFrom(source);
    EXPECT_STREQ(copy.m_textShortcut, "ab");
    EXPECT_STREQ(copy.m_password, "pw");
    EXPECT_EQ(copy.m_passwordEnabled, 1);
    EXPECT_EQ(copy.m_created, CTime(5));
    EXPECT_EQ(copy.m_repeatCount, 7);
    EXPECT_EQ(copy.m_showInTray, 1);
    EXPECT_EQ(copy.m_isTemplate, 1);
    EXPECT_EQ(copy.m_id, 0);
    ASSERT_EQ(copy.m_taskCount, 1);
    EXPECT_NE(copy.m_tasks[0], source.m_tasks[0]);
    // The copied task has to point back at its new item, or it would still refer to the source.
    EXPECT_EQ(copy.m_tasks[0]->m_item, &copy);
    EXPECT_STREQ(copy.m_tasks[0]->m_reserved6, "r6");
    ASSERT_NE(copy.m_mouseActivation, nullptr);
    EXPECT_NE(copy.m_mouseActivation, source.m_mouseActivation);
    EXPECT_STREQ(copy.m_mouseActivation->m_application, "app");
    // The text "ab" is copied, but copying files nothing: only the field changes, not the map.
    EXPECT_FALSE(copy.IsInTextShortcutMap());
}

class PasteModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildTagSyntaxMap();
        m_default.m_passTextThroughClipboard = 1;
        DefaultItem = &m_default;
    }
    // m_default dies with the fixture, so the global must not keep its address.
    void TearDown() override { DefaultItem = nullptr; }

    CItem m_default;
};

TEST_F(PasteModeTest, OrdinaryItemsReportTheirFlag)
{
    CItem item;
    item.m_macro = "word<enter>";
    item.m_passTextThroughClipboard = 1;
    EXPECT_EQ(item.ShouldPassTextThroughClipboard(), 1);
    EXPECT_EQ(item.m_passTextThroughClipboard, 1);
}

TEST_F(PasteModeTest, DefaultItemWithACommandTagLosesPasteModeForGood)
{
    m_default.m_macro = "word<enter>";
    EXPECT_EQ(m_default.ShouldPassTextThroughClipboard(), 0);
    // The first query cleared the flag itself, so a harmless macro does not bring paste mode back.
    m_default.m_macro = "plain";
    EXPECT_EQ(m_default.ShouldPassTextThroughClipboard(), 0);
    EXPECT_EQ(m_default.m_passTextThroughClipboard, 0);
}

TEST_F(PasteModeTest, DefaultItemKeepsPasteModeWithoutCommandTags)
{
    // None of these counts as a command tag: "<ENTER>" fails on case and "<enter" on the missing
    // bracket.
    const char* macros[] = {"a <b> c", "<f5>", "<ENTER>", "<enter", "x > y", ""};
    for (const char* macro : macros) {
        m_default.m_macro = macro;
        EXPECT_EQ(m_default.ShouldPassTextThroughClipboard(), 1) << macro;
    }
    // Has to come last, since this macro clears the flag for good and every later check would read
    // 0.
    m_default.m_macro = "<<enter>";   // a later "<" restarts the candidate
    EXPECT_EQ(m_default.ShouldPassTextThroughClipboard(), 0);
}

TEST(Scramble, RoundTripsKeepingLengthAndFirstByte)
{
    // The explicit length 4 keeps the leading zero byte in the text; the 300 letters reach
    // positions larger than the byte value of "z", 122.
    const CString texts[] = {"", "a", "secret password", CString("\x00\x07\xFF\x80", 4), CString('z', 300)};
    for (const CString& text : texts) {
        const CString scrambled = ScrambleText(text);
        EXPECT_EQ(scrambled.GetLength(), text.GetLength());
        EXPECT_EQ(scrambled[0], text[0]);
        EXPECT_EQ(UnscrambleText(scrambled), text);
    }
    EXPECT_EQ(ScrambleText("\x01\x01"), CString("\x01\x00", 2));   // a zero byte stays in the text
}

}  // namespace
