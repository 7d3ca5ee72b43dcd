/*
 * Checks the stored form of items, tasks and mouse activations against bytes put together by hand.
 * A fixture record is read field by field and written back, then new items, old macro names,
 * extreme times, passwords and damaged input are tried. Reading an item also files it in the
 * global text shortcut map, so each test must let its items die before it ends; the fixture checks
 * that the map is empty afterwards. A change of field order or width in Serialize shows up here as
 * a byte mismatch.
 */
#include "RecordBytes.h"

#include "fw/CArchiveException.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// The times are distinct, so that two swapped fields cannot go unnoticed; the same goes for the
// odd numbers 11 to 19 in the task record.
constexpr int kCreated = 1000000000;      // 2001-09-09
constexpr int kModified = 1100000000;
constexpr int kTaskStart = 1200000000;
constexpr int kTaskEnd = 1150000000;      // before the start: stored as it is
constexpr int kLastRun = -86400;          // 1969-12-31: negative times survive

// Appends one task in stored order. The end date and time come before the start, and the four
// times differ by 60 seconds or more, which pins each to its own field.
void AppendTask(RecordBytes& bytes, const std::string& name, int kind)
{
    bytes.Str(name).Int(0).Int(kind).Int(5)                       // name, disabled, kind, idle
        .Int(11).Str("C:").Int(13).Str("r4").Int(15).Str("").Int(17)
        .Int(kTaskEnd).Int(kTaskEnd + 60)                         // end date, end time
        .Int(kTaskStart).Int(kTaskStart + 60)                     // start date, start time
        .Int(0).Int(RepeatDays).Int(3).Int(19).Int(kLastRun);
}

// An item with two tasks, a mouse activation and the password "abc" (scrambled "aaa": each byte
// moved down by its position).
std::string ItemFixture()
{
    RecordBytes bytes;
    bytes.Str("ab").Str("Name").Str("Desc").Str("Hi<enter>").Int(0x0002'0041)
        .Str("C:\\icons.dll").Int(4)
        .Int(1).Int(0).Int(1).Int(0).Int(1).Int(0).Int(1)        // auto-expand .. run at start
        .Int(PlaybackFiveTimes).Int(3).Int(1).Int(1)               // speed, repeat, tray, pw on
        .Str("aaa").Int(kCreated).Int(kModified)
        .Int(2);
    AppendTask(bytes, "First", TaskIdle);
    AppendTask(bytes, "Second", TaskShutdown);
    // The first 1 says that an activation follows, the second is its disabled flag. Direction and
    // button take one byte each, unlike the four-byte numbers around them.
    bytes.Int(1).Int(1).Byte(GestureUp).Byte(GestureButtonMiddle).Int(0x0006'0000).Str("notepad");
    return bytes.Get();
}

class ItemRecordTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are gone, so an item that failed to leave the map on
    // destruction is caught here.
    void TearDown() override { EXPECT_TRUE(TextShortcutMap.IsEmpty()); }
};

// Reads one record into a fresh item. The item is on the heap because tasks and the map hold its
// address, which must not change on return.
std::unique_ptr<CItem> ReadItem(const std::string& bytes)
{
    auto item = std::make_unique<CItem>();
    LoadFromBytes(bytes, [&](CArchive& ar) { item->Serialize(ar); });
    return item;
}

TEST_F(ItemRecordTest, ReadsTheFixtureFieldByField)
{
    auto item = ReadItem(ItemFixture());
    EXPECT_STREQ(item->m_textShortcut, "ab");
    EXPECT_STREQ(item->m_name, "Name");
    EXPECT_STREQ(item->m_description, "Desc");
    EXPECT_STREQ(item->m_macro, "Hi<enter>");
    EXPECT_EQ(item->m_keyShortcut, 0x0002'0041u);
    EXPECT_STREQ(item->m_iconFile, "C:\\icons.dll");
    EXPECT_EQ(item->m_iconIndex, 4);
    EXPECT_EQ(item->m_autoExpand, 1);
    EXPECT_EQ(item->m_passTextThroughClipboard, 0);
    EXPECT_EQ(item->m_canBePartOfWord, 1);
    EXPECT_EQ(item->m_runInSeparateProcess, 1);
    EXPECT_EQ(item->m_isTemplate, 0);
    EXPECT_EQ(item->m_runAtStartup, 1);
    EXPECT_EQ(item->m_playbackSpeed, PlaybackFiveTimes);
    EXPECT_EQ(item->m_repeatCount, 3);
    EXPECT_EQ(item->m_showInTray, 1);
    EXPECT_EQ(item->m_passwordEnabled, 1);
    // Stored as "aaa" and moved up again by position: a+0, a+1, a+2.
    EXPECT_STREQ(item->m_password, "abc");
    EXPECT_EQ(item->m_created.GetTime(), kCreated);
    EXPECT_EQ(item->m_modified.GetTime(), kModified);

    ASSERT_EQ(item->m_taskCount, 2);
    ASSERT_EQ(item->m_tasks.size(), 2u);
    const CScheduleItem* task = item->m_tasks[1];
    // The back pointer is not part of the record; reading has to set it to the item being filled.
    EXPECT_EQ(task->m_item, item.get());
    EXPECT_STREQ(task->m_name, "Second");
    EXPECT_EQ(task->m_disabled, 0);
    EXPECT_EQ(task->m_kind, TaskShutdown);
    EXPECT_EQ(task->m_idleMinutes, 5);
    EXPECT_EQ(task->m_reserved1, 11);
    EXPECT_STREQ(task->m_reserved4, "r4");
    EXPECT_EQ(task->m_reserved7, 17);
    EXPECT_EQ(task->m_endDate.GetTime(), kTaskEnd);
    EXPECT_EQ(task->m_endTime.GetTime(), kTaskEnd + 60);
    EXPECT_EQ(task->m_startDate.GetTime(), kTaskStart);
    EXPECT_EQ(task->m_startTime.GetTime(), kTaskStart + 60);
    EXPECT_EQ(task->m_runIndefinitely, 0);
    EXPECT_EQ(task->m_repeatKind, RepeatDays);
    EXPECT_EQ(task->m_interval, 3);
    EXPECT_EQ(task->m_reserved8, 19);
    EXPECT_EQ(task->m_lastRun.GetTime(), kLastRun);
    EXPECT_STREQ(item->m_tasks[0]->m_name, "First");

    ASSERT_NE(item->m_mouseActivation, nullptr);
    EXPECT_EQ(item->m_mouseActivation->m_disabled, 1);
    EXPECT_EQ(item->m_mouseActivation->m_direction, GestureUp);
    EXPECT_EQ(item->m_mouseActivation->m_button, GestureButtonMiddle);
    EXPECT_EQ(item->m_mouseActivation->m_keys, 0x0006'0000);
    EXPECT_STREQ(item->m_mouseActivation->m_application, "notepad");
}

TEST_F(ItemRecordTest, WritesTheFixtureBackByteForByte)
{
    auto item = ReadItem(ItemFixture());
    // Covers what reading alone would miss: the password is scrambled again to "aaa", and the end
    // before the start is not put in order.
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { item->Serialize(ar); }), ItemFixture());
}

TEST_F(ItemRecordTest, NewItemWritesEmptyPasswordNoTasksAndNoActivation)
{
    CItem item;
    // The default icon path depends on the machine and the times on the clock, so all three are
    // fixed to make the bytes predictable.
    item.m_iconFile = "i";
    item.m_created = CTime(kCreated);
    item.m_modified = CTime(kModified);
    RecordBytes expected;
    // The seven flags and the playback speed are the eight zeros after the icon index; the 1 that
    // follows is the repeat count.
    expected.Str("").Str("").Str("").Str("").Int(0).Str("i").Int(1)
        .Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0).Int(0)
        .Str("").Int(kCreated).Int(kModified).Int(0).Int(0);
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { item.Serialize(ar); }), expected.Get());
}

TEST_F(ItemRecordTest, NewItemDefaults)
{
    CItem item;
    EXPECT_EQ(item.m_repeatCount, 1);
    EXPECT_EQ(item.m_iconIndex, 1);
    // Only the last 12 characters, the file name with its backslash, are compared, since the
    // folder in front varies.
    EXPECT_TRUE(item.m_iconFile.Right(12).CompareNoCase("\\shell32.dll") == 0) << item.m_iconFile;
    EXPECT_EQ(item.m_created, item.m_modified);
    EXPECT_EQ(item.m_taskCount, 0);
    EXPECT_FALSE(item.IsInTextShortcutMap());

    CScheduleItem task;
    EXPECT_STREQ(task.m_name, "Event");
    EXPECT_EQ(task.m_disabled, 1);
    EXPECT_STREQ(task.m_reserved2, "C:");
    EXPECT_EQ(task.m_runIndefinitely, 1);
    CMouseActiveItem activation;
    EXPECT_STREQ(activation.m_application, "All applications");
}

TEST_F(ItemRecordTest, ReplacesEveryExactExecAppExeWithOpen)
{
    CItem item;
    // Only the exact lower-case tag is replaced, at each place it occurs; the upper-case one in
    // the middle must come through the round trip unchanged.
    item.m_macro = "<execappexe>(\"a\")<EXECAPPEXE><execappexe>";
    const std::string bytes = StoreToBytes([&](CArchive& ar) { item.Serialize(ar); });
    auto read = ReadItem(bytes);
    EXPECT_STREQ(read->m_macro, "<open>(\"a\")<EXECAPPEXE><open>");
}

TEST_F(ItemRecordTest, TimesOutsideTheRecordRangeSaturate)
{
    // The record keeps seconds in 32 bits. A plain cast would turn INT_MAX + 1 into INT_MIN and
    // the year 2100 into a time before 1970; the value must stop at the nearer limit instead.
    struct Case { LONGLONG stored; LONGLONG read; } cases[] = {
        {-1, -1},
        {INT_MIN, INT_MIN},
        {static_cast<LONGLONG>(INT_MAX) + 1, INT_MAX},          // 2038-01-19 03:14:08
        {4102444800LL, INT_MAX},                                // 2100
        {static_cast<LONGLONG>(INT_MIN) - 5, INT_MIN},
    };
    for (const Case& c : cases) {
        CItem item;
        item.m_created = CTime(c.stored);
        item.m_modified = CTime(c.stored);
        // Task times are written separately from the item's own, so one of them goes through each
        // case too.
        auto task = new CScheduleItem;
        task->m_lastRun = CTime(c.stored);
        item.AddTask(task);
        auto read = ReadItem(StoreToBytes([&](CArchive& ar) { item.Serialize(ar); }));
        EXPECT_EQ(read->m_created.GetTime(), c.read) << c.stored;
        EXPECT_EQ(read->m_tasks[0]->m_lastRun.GetTime(), c.read) << c.stored;
    }
}

TEST_F(ItemRecordTest, PasswordIsScrambledOnDiskAndPlainInMemory)
{
    CItem item;
    item.m_password = "secret";
    const std::string bytes = StoreToBytes([&](CArchive& ar) { item.Serialize(ar); });
    EXPECT_EQ(bytes.find("secret"), std::string::npos);
    // Storing must scramble a copy: the item stays in use after a save and needs its password
    // readable.
    EXPECT_STREQ(item.m_password, "secret");
    EXPECT_STREQ(ReadItem(bytes)->m_password, "secret");
}

// Each damaged form raises the archive error, and the half-read item is filed nowhere.
TEST_F(ItemRecordTest, DamagedRecordsRaiseTheArchiveError)
{
    const std::string good = ItemFixture();
    // Steps back from the first task's name over its one-byte length and the four bytes of the
    // count.
    const size_t taskCountAt = good.find("First") - 1 - 4;
    std::string negativeCount = good;
    negativeCount.replace(taskCountAt, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    std::string hugeCount = good;
    // Little-endian 0x10000000, over 268 million tasks: it must fail without first making room for
    // them all.
    hugeCount.replace(taskCountAt, 4, std::string("\x00\x00\x00\x10", 4));
    std::string longString = good;   // the name claims 65536 bytes
    // FF announces a 16-bit length, FFFF in turn a 32-bit one, and 00 00 01 00 is 65536.
    longString.replace(good.find("Name") - 1, 1, std::string("\xFF\xFF\xFF\x00\x00\x01\x00", 7));
    // Cuts into the last string: "notepad" promises 7 bytes and 4 remain.
    const std::string truncated = good.substr(0, good.size() - 3);

    for (const std::string& bytes : {negativeCount, hugeCount, longString, truncated}) {
        auto item = std::make_unique<CItem>();
        // Filed beforehand, so the test also shows that a failed read leaves the item neither
        // under its old text nor under the new one.
        item->SetTextShortcut("before");
        EXPECT_THROW(LoadFromBytes(bytes, [&](CArchive& ar) { item->Serialize(ar); }),
                     CArchiveException);
        EXPECT_FALSE(item->IsInTextShortcutMap());
        EXPECT_TRUE(TextShortcutMap.IsEmpty());
    }
}

TEST_F(ItemRecordTest, TaskCountTooLargeForTheDataIsRejectedUpFront)
{
    // Two item records in one block: a count that would read the second record as tasks.
    CItem first, second;
    first.AddTask(new CScheduleItem);
    std::string bytes = StoreToBytes([&](CArchive& ar) { first.Serialize(ar); second.Serialize(ar); });
    // A new task is called "Event", which makes its name a landmark for finding the count in front
    // of it.
    const size_t countAt = bytes.find("Event") - 1 - 4;
    // 0x40 claims 64 tasks where one was written; the bytes of the second record would otherwise
    // be taken for task data.
    bytes.replace(countAt, 4, std::string("\x40\x00\x00\x00", 4));
    CItem item;
    try {
        LoadFromBytes(bytes, [&](CArchive& ar) { item.Serialize(ar); });
        FAIL() << "no archive error";
    } catch (const CArchiveException& e) {
        // The cause matters: badIndex shows that the count itself was refused, rather than the
        // data running out later.
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST_F(ItemRecordTest, MouseActivationRecordLayout)
{
    CMouseActiveItem activation;
    activation.m_disabled = 1;
    activation.m_direction = GestureDown;
    activation.m_button = GestureButtonRight;
    activation.m_keys = 0x0001'0000;
    activation.m_application = "x";
    RecordBytes expected;
    // No leading presence number here: the item writes that one, not the activation.
    expected.Int(1).Byte(GestureDown).Byte(GestureButtonRight).Int(0x0001'0000).Str("x");
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { activation.Serialize(ar); }), expected.Get());
}

}  // namespace
