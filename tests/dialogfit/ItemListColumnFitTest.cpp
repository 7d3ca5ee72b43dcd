// The document's item list: its default columns are as wide as their titles need.
#include "DialogFit.h"

#include "ui/ItemColumns.h"

#include <gtest/gtest.h>
#include <commctrl.h>

namespace {

TEST(ListColumnFit, TheItemListsDefaultColumnsFitTheirTitles)
{
    // The item list is a view, not a template: a report list with the font it gets by itself,
    // and the header's sort mark beside the sorted column's title.
    InitControlClasses();
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 600, 200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    std::vector<ColumnFit> columns;
    for (int id = 0; id < kItemColumnCount; ++id)
        columns.push_back({DefaultColumnTitle(id), kDefaultColumnWidth, {}});
    std::vector<std::string> faults;
    CheckColumnsFit(list, "the item list", columns, true, faults);
    DestroyWindow(list);
    EXPECT_TRUE(faults.empty()) << JoinLines(faults);
}

} // namespace
