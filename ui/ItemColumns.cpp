/*
 * Carries the item list's column layout between the header, the profile and the caller's order
 * array. WriteDefaultColumns fills the profile and the array at a first start, ColumnsToInsert
 * turns the array into titles and widths for the header, and StoreColumnLayout takes the header
 * back. A displayed column does not carry its id here, so its title is what leads back to it.
 */
#include "ui/ItemColumns.h"

#include "fw/CProfile.h"

#include <algorithm>

int g_columnSortAscending[kItemColumnCount] = {1, 0, 0, 0, 0, 0, 0};

namespace {

constexpr char kSection[] = "Columns";
// The default returned for a missing title; a first start is told by it.
constexpr char kMissingTitle[] = "Item";

// Indexed by column id, so the order must follow ItemColumn. ColumnIdFromTitle searches these same
// strings: after a change here, a title stored earlier is no longer known and falls back to column
// 0.
const char* const kDefaultTitles[kItemColumnCount] = {
    "Name", "Description", "Text Shortcut", "Key Shortcut", "Macro", "Created", "Modified",
};

} // namespace

const char* DefaultColumnTitle(int id)
{
    return id >= 0 && id < kItemColumnCount ? kDefaultTitles[id] : "";
}

int ColumnIdFromTitle(const char* title)
{
    for (int id = 0; id < kItemColumnCount; ++id) {
        if (title && lstrcmpiA(title, kDefaultTitles[id]) == 0)
            return id;
    }
    return ColumnName;
}

CString ColumnTitleValue(int id)
{
    CString name;
    name.Format("%dN", id);
    return name;
}

CString ColumnWidthValue(int id)
{
    CString name;
    name.Format("%dD", id);
    return name;
}

CString ColumnPositionValue(int id)
{
    CString name;
    name.Format("%d", id);
    return name;
}

bool WriteDefaultColumns(CProfile& profile, int order[kItemColumnCount])
{
    // When a title is stored, neither the profile nor `order` is touched; the caller has to fill
    // `order` by other means.
    if (profile.GetProfileString(kSection, ColumnTitleValue(0), kMissingTitle) != kMissingTitle)
        return false;
    for (int id = 0; id < kItemColumnCount; ++id) {
        profile.WriteProfileString(kSection, ColumnTitleValue(id), kDefaultTitles[id]);
        profile.WriteProfileInt(kSection, ColumnWidthValue(id), kDefaultColumnWidth);
        profile.WriteProfileInt(kSection, ColumnPositionValue(id), id);
        order[id] = id;
    }
    return true;
}

std::vector<ListColumn> ColumnsToInsert(const CProfile& profile, const int order[kItemColumnCount])
{
    std::vector<ListColumn> columns;
    for (int position = 0; position < kItemColumnCount; ++position) {
        // Entries of -1 are skipped, not ended at: {2, -1, 0, ...} gives Text Shortcut, then Name.
        int id = order[position];
        if (id < 0 || id >= kItemColumnCount)
            continue;
        ListColumn column;
        column.title = profile.GetProfileString(kSection, ColumnTitleValue(id), kMissingTitle);
        column.width = static_cast<int>(profile.GetProfileInt(kSection, ColumnWidthValue(id), kDefaultColumnWidth));
        columns.push_back(column);
    }
    return columns;
}

SortArrowPlace PlaceSortArrow(const std::vector<int>& headerIds, int sortType, int arrowHeader)
{
    const int count = static_cast<int>(headerIds.size());
    if (count == 0)
        return {-1, sortType};
    for (int header = 0; header < count; ++header) {
        if (headerIds[static_cast<size_t>(header)] == sortType)
            return {header, sortType};
    }
    // The returned sort type now differs from the one passed in, which tells the caller to sort
    // again. Headers {0, 2, 5} with sort type 3 and the arrow on header 1 give {1, 2}.
    const int header = arrowHeader >= 0 && arrowHeader < count ? arrowHeader : 0;
    return {header, headerIds[static_cast<size_t>(header)]};
}

// A header can carry one id twice (a title renamed to one the program does not know is column
// 0): each position is still stored, and only the seven slots of the order are ever written.
void StoreColumnLayout(const std::vector<ListColumn>& displayed, CProfile& profile, int order[kItemColumnCount])
{
    // Marks the ids the header shows; the others are hidden below. Headers Macro and Name store
    // position 0 for id 4 and 1 for id 0, and make `order` {4, 0, -1, ...}.
    bool seen[kItemColumnCount] = {};
    int count = std::min(static_cast<int>(displayed.size()), kItemColumnCount);
    for (int position = 0; position < count; ++position) {
        const ListColumn& column = displayed[static_cast<size_t>(position)];
        int id = ColumnIdFromTitle(column.title);
        seen[id] = true;
        profile.WriteProfileString(kSection, ColumnTitleValue(id), column.title);
        profile.WriteProfileInt(kSection, ColumnWidthValue(id), column.width);
        profile.WriteProfileInt(kSection, ColumnPositionValue(id), position);
        order[position] = id;
    }
    for (int id = 0; id < kItemColumnCount; ++id) {
        // Only the position of a hidden column is overwritten; its stored title and width stay for
        // when it is shown again.
        if (!seen[id])
            profile.WriteProfileInt(kSection, ColumnPositionValue(id), -1);
    }
    for (int position = count; position < kItemColumnCount; ++position)
        order[position] = -1;
}
