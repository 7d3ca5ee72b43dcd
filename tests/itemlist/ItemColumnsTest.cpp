// The column rules: defaults on a first start, titles to ids, the stored layout.

#include "ItemListFixture.h"

#include "ui/ItemColumns.h"

namespace {

// Exercises the functions that translate between header titles, column ids 0 to 6 and the values
// of the "Columns" profile section. They are called directly on the profile and on plain arrays,
// so no list window is opened. The base fixture deletes the test's registry key before each test,
// which makes every test begin as a first start. Within one test the stored values stay from call
// to call, and the second start and the run of layouts below build on that.
class ItemColumns : public ItemListTest {};

TEST_F(ItemColumns, FirstStartWritesEveryDefaultOnce)
{
    // Seven times -1, so an entry that the call leaves unwritten cannot pass for its id in the
    // loop below.
    int order[kItemColumnCount] = {-1, -1, -1, -1, -1, -1, -1};
    ASSERT_TRUE(WriteDefaultColumns(AppProfile(), order));
    const char* titles[] = {"Name", "Description", "Text Shortcut", "Key Shortcut", "Macro", "Created", "Modified"};
    for (int id = 0; id < kItemColumnCount; ++id) {
        // Each id has three values: for id 0 the title is under "0N", for id 4 the width is under
        // "4D", and the position is under the bare number, such as "3".
        EXPECT_EQ(AppProfile().GetProfileString("Columns", ColumnTitleValue(id), ""), titles[id]) << id;
        // Value returns 0xDEAD for a missing entry, so a width that was never written fails here
        // instead of reading as zero.
        EXPECT_EQ(Value(ColumnWidthValue(id)), 130u) << id;
        EXPECT_EQ(Value(ColumnPositionValue(id)), static_cast<DWORD>(id)) << id;
        EXPECT_EQ(order[id], id);
    }
    // A stored layout is the user's: a later start leaves it alone.
    AppProfile().WriteProfileInt("Columns", "3", -1);
    AppProfile().WriteProfileString("Columns", "0N", "Title");
    EXPECT_FALSE(WriteDefaultColumns(AppProfile(), order));
    EXPECT_EQ(Value("3"), static_cast<DWORD>(-1));
    EXPECT_EQ(AppProfile().GetProfileString("Columns", "0N", ""), "Title");
}

TEST_F(ItemColumns, TheSortArrowFollowsTheSortedColumnOrTheRowsFollowTheArrow)
{
    // headerIds lists the ids of the shown columns from left to right, and arrowHeader is an index
    // into it. In the first case id 5 (Created) now stands at index 2, so the arrow goes there. In
    // the second, id 5 is gone and the arrow's index 1 holds id 2, so the sort changes to Text
    // Shortcut. In the third, index 5 is past the end, so index 0 is taken.
    struct Case {
        const char* why;
        std::vector<int> headerIds;
        int sortType, arrowHeader;
        SortArrowPlace expected;
    } cases[] = {
        {"the sorted column moved left", {0, 2, 5}, ColumnCreated, 4, {2, ColumnCreated}},
        {"the sorted column hidden: sorted by the arrow's column", {0, 2, 4}, ColumnCreated, 1, {1, ColumnTextShortcut}},
        {"the arrow's header gone too: the first column", {2, 4}, ColumnCreated, 5, {0, ColumnTextShortcut}},
        {"no columns: nothing to place", {}, ColumnName, 0, {-1, ColumnName}},
    };
    for (const Case& c : cases) {
        SortArrowPlace place = PlaceSortArrow(c.headerIds, c.sortType, c.arrowHeader);
        EXPECT_EQ(place.header, c.expected.header) << c.why;
        EXPECT_EQ(place.sortType, c.expected.sortType) << c.why;
    }
}

TEST_F(ItemColumns, TitlesNameTheirIdsWithoutRegardToCase)
{
    // Only the whole title counts: a doubled space or one more letter is no match. Anything
    // unmatched, the empty string and null included, gives 0, which is also the id of Name, so a
    // caller cannot tell the two apart by the result.
    const struct {
        const char* title;
        int id;
    } cases[] = {
        {"Name", 0},          {"description", 1}, {"TEXT SHORTCUT", 2}, {"Key Shortcut", 3}, {"macro", 4},
        {"Created", 5},       {"MODIFIED", 6},    {"Title", 0},         {"", 0},             {"Text  Shortcut", 0},
        {"Key Shortcuts", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnIdFromTitle(c.title), c.id) << c.title;
    EXPECT_EQ(ColumnIdFromTitle(nullptr), 0);
}

TEST_F(ItemColumns, StoredLayoutFollowsTheHeader)
{
    // The order lists ids by position, filled up with -1, and the positions are its inverse by id.
    // Macro first and Name second give 4, 0 in the order, hence position 0 for id 4 and 1 for id
    // 0. When two titles share id 0, the later one sets the position: "Title" at index 1 gives 1,
    // at index 6 gives 6.
    const struct {
        const char* name;
        std::vector<ListColumn> header;
        std::vector<int> order;                 // g_columnOrder afterwards
        std::vector<int> positions;             // the "n" value of each id afterwards
    } cases[] = {
        {"dragged and one hidden",
         {{"Macro", 90}, {"Name", 200}, {"Description", 130}, {"Text Shortcut", 60}, {"Created", 130}, {"Modified", 110}},
         {4, 0, 1, 2, 5, 6, -1},
         {1, 2, 3, -1, 0, 4, 5}},
        {"two shown",
         {{"Key Shortcut", 80}, {"Name", 150}},
         {3, 0, -1, -1, -1, -1, -1},
         {1, -1, -1, 0, -1, -1, -1}},
        // A title the program does not know is column 0; the id it pushed out is not shown.
        {"an unknown title among six",
         {{"Name", 100}, {"Title", 100}, {"Description", 100}, {"Text Shortcut", 100}, {"Key Shortcut", 100}, {"Macro", 100}},
         {0, 0, 1, 2, 3, 4, -1},
         {1, 2, 3, 4, 5, -1, -1}},
        {"an unknown title among seven",
         {{"Name", 100}, {"Description", 100}, {"Text Shortcut", 100}, {"Key Shortcut", 100}, {"Macro", 100}, {"Created", 100},
          {"Title", 100}},
         {0, 1, 2, 3, 4, 5, 0},
         {6, 1, 2, 3, 4, 5, -1}},
    };
    for (const auto& c : cases) {
        // A full order is passed in, so entries beyond the shown columns must be overwritten with
        // -1. The profile likewise still holds the case before: id 6 goes from position 5 to -1 in
        // the second case.
        int order[kItemColumnCount] = {0, 1, 2, 3, 4, 5, 6};
        StoreColumnLayout(c.header, AppProfile(), order);
        EXPECT_EQ(std::vector<int>(order, order + kItemColumnCount), c.order) << c.name;
        for (int id = 0; id < kItemColumnCount; ++id)
            EXPECT_EQ(static_cast<int>(Value(ColumnPositionValue(id))), c.positions[static_cast<size_t>(id)]) << c.name << " id " << id;
    }
    // Titles and widths go to the id of the title, as typed.
    EXPECT_EQ(AppProfile().GetProfileString("Columns", "0N", ""), "Title");
    EXPECT_EQ(Value("4D"), 100u);
}

} // namespace
