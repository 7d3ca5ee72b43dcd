#pragma once
// What the search dialog decides, apart from its window: which items match the criteria, which
// documents are searched, the cells of a result row, the combo boxes' histories as stored in the
// registry, and the criteria file (".cri").
//
// The criteria file is ANSI text of five fields joined by CR LF, with nothing after the last:
// the search text, the look-in title, the text-shortcut criterion, the key-shortcut criterion and
// "TRUE" or "FALSE" (search all documents). A file may stop early (missing fields read empty).

#include "fw/CString.h"

#include <windows.h>

#include <array>
#include <vector>

class CItem;
class ItemIndex;

struct SearchCriteria {
    CString text;
    CString lookIn;
    CString textShortcut;
    CString keyShortcut;
    int lookInAll = 0;

    bool operator==(const SearchCriteria&) const = default;
};

// ---- Matching ----

// TRUE when `text` contains `part`, both upper-cased (multi-byte aware); an empty part is in
// every text.
bool ContainsNoCase(const CString& text, const CString& part);
// Every criterion that is not empty must hold: the key-shortcut text ("None" without one)
// contains the key criterion, the text shortcut contains the text-shortcut criterion, and one of
// description, text shortcut, name and macro contains the search text.
bool ItemMatchesSearch(const CItem& item, const SearchCriteria& criteria);
// Every document with the look-in box checked; otherwise the one whose title is the look-in
// text exactly (case counts).
bool DocumentIsSearched(const CString& title, const SearchCriteria& criteria);
// The matching items of one document, in the index's own order.
std::vector<CItem*> SearchItemIndex(const ItemIndex& index, const SearchCriteria& criteria);

// ---- The result list ----

constexpr int kSearchColumns = 5;
constexpr int kSearchColumnWidth = 120;
constexpr int kSearchCellChars = 260;
extern const char* const kSearchColumnTitles[kSearchColumns];
// Name, text shortcut, key-shortcut text ("None"), macro, description; each cut to 260 characters.
std::array<CString, kSearchColumns> SearchResultCells(const CItem& item);

// ---- Histories (registry section Search: Text, TextShortcut, KeyShortcut) ----

constexpr int kSearchHistoryEntries = 12;
// The first twelve entries, each followed by "|".
CString JoinSearchHistory(const std::vector<CString>& entries);
// Each piece before a "|", empty ones included; what follows the last "|" is dropped.
std::vector<CString> SplitSearchHistory(const CString& value);
// A criterion joins its history when it is not empty and not there yet in any letter case.
bool ShouldAddToHistory(const std::vector<CString>& entries, const CString& criterion);

// ---- The criteria file ----

constexpr int kCriteriaFileMaxBytes = 64 * 1024;
// The file's bytes for the criteria.
CString FormatCriteriaFile(const SearchCriteria& criteria);
// Reads a criteria file's bytes. FALSE (criteria untouched) for a file that is no criteria file:
// a NUL byte, more than five lines, a fifth line that is not true or false in any case, or
// more than kCriteriaFileMaxBytes. The look-in box is checked only by "TRUE" exactly.
BOOL ParseCriteriaFile(const std::vector<BYTE>& bytes, SearchCriteria& criteria);
