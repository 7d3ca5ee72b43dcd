#include "ui/ItemListRows.h"

#include "model/HotkeyText.h"
#include "model/Item.h"
#include "ui/ItemColumns.h"

#include <algorithm>
#include <string>

namespace {

constexpr char kDateFormat[] = "%m/%d/%Y %H:%M";

bool IsProtectedKind(CellKind kind)
{
    return kind == CellKind::Description || kind == CellKind::TextShortcut || kind == CellKind::KeyShortcut ||
           kind == CellKind::Macro;
}

// The active code page's lower case, so the keys compare bytewise without regard to case.
std::string LowerKey(const CString& text)
{
    std::string key(text.GetString(), static_cast<size_t>(text.GetLength()));
    if (!key.empty())
        CharLowerBuffA(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

CString TextKeySource(const CItem& item, int columnId)
{
    switch (columnId) {
    case ColumnName:
        return item.m_name;
    case ColumnDescription:
        return item.m_description;
    case ColumnTextShortcut:
        return item.m_textShortcut;
    case ColumnKeyShortcut:
        return HotkeyToText(item.m_keyShortcut);
    case ColumnMacro:
        return item.m_macro;
    default:
        return CString();
    }
}

template <class Key, class MakeKey>
void SortByKey(std::vector<CItem*>& items, bool ascending, MakeKey makeKey)
{
    std::vector<std::pair<Key, CItem*>> keyed;
    keyed.reserve(items.size());
    for (CItem* item : items)
        keyed.emplace_back(makeKey(*item), item);
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = keyed[i].second;
}

} // namespace

CellKind CellKindFromTitle(const char* title)
{
    if (!title)
        return CellKind::Empty;
    switch (title[0]) {
    case 'C':
        return CellKind::Created;
    case 'D':
        return CellKind::Description;
    case 'K':
        return CellKind::KeyShortcut;
    case 'M':
        return title[1] == 'a' ? CellKind::Macro : CellKind::Modified;
    case 'N':
        return CellKind::Name;
    case 'T':
        return CellKind::TextShortcut;
    default:
        return CellKind::Empty;
    }
}

CString CellText(const CItem& item, CellKind kind)
{
    if (item.m_passwordEnabled && IsProtectedKind(kind))
        return "Encrypted";
    switch (kind) {
    case CellKind::Created:
        return item.m_created.Format(kDateFormat);
    case CellKind::Description:
        return item.m_description;
    case CellKind::KeyShortcut:
        return HotkeyToText(item.m_keyShortcut);
    case CellKind::Macro:
        return item.m_macro;
    case CellKind::Modified:
        return item.m_modified.Format(kDateFormat);
    case CellKind::Name:
        return item.m_name;
    case CellKind::TextShortcut:
        return item.m_textShortcut;
    case CellKind::Empty:
        break;
    }
    return CString();
}

int RowImage(const CItem& item, bool programActivated)
{
    return item.m_deactivated || !programActivated ? 1 : 0;
}

bool HasRow(const CItem& item)
{
    return !item.m_isTemplate;
}

void SortItemsByColumn(std::vector<CItem*>& items, int columnId, bool ascending)
{
    switch (columnId) {
    case ColumnCreated:
        SortByKey<LONGLONG>(items, ascending, [](const CItem& item) { return item.m_created.GetTime(); });
        break;
    case ColumnModified:
        SortByKey<LONGLONG>(items, ascending, [](const CItem& item) { return item.m_modified.GetTime(); });
        break;
    case ColumnName:
    case ColumnDescription:
    case ColumnTextShortcut:
    case ColumnKeyShortcut:
    case ColumnMacro:
        SortByKey<std::string>(items, ascending,
                               [columnId](const CItem& item) { return LowerKey(TextKeySource(item, columnId)); });
        break;
    default:
        break;
    }
}

int RowAfterDeletion(const std::vector<int>& selectedRows, int rowCount)
{
    if (selectedRows.empty())
        return -1;
    int next = selectedRows.back() + 1;
    return next > 0 && next < rowCount ? next : -1;
}
