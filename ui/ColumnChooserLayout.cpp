/*
 * Turns the header's titles into chooser rows, and chooser rows back into the profile's "Columns"
 * section and an order array. Both directions find a column by the id its title maps to, and that
 * id picks the profile values for title, width and position.
 */
#include "ui/ColumnChooserLayout.h"

#include "fw/CProfile.h"

namespace {

constexpr char kColumnsSection[] = "Columns";

int StoredWidth(const CProfile& profile, int id)
{
    return static_cast<int>(profile.GetProfileInt(kColumnsSection, ColumnWidthValue(id), kDefaultColumnWidth));
}

} // namespace

std::vector<ColumnRow> ColumnChooserRows(const std::vector<CString>& displayedTitles, const CProfile& profile)
{
    std::vector<ColumnRow> rows;
    bool seen[kItemColumnCount] = {};
    for (const CString& title : displayedTitles) {
        int id = ColumnIdFromTitle(title);
        seen[id] = true;
        rows.push_back({title, StoredWidth(profile, id), true});
    }
    if (displayedTitles.size() >= static_cast<size_t>(kItemColumnCount))
        return rows;
    // The header has no title for a hidden column, so it comes from the profile, with "Item" as
    // the default.
    for (int id = 0; id < kItemColumnCount; ++id) {
        if (!seen[id])
            rows.push_back({profile.GetProfileString(kColumnsSection, ColumnTitleValue(id), "Item"),
                            StoredWidth(profile, id), false});
    }
    return rows;
}

void StoreChosenColumns(const std::vector<ColumnRow>& rows, CProfile& profile, int order[kItemColumnCount])
{
    for (int position = 0; position < kItemColumnCount; ++position) {
        // With fewer rows than columns the rest of `order` is still filled, with -1, but no
        // profile value is written for it.
        if (position >= static_cast<int>(rows.size())) {
            order[position] = -1;
            continue;
        }
        const ColumnRow& row = rows[static_cast<size_t>(position)];
        int id = ColumnIdFromTitle(row.title);
        // Hidden rows leave gaps and later positions do not move up: rows for ids 3 (shown), 0
        // (hidden) and 5 (shown) store positions 0, -1 and 2, and `order` begins 3, -1, 5.
        profile.WriteProfileInt(kColumnsSection, ColumnPositionValue(id), row.shown ? position : -1);
        order[position] = row.shown ? id : -1;
        profile.WriteProfileString(kColumnsSection, ColumnTitleValue(id), row.title);
        profile.WriteProfileInt(kColumnsSection, ColumnWidthValue(id), row.width);
    }
}
