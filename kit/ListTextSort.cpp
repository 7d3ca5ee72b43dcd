/*
 * Sorts a list control by a snapshot of one column's texts. SortListByColumnText collects the
 * texts keyed by row data, then hands the map to the control, which passes it to the comparison
 * callback for each pair. The column must be in g_sortColumn before the sort is started.
 */
#include "kit/ListTextSort.h"

#include <commctrl.h>

#include <cstring>

int g_sortColumn = 0;

ListRowTexts TakeRowTexts(HWND list, int column)
{
    ListRowTexts texts;
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    char buffer[1024];
    for (int row = 0; row < count; ++row) {
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // Cleared for each row so that a fetch that writes nothing cannot leave the previous row's
        // text behind.
        buffer[0] = '\0';
        LVITEMA cell = {};
        cell.iSubItem = column;
        cell.pszText = buffer;
        // Longer texts are cut to 1023 characters, so rows that differ only beyond that compare as
        // equal.
        cell.cchTextMax = sizeof(buffer);
        SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        texts.emplace(item.lParam, buffer);
    }
    return texts;
}

namespace {

int CompareTexts(LPARAM first, LPARAM second, LPARAM rowTexts)
{
    const auto* texts = reinterpret_cast<const ListRowTexts*>(rowTexts);
    auto a = texts->find(first);
    auto b = texts->find(second);
    // Row data absent from the map compares as an empty text.
    const char* textA = a == texts->end() ? "" : a->second.c_str();
    const char* textB = b == texts->end() ? "" : b->second.c_str();
    return strcmp(textA, textB);
}

} // namespace

int CALLBACK CompareItemTextAscending(LPARAM first, LPARAM second, LPARAM rowTexts)
{
    return CompareTexts(first, second, rowTexts);
}

int CALLBACK CompareItemTextDescending(LPARAM first, LPARAM second, LPARAM rowTexts)
{
    return -CompareTexts(first, second, rowTexts);
}

void SortListByColumnText(HWND list, PFNLVCOMPARE compare)
{
    ListRowTexts texts = TakeRowTexts(list, g_sortColumn);
    // The map can live on the stack because SendMessage returns only after the sort is done.
    SendMessageA(list, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&texts), reinterpret_cast<LPARAM>(compare));
}
