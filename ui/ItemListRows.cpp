/*
 * Turns items into what the list shows and puts them in order. A header title gives a CellKind,
 * CellTexts makes the string for it, ListedRows keeps the strings of whole rows in one buffer, and
 * CopyCellText hands one to a narrow or wide buffer. Sorting goes by column id instead and moves
 * item pointers only. CellTexts reuses one string for what it formats, so a text has to be copied
 * before the next is asked for.
 */
#include "ui/ItemListRows.h"

#include "model/HotkeyText.h"
#include "model/Item.h"
#include "ui/ItemColumns.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kDateFormat[] = "%m/%d/%Y %H:%M";

// The kinds replaced by a fixed word when the item has a password; the name and both dates stay
// readable.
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
        // Key shortcuts are sorted by their written form, not by their numeric code.
        return HotkeyToText(item.m_keyShortcut);
    case ColumnMacro:
        return item.m_macro;
    default:
        return CString();
    }
}

// Makes each key once, before sorting, not at every comparison. Descending order swaps the
// operands and does not reverse the result, so rows with equal keys keep their order both ways:
// A1, B2, C1 becomes A, C, B ascending and B, A, C descending. The items must not be null.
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
    // The first letter decides, in capitals only, so a renamed title takes the kind of its new
    // initial. Macro and Modified share theirs and are told apart by the second letter.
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
    case CellKind::Description:
        return item.m_description;
    case CellKind::Macro:
        return item.m_macro;
    case CellKind::Name:
        return item.m_name;
    case CellKind::TextShortcut:
        return item.m_textShortcut;
    default:
        break;
    }
    // Dates and key shortcuts are formatted in this local object; the returned CString copies the
    // characters before it is destroyed.
    CellTexts texts;
    return texts.Get(item, kind);
}

// The pointer leads to a literal, to the item's own string or to m_text. It holds until that
// item's text changes or, for a date or key shortcut, until the next one is formatted.
const char* CellTexts::Get(const CItem& item, CellKind kind)
{
    if (item.m_passwordEnabled && IsProtectedKind(kind))
        return "Encrypted";
    switch (kind) {
    case CellKind::Created:
        return Date(item.m_created);
    case CellKind::Description:
        return item.m_description;
    case CellKind::KeyShortcut:
        if (item.m_keyShortcut == 0)
            return "None";
        m_text = HotkeyToText(item.m_keyShortcut);
        return m_text;
    case CellKind::Macro:
        return item.m_macro;
    case CellKind::Modified:
        return Date(item.m_modified);
    case CellKind::Name:
        return item.m_name;
    case CellKind::TextShortcut:
        return item.m_textShortcut;
    case CellKind::Empty:
        break;
    }
    return "";
}

// kDateFormat written out by hand: the list shows thousands of dates and strftime would cost
// most of a fill. Years of more than four digits take the general path.
const char* CellTexts::Date(CTime time)
{
    SYSTEMTIME local;
    // A time that cannot be converted leaves the cell blank.
    if (!m_zone.ToLocal(time, local))
        return "";
    if (local.wYear > 9999) {
        m_text = time.Format(kDateFormat);
        return m_text;
    }
    char text[] = "00/00/0000 00:00";
    // Writes digits from right to left and pads with zeros: put(0, 7, 2) gives "07", put(6, 2024,
    // 4) fills places 9 down to 6. The year test above makes sure four places are enough.
    auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = static_cast<char>('0' + value % 10);
    };
    put(0, local.wMonth, 2);
    put(3, local.wDay, 2);
    put(6, local.wYear, 4);
    put(11, local.wHour, 2);
    put(14, local.wMinute, 2);
    m_text = text;
    return m_text;
}

void ListedRows::Clear()
{
    m_columns = 0;
    m_items.clear();
    m_starts.clear();
    m_text.clear();
}

void ListedRows::Reserve(size_t rows)
{
    m_items.reserve(rows);
}

void ListedRows::Add(const CItem& item, const std::vector<CellKind>& kinds, CellTexts& texts)
{
    // The first row fixes the column count. Later rows are cut or filled with empty texts to
    // match, because Text finds a cell as row * columns + column.
    if (m_items.empty())
        m_columns = kinds.size();
    m_items.push_back(&item);
    for (size_t column = 0; column < m_columns; ++column) {
        // Offsets are kept, not pointers, since m_text may move as it grows. The terminating zero
        // is copied too: "Save" and "None" start at 0 and 5 and take ten characters.
        m_starts.push_back(m_text.size());
        const char* text = column < kinds.size() ? texts.Get(item, kinds[column]) : "";
        m_text.insert(m_text.end(), text, text + strlen(text) + 1);
    }
}

const char* ListedRows::Text(int row, int column, const CItem* item) const
{
    // The item's address is compared as well, so a row that now belongs to another item gives null
    // and not the wrong text. A returned pointer holds until the next Add or Clear.
    if (row < 0 || static_cast<size_t>(row) >= m_items.size() || column < 0 ||
        static_cast<size_t>(column) >= m_columns || m_items[static_cast<size_t>(row)] != item)
        return nullptr;
    return m_text.data() + m_starts[static_cast<size_t>(row) * m_columns + static_cast<size_t>(column)];
}

void CopyCellText(const char* text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    // Copies at most size - 1 characters and always ends the string with a zero.
    lstrcpynA(buffer, text ? text : "", size);
}

void CopyCellText(const char* text, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    // Set first, so that an empty text or a failed conversion leaves an empty string.
    buffer[0] = L'\0';
    if (!text || !*text)
        return;
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return;
    // The whole text is converted and then cut to size; converting straight into a buffer that is
    // too small would fail and not shorten the text. `length` includes the terminating zero.
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    lstrcpynW(buffer, wide.c_str(), size);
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
        // Dates are compared as numbers: as texts, 12/01/2023 would come after 01/05/2024.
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
    // An unknown column id leaves the order as it is.
    default:
        break;
    }
}

int RowAfterDeletion(const std::vector<int>& selectedRows, int rowCount)
{
    if (selectedRows.empty())
        return -1;
    // The rows must be in ascending order, so that the last entry is the lowest one in the list.
    // Rows {2, 5} of 8 give 6, and {2, 7} give -1 because nothing follows. The answer counts rows
    // as they stood before the deletion.
    int next = selectedRows.back() + 1;
    return next > 0 && next < rowCount ? next : -1;
}
