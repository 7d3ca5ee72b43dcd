/*
 * Chooses which items the chooser offers and converts between row numbers and letters, with row 0
 * as a in both directions.
 */
#include "engine/DuplicateItemRows.h"

#include "model/Item.h"
#include "model/ItemList.h"

std::vector<CItem*> DuplicateRows(const ItemList& found, const ItemList& gestureCandidates)
{
    const ItemList& source = found.IsEmpty() ? gestureCandidates : found;
    std::vector<CItem*> rows;
    for (CItem* item : source) {
        if (!item->m_isTemplate)
            rows.push_back(item);
    }
    return rows;
}

CString DuplicateRowLetter(int row)
{
    return CString(static_cast<char>('a' + row));
}

int DuplicateRowForKey(UINT virtualKey, int rowCount)
{
    if (virtualKey < 'A' || virtualKey > 'Z')
        return -1;
    // With three rows, C gives 2, while D gives 3, which is no row and becomes -1.
    const int row = static_cast<int>(virtualKey - 'A');
    return row < rowCount ? row : -1;
}
