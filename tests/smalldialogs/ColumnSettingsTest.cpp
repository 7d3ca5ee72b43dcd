// The column chooser: its rows from the header as shown, the layout its OK leaves in the registry
// and g_columnOrder, Up and Down at the ends, and the real dialog's buttons and width edit.
#include "SmallDialogsFixture.h"

#include "dialogs/small/ColumnSettingsDlg.h"
#include "fw/CProfile.h"
#include "res/resource.h"
#include "ui/ColumnChooserLayout.h"

namespace {

// A registry branch of its own keeps the tests away from the program's real settings.
constexpr char kTestKey[] = "OrbKeysSmallDialogsTests";

class ColumnsTest : public SmallDialogsTest {
protected:
    // The branch is wiped before each test rather than after it, so defaults apply wherever a test
    // writes nothing, and the last test's values remain in the registry.
    void SetUp() override
    {
        SmallDialogsTest::SetUp();
        RegDeleteTreeA(HKEY_CURRENT_USER, (std::string("Software\\") + kTestKey).c_str());
        m_profile.SetRegistryKey(kTestKey);
        m_profile.SetProfileName("ORB Keys 3");
    }

    CProfile m_profile;
};

// The sign after each title, plus for shown and minus for hidden, lets one comparison check both
// the order and the visibility.
std::vector<std::string> Titles(const std::vector<ColumnRow>& rows)
{
    std::vector<std::string> titles;
    for (const ColumnRow& row : rows)
        titles.push_back(std::string(row.title.GetString()) + (row.shown ? "+" : "-"));
    return titles;
}

} // namespace

TEST_F(ColumnsTest, RowsListTheShownColumnsFirstThenTheOthersInIdOrder)
{
    // The value names start with the column id: "6N" holds the title of column 6, and "4D" and
    // "6D" hold the widths of columns 4 and 6.
    m_profile.WriteProfileString("Columns", "6N", "Modified");
    m_profile.WriteProfileInt("Columns", "4D", 200);
    m_profile.WriteProfileInt("Columns", "6D", 90);
    // No title is stored for column 4, yet "Macro" must still find its width of 200, so a shown
    // title is matched to its id without the registry.
    std::vector<ColumnRow> rows = ColumnChooserRows({"Name", "Macro", "Created"}, m_profile);
    // Titles of hidden columns come from the registry ("Item" when missing).
    EXPECT_EQ(Titles(rows), (std::vector<std::string>{"Name+", "Macro+", "Created+", "Item-", "Item-", "Item-",
                                                       "Modified-"}));
    std::vector<int> widths;
    for (const ColumnRow& row : rows)
        widths.push_back(row.width);
    // Shown columns 0, 4 and 5 come first, then hidden 1, 2, 3 and 6. Columns without a stored
    // width get 130.
    EXPECT_EQ(widths, (std::vector<int>{130, 200, 130, 130, 130, 130, 90}));

    std::vector<ColumnRow> all = ColumnChooserRows({"Modified", "Name", "Description", "Text Shortcut",
                                                    "Key Shortcut", "Macro", "Created"}, m_profile);
    EXPECT_EQ(all.size(), 7u) << "all seven shown: no further rows";
}

TEST_F(ColumnsTest, OkStoresPositionsTitlesAndWidthsAndTheDisplayOrder)
{
    std::vector<ColumnRow> rows = {{"Macro", 210, true},       {"Name", 100, true},      {"Description", 130, false},
                                   {"Text Shortcut", 80, true}, {"Key Shortcut", 130, false}, {"Created", 130, false},
                                   {"Modified", 140, false}};
    // The array starts filled with valid ids, so a position that is not overwritten shows up as a
    // wrong id instead of passing for empty.
    int order[kItemColumnCount] = {0, 1, 2, 3, 4, 5, 6};
    StoreChosenColumns(rows, m_profile, order);
    // The index is the row and the value is the column id. A hidden row keeps its place as -1:
    // Description in row 2 leaves a gap, and Text Shortcut stays at position 3 instead of closing
    // up.
    EXPECT_EQ(std::vector<int>(order, order + kItemColumnCount), (std::vector<int>{4, 0, -1, 2, -1, -1, -1}));
    struct Stored {
        int id;
        int position;
        const char* title;
        int width;
    };
    const Stored expected[] = {{4, 0, "Macro", 210},         {0, 1, "Name", 100},          {1, -1, "Description", 130},
                               {2, 3, "Text Shortcut", 80}, {3, -1, "Key Shortcut", 130}, {5, -1, "Created", 130},
                               {6, -1, "Modified", 140}};
    for (const Stored& s : expected) {
        SCOPED_TRACE(s.title);
        // The default 99 is no possible position, so a missing value cannot be mistaken for the -1
        // of a hidden column.
        EXPECT_EQ(static_cast<int>(m_profile.GetProfileInt("Columns", ColumnPositionValue(s.id), 99)), s.position);
        EXPECT_EQ(m_profile.GetProfileString("Columns", ColumnTitleValue(s.id)), s.title);
        EXPECT_EQ(static_cast<int>(m_profile.GetProfileInt("Columns", ColumnWidthValue(s.id), 0)), s.width);
    }

    // Fewer rows than positions (a header that showed one title twice): the rest of the order empties.
    int shortOrder[kItemColumnCount] = {0, 1, 2, 3, 4, 5, 6};
    StoreChosenColumns({{"Name", 100, true}}, m_profile, shortOrder);
    EXPECT_EQ(std::vector<int>(shortOrder, shortOrder + kItemColumnCount), (std::vector<int>{0, -1, -1, -1, -1, -1, -1}));
}

// MoveColumnRow returns the row's new index, or -1 when nothing moved, in which case the order
// must be unchanged. Moving row 1 of "ABC" by -1 gives "BAC" and returns 0.
TEST(ColumnSettingsRules, UpAndDownStopAtTheEnds)
{
    struct Case {
        int row;
        int step;
        int moved;
        const char* order;
    };
    const Case cases[] = {
        {0, -1, -1, "ABC"}, {2, +1, -1, "ABC"}, {1, -1, 0, "BAC"}, {1, +1, 2, "ACB"}, {0, +1, 1, "BAC"},
        {-1, +1, -1, "ABC"},   // no selected row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " by " + std::to_string(c.step));
        std::vector<ColumnRow> rows = {{"A", 1, true}, {"B", 2, false}, {"C", 3, true}};
        EXPECT_EQ(MoveColumnRow(rows, c.row, c.step), c.moved);
        std::string order;
        for (const ColumnRow& row : rows)
            order += row.title.GetString();
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(ColumnsTest, DialogMovesShowsHidesAndSetsWidthsOfTheSelectedRow)
{
    CColumnSettingsDlg dialog;
    dialog.m_rows = {{"Name", 130, true}, {"Macro", 200, true}, {"Description", 130, false}};
    std::string widthShown;
    std::vector<std::string> listed;
    // The scenario runs while the dialog is open and copies what it sees into the outer variables,
    // which are compared after the dialog has closed.
    INT_PTR result = RunDialog<CColumnSettingsDlg>(dialog, [&](CColumnSettingsDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_COLUMN_LIST);
        SelectOnly(list, 1);
        NMHDR click = {list, IDC_COLUMN_LIST, static_cast<UINT>(NM_CLICK)};
        // Selecting a row from code sends no NM_CLICK, so the notification is sent by hand to make
        // the dialog show Macro's width of 200.
        SendMessageA(d.m_hWnd, WM_NOTIFY, IDC_COLUMN_LIST, reinterpret_cast<LPARAM>(&click));
        char text[16] = "";
        GetDlgItemTextA(d.m_hWnd, IDC_COLUMN_WIDTH, text, sizeof(text));
        widthShown = text;
        ClickButton(d, IDC_COLUMN_UP);        // Macro to the top
        // The selection has to follow the moved row. Had it stayed on row 1, this click would lift
        // Name back to the top.
        ClickButton(d, IDC_COLUMN_UP);        // already at the top: nothing
        // Macro is still selected, so both the new width and the Hide below apply to it.
        SetDlgItemTextA(d.m_hWnd, IDC_COLUMN_WIDTH, "250");
        ClickButton(d, IDC_COLUMN_HIDE);
        SelectOnly(list, 2);
        ClickButton(d, IDC_COLUMN_DOWN);      // the last row: nothing
        ClickButton(d, IDC_COLUMN_SHOW);
        // The list is read before OK because its window is gone once the dialog closes.
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
            listed.push_back(Cell(list, row));
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(widthShown, "200");
    EXPECT_EQ(listed, (std::vector<std::string>{"Macro", "Name", "Description"}));
    EXPECT_EQ(Titles(dialog.m_rows), (std::vector<std::string>{"Macro-", "Name+", "Description+"}));
    EXPECT_EQ(dialog.m_rows[0].width, 250);
    // Name keeps its 130, so the typed width reached the selected row and not its neighbour.
    EXPECT_EQ(dialog.m_rows[1].width, 130);
}
