/*
 * Decides which items a search finds, and turns result rows, histories and criteria into text and
 * back without touching a window. A search goes document by document: DocumentIsSearched picks by
 * title, SearchItemIndex walks the index of a picked one, and ItemMatchesSearch tests its items
 * through ContainsNoCase. The histories and the criteria file are each served by a pair of
 * functions, one writing what the other reads, so a change of separator or field order has to be
 * made on both sides. No state is kept between calls.
 */
#include "dialogs/search/SearchRules.h"

#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"

#include <mbstring.h>

#include <string>

namespace {

CString UpperCopy(const CString& text)
{
    // CharUpperBuffA changes the buffer it is given, so the upper-casing runs on a copy and the
    // caller's text stays as it is.
    std::string copy(text.GetString(), static_cast<size_t>(text.GetLength()));
    if (!copy.empty())
        CharUpperBuffA(copy.data(), static_cast<DWORD>(copy.size()));
    return CString(copy.c_str());
}

} // namespace

const char* const kSearchColumnTitles[kSearchColumns] = {"Name", "Text Shortcut", "Key Shortcut", "Macro", "Description"};

bool ContainsNoCase(const CString& text, const CString& part)
{
    if (part.IsEmpty())
        return true;
    CString upperText = UpperCopy(text);
    CString upperPart = UpperCopy(part);
    // A byte-wise search could match the trail byte of one double-byte character and the lead byte
    // of the next; the multi-byte search steps over whole characters.
    return _mbsstr(reinterpret_cast<const unsigned char*>(upperText.GetString()),
                   reinterpret_cast<const unsigned char*>(upperPart.GetString())) != nullptr;
}

bool ItemMatchesSearch(const CItem& item, const SearchCriteria& criteria)
{
    // The criteria are tested one after another and the first that fails ends the test. With the
    // key criterion "ctrl", an item without a key shortcut is compared as "None" and drops out.
    if (!criteria.keyShortcut.IsEmpty() && !ContainsNoCase(GetHotkeyText(item.m_keyShortcut), criteria.keyShortcut))
        return false;
    if (!criteria.textShortcut.IsEmpty() && !ContainsNoCase(item.m_textShortcut, criteria.textShortcut))
        return false;
    if (criteria.text.IsEmpty())
        return true;
    return ContainsNoCase(item.m_description, criteria.text) || ContainsNoCase(item.m_textShortcut, criteria.text) ||
           ContainsNoCase(item.m_name, criteria.text) || ContainsNoCase(item.m_macro, criteria.text);
}

bool DocumentIsSearched(const CString& title, const SearchCriteria& criteria)
{
    return criteria.lookInAll != 0 || title == criteria.lookIn;
}

std::vector<CItem*> SearchItemIndex(const ItemIndex& index, const SearchCriteria& criteria)
{
    std::vector<CItem*> found;
    ItemIndex::Position position = index.GetStartPosition();
    while (position) {
        CString text;
        const ItemBucket* bucket = nullptr;
        index.GetNextAssoc(position, text, bucket);
        if (!bucket)
            continue;
        // Entries without an item are passed over, so the result holds no null pointers.
        for (const auto& [id, item] : *bucket) {
            if (item && ItemMatchesSearch(*item, criteria))
                found.push_back(item);
        }
    }
    return found;
}

std::array<CString, kSearchColumns> SearchResultCells(const CItem& item)
{
    std::array<CString, kSearchColumns> cells = {item.m_name, item.m_textShortcut, GetHotkeyText(item.m_keyShortcut),
                                                 item.m_macro, item.m_description};
    for (CString& cell : cells)
        cell = cell.Left(kSearchCellChars);
    return cells;
}

CString JoinSearchHistory(const std::vector<CString>& entries)
{
    CString value;
    int count = 0;
    for (const CString& entry : entries) {
        // The count is compared before it is raised: the first twelve entries see 0 to 11 and are
        // written, the thirteenth sees 12 and ends the loop.
        if (count++ == kSearchHistoryEntries)
            break;
        value += entry;
        value += "|";
    }
    return value;
}

std::vector<CString> SplitSearchHistory(const CString& value)
{
    std::vector<CString> entries;
    int start = 0;
    // For "ab||c" the bars at 2 and 3 close the pieces "ab" and "", and c is left out because no
    // bar follows it.
    for (int bar = value.Find('|'); bar >= 0; bar = value.Find('|', start)) {
        entries.push_back(value.Mid(start, bar - start));
        start = bar + 1;
    }
    return entries;
}

bool ShouldAddToHistory(const std::vector<CString>& entries, const CString& criterion)
{
    if (criterion.IsEmpty())
        return false;
    for (const CString& entry : entries) {
        if (entry.CompareNoCase(criterion) == 0)
            return false;
    }
    return true;
}

CString FormatCriteriaFile(const SearchCriteria& criteria)
{
    // The order must stay that of lines[0] to lines[4] in ParseCriteriaFile.
    return criteria.text + "\r\n" + criteria.lookIn + "\r\n" + criteria.textShortcut + "\r\n" + criteria.keyShortcut +
           "\r\n" + (criteria.lookInAll ? "TRUE" : "FALSE");
}

BOOL ParseCriteriaFile(const std::vector<BYTE>& bytes, SearchCriteria& criteria)
{
    if (bytes.size() > static_cast<size_t>(kCriteriaFileMaxBytes))
        return FALSE;
    std::vector<CString> lines;
    std::string line;
    for (BYTE byte : bytes) {
        if (byte == 0)
            return FALSE;
        if (byte == '\n') {
            // Only a CR right before the LF counts as part of the line end, so lines ended by LF
            // alone are read too.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(CString(line.c_str()));
            line.clear();
            continue;
        }
        line.push_back(static_cast<char>(byte));
    }
    // Text read line by line: a last line end adds no empty line of its own.
    if (!line.empty())
        lines.push_back(CString(line.c_str()));
    if (lines.size() > 5)
        return FALSE;
    // Padding to five lets a short file be read by index: with only two lines, text and lookIn are
    // filled, the other fields are empty and lookInAll becomes 0.
    lines.resize(5);
    const CString& all = lines[4];
    if (!all.IsEmpty() && all.CompareNoCase("TRUE") != 0 && all.CompareNoCase("FALSE") != 0)
        return FALSE;
    criteria.text = lines[0];
    criteria.lookIn = lines[1];
    criteria.textShortcut = lines[2];
    criteria.keyShortcut = lines[3];
    criteria.lookInAll = all == "TRUE" ? 1 : 0;
    return TRUE;
}
