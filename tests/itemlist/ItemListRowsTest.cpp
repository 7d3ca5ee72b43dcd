// The row rules: cell texts by header letter, "Encrypted", row images, sort order, the row a
// delete leaves selected.

#include "ItemListFixture.h"

#include "model/HotkeyText.h"
#include "ui/ItemListRows.h"

namespace {

// Checks how an item turns into the texts, image and position of its row, calling the row
// functions directly with no list control in between. Tests get items from Make, set the fields
// they need and compare the results with tables of literal cases. The fixture owns every item
// until TearDown, so the raw pointers that tests put into vectors and rows stay valid for the
// whole test. CellText gives one cell at a time, while CellTexts and ListedRows are the path a
// fill takes, and the tests hold that path to the same texts.
class ItemListRows : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (CItem* item : m_items)
            delete item;
    }
    CItem* Make(const char* name)
    {
        auto* item = new CItem;
        item->m_name = name;
        m_items.push_back(item);
        return item;
    }
    std::vector<CItem*> m_items;
};

std::string Names(const std::vector<CItem*>& items)
{
    std::string names;
    // The comma goes in front of each name but the first, so one string shows a whole order, as in
    // "A,a,b,c", and an empty list gives "".
    for (size_t i = 0; i < items.size(); ++i)
        names += (i ? "," : "") + std::string(items[i]->m_name.GetString());
    return names;
}

TEST_F(ItemListRows, CellTextFollowsTheFirstLetterOfTheTitle)
{
    CItem* item = Make("Greeting");
    item->m_description = "says hello";
    item->m_textShortcut = "hi";
    item->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'G');
    item->m_macro = "Hello<enter>";
    // The seconds are set but never shown: 07:08:09 must read "07:08", cut and not rounded.
    item->m_created = CTime(2024, 3, 5, 7, 8, 9);
    item->m_modified = CTime(2031, 12, 24, 18, 30, 0);
    // One letter settles the kind for most titles, so "Nom" still finds the name. M is shared:
    // "Macro" gives the macro, while "Modified", "Mod" and a bare "M" give the modified time. Case
    // counts, so "name" matches nothing and its cell is empty.
    const struct {
        const char* title;
        const char* text;
    } cases[] = {
        {"Name", "Greeting"},          {"Nom", "Greeting"},         {"Description", "says hello"},
        {"Text Shortcut", "hi"},       {"Key Shortcut", "Ctrl + G"}, {"Macro", "Hello<enter>"},
        {"Created", "03/05/2024 07:08"}, {"Modified", "12/24/2031 18:30"}, {"Mod", "12/24/2031 18:30"},
        {"M", "12/24/2031 18:30"},     {"name", ""},                {"Xyz", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellText(*item, CellKindFromTitle(c.title)), c.text) << c.title;
    EXPECT_EQ(CellText(*item, CellKindFromTitle(nullptr)), "");
    // A shortcut of 0 means no hotkey and reads as the word "None", not as an empty cell.
    item->m_keyShortcut = 0;
    EXPECT_EQ(CellText(*item, CellKind::KeyShortcut), "None");
}

TEST_F(ItemListRows, ProtectedItemsShowEncryptedInTheirSecretCellsOnly)
{
    CItem* item = Make("Secret");
    item->m_passwordEnabled = 1;
    item->m_macro = "the password is 42";
    item->m_textShortcut = "pw";
    item->m_created = CTime(2024, 1, 2, 3, 4, 0);
    // The flag alone decides, not the content: the key shortcut was never set here, yet its cell
    // reads "Encrypted" instead of "None". Name and dates stay readable, so the row can still be
    // found and sorted by eye.
    const struct {
        CellKind kind;
        const char* text;
    } cases[] = {
        {CellKind::Description, "Encrypted"},   // empty, still hidden
        {CellKind::TextShortcut, "Encrypted"},
        {CellKind::KeyShortcut, "Encrypted"},
        {CellKind::Macro, "Encrypted"},
        {CellKind::Name, "Secret"},
        {CellKind::Created, "01/02/2024 03:04"},
        {CellKind::Empty, ""},
    };
    // CellKind is a scoped enum and has no stream output of its own, hence the cast to print which
    // case failed.
    for (const auto& c : cases)
        EXPECT_EQ(CellText(*item, c.kind), c.text) << static_cast<int>(c.kind);
}

// The list fills its rows through CellTexts, which writes the dates out by hand: every cell must
// read as the general path writes it, across the years the system converts and beyond them.
TEST_F(ItemListRows, FilledCellsReadAsTheGeneralTexts)
{
    const LONGLONG times[] = {
        0,
        -1,
        1700000000,                          // a minute's seconds that round nothing
        CTime(2024, 3, 31, 2, 30, 0).GetTime(),
        CTime(2024, 10, 27, 2, 59, 59).GetTime(),
        CTime(1601, 1, 2, 0, 0, 0).GetTime(),
        -11644473600LL,                      // 1601-01-01 00:00 UTC
        CTime(9999, 12, 31, 23, 59, 0).GetTime(),
        CTime(10000, 1, 1, 0, 0, 0).GetTime(),   // five-digit years take the general path
        CTime(30827, 12, 31, 0, 0, 0).GetTime(),
        LONGLONG(1) << 50,                   // beyond what the system converts: empty
    };
    CItem* item = Make("Dates");
    item->m_keyShortcut = MakeHotkey(HotkeyCtrl | HotkeyShift, VK_F5);
    item->m_macro = "text";
    const CellKind kinds[] = {CellKind::Created, CellKind::Modified, CellKind::KeyShortcut, CellKind::Macro,
                              CellKind::Name, CellKind::Empty};
    // One CellTexts serves every time and kind in turn, so a text left over from an earlier call
    // would show up as a mismatch.
    CellTexts texts;
    for (LONGLONG time : times) {
        item->m_created = CTime(time);
        // The 59 seconds push Modified into the next minute unless Created stands on a full one:
        // 1700000000 is 22:13:20 UTC, and 59 seconds later it is 22:14:19. The two date cells then
        // differ, and mixing them up fails.
        item->m_modified = CTime(time + 59);
        // The dates are held against CTime::Format as well as against CellText below, so an error
        // common to both cell functions is still caught.
        EXPECT_EQ(CString(texts.Get(*item, CellKind::Created)), item->m_created.Format("%m/%d/%Y %H:%M")) << time;
        EXPECT_EQ(CString(texts.Get(*item, CellKind::Modified)), item->m_modified.Format("%m/%d/%Y %H:%M")) << time;
        for (CellKind kind : kinds)
            EXPECT_EQ(CString(texts.Get(*item, kind)), CellText(*item, kind)) << time << " " << static_cast<int>(kind);
    }
    item->m_passwordEnabled = 1;
    EXPECT_STREQ(texts.Get(*item, CellKind::KeyShortcut), "Encrypted");
    EXPECT_STREQ(texts.Get(*item, CellKind::Name), "Dates");
}

TEST_F(ItemListRows, ListedRowsKeepTheTextsOfTheFill)
{
    CItem* a = Make("Alpha");
    a->m_macro = "first";
    CItem* b = Make("Beta");
    // Long on purpose: with the flag set the fill must keep "Encrypted" in its place, and after
    // Clear the same macro has to come back with all 5000 characters.
    b->m_macro = std::string(5000, 'm').c_str();
    b->m_passwordEnabled = 1;
    CItem* other = Make("Other");
    const std::vector<CellKind> kinds = {CellKind::Name, CellKind::Empty, CellKind::Macro};
    ListedRows rows;
    CellTexts texts;
    rows.Add(*a, kinds, texts);
    rows.Add(*b, kinds, texts);
    a->m_name = "Renamed";   // a row shows its item as it was at the fill
    // Rows count in the order of Add, and columns are positions in kinds, not CellKind values. The
    // item passed in must be the one the row was filled from. With two rows and three columns, row
    // 2 and column 3 are the first ones out of range.
    const struct {
        int row;
        int column;
        const CItem* item;
        const char* expected;   // nullptr: no such cell
    } cases[] = {
        {0, 0, a, "Alpha"},  {0, 1, a, ""},      {0, 2, a, "first"},   {1, 0, b, "Beta"},
        {1, 2, b, "Encrypted"},
        {1, 0, a, nullptr},  {0, 0, other, nullptr}, {0, 0, nullptr, nullptr},   // another item's row
        {2, 0, a, nullptr},  {-1, 0, a, nullptr}, {0, 3, a, nullptr},  {0, -1, a, nullptr},
    };
    for (const auto& c : cases) {
        const char* text = rows.Text(c.row, c.column, c.item);
        // An existing empty cell gives "" and a cell that does not exist gives nullptr; callers
        // can tell the two apart, so they are checked separately.
        if (c.expected)
            EXPECT_STREQ(text, c.expected) << c.row << "," << c.column;
        else
            EXPECT_EQ(text, nullptr) << c.row << "," << c.column;
    }
    // After Clear the numbering starts again, so Beta, once row 1, is now row 0. Its flag is off
    // before the new fill because the text is chosen when the row is added.
    b->m_passwordEnabled = 0;
    rows.Clear();
    EXPECT_EQ(rows.Text(0, 0, a), nullptr);
    rows.Add(*b, kinds, texts);
    EXPECT_EQ(std::string(rows.Text(0, 2, b)), std::string(5000, 'm'));
}

TEST_F(ItemListRows, CellTextsAreCutToTheControlsBuffer)
{
    // The size includes the terminating zero: 4 leaves room for "Sig", and 1 only for the empty
    // string. A null text is written as an empty one.
    const struct {
        const char* text;
        int size;
        const char* narrow;
        const wchar_t* wide;
    } cases[] = {
        {"Signature", 64, "Signature", L"Signature"},
        {"Signature", 4, "Sig", L"Sig"},
        {"Signature", 1, "", L""},
        {"Caf\xe9", 8, "Caf\xe9", L"Caf\u00e9"},   // the active code page (1252 here)
        {"", 8, "", L""},
        {nullptr, 8, "", L""},
    };
    for (const auto& c : cases) {
        char narrow[64];
        // Filling the buffer first exposes a missing terminator, which a zeroed buffer would hide.
        memset(narrow, 'x', sizeof(narrow));
        CopyCellText(c.text, narrow, c.size);
        EXPECT_STREQ(narrow, c.narrow) << c.size;
        wchar_t wide[64];
        wmemset(wide, L'x', 64);
        // For the wide copy the size counts characters, not bytes, so the same 4 again gives three
        // letters and the terminator.
        CopyCellText(c.text, wide, c.size);
        EXPECT_STREQ(wide, c.wide) << c.size;
    }
    char untouched[4] = "abc";
    // With size 0 there is no room even for the terminator, so nothing at all may be written.
    CopyCellText("Signature", untouched, 0);
    EXPECT_STREQ(untouched, "abc");
}

TEST_F(ItemListRows, RowImagesAndTemplates)
{
    CItem* item = Make("a");
    // Image 0 needs both an activated program, the second argument, and an item that is not
    // deactivated; either one missing gives image 1.
    EXPECT_EQ(RowImage(*item, true), 0);
    EXPECT_EQ(RowImage(*item, false), 1);
    item->m_deactivated = 1;
    EXPECT_EQ(RowImage(*item, true), 1);
    EXPECT_TRUE(HasRow(*item));
    item->m_isTemplate = 1;
    EXPECT_FALSE(HasRow(*item));
}

TEST_F(ItemListRows, SortOrders)
{
    CItem* b = Make("b");
    CItem* a = Make("A");
    CItem* c = Make("c");
    CItem* a2 = Make("a");   // equal to "A" without regard to case
    a2->m_isTemplate = 1;    // templates take part
    // Times beyond 32 bits, and one far before 1970.
    b->m_created = CTime(LONGLONG(1) << 33);
    a->m_created = CTime(-1000000000LL);
    c->m_created = CTime(5);
    a2->m_created = CTime(5);
    b->m_modified = CTime(3);
    a->m_modified = CTime(2);
    c->m_modified = CTime(1);
    // Cut to 32 bits this time would be 0 and would sort first; it has to come last.
    a2->m_modified = CTime(LONGLONG(1) << 40);
    b->m_keyShortcut = MakeHotkey(HotkeyAlt, 'B');   // "Alt + B"
    a->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'A');
    // Ties keep their incoming order in both directions, so descending is not simply ascending
    // reversed: c and a share the created time 5, and c stands before a in "A,c,a,b" and in
    // "b,c,a,A" alike.
    const struct {
        int column;
        bool ascending;
        const char* order;
    } cases[] = {
        {ColumnName, true, "A,a,b,c"},    // equal keys keep their order
        {ColumnName, false, "c,b,A,a"},
        {ColumnCreated, true, "A,c,a,b"},
        {ColumnCreated, false, "b,c,a,A"},
        {ColumnModified, true, "c,A,b,a"},
        {ColumnKeyShortcut, true, "b,A,c,a"},   // "Alt + B" < "Ctrl + A" < "None"
        {ColumnDescription, true, "b,A,c,a"},   // all empty: nothing moves
        {99, true, "b,A,c,a"},
    };
    for (const auto& t : cases) {
        // Each case starts from the same order b,A,c,a, which is also what a column without a sort
        // rule, such as 99, must leave behind.
        std::vector<CItem*> items = {b, a, c, a2};
        SortItemsByColumn(items, t.column, t.ascending);
        EXPECT_EQ(Names(items), t.order) << t.column << (t.ascending ? " up" : " down");
    }
}

TEST_F(ItemListRows, RowSelectedAfterADelete)
{
    // The result counts in the numbering before the delete: with rows 1 and 2 of 5 selected it is
    // 2 + 1 = 3. When that number reaches the row count, as 4 + 1 = 5 does, or nothing is
    // selected, the result is -1.
    const struct {
        std::vector<int> selected;
        int rows;
        int expected;
    } cases[] = {
        {{1, 2}, 5, 3},   // the row after the last deleted one
        {{0}, 3, 1},
        {{3, 4}, 5, -1},  // the last rows: row 0 afterwards
        {{0, 1, 2}, 3, -1},
        {{}, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowAfterDeletion(c.selected, c.rows), c.expected) << c.rows;
}

} // namespace
