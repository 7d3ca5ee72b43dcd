#pragma once
// What the search dialog writes from its results: the text export of the found items (as one
// folder "Search Results") and a new document file holding copies of them.

#include "fw/CString.h"

#include <windows.h>

#include <vector>

class CItem;

constexpr char kSearchResultsLabel[] = "Search Results";
constexpr int kSearchResultsIconIndex = 22;

// The text export's road (fields asked, "export.txt" written and opened) for the items, as the
// folder "Search Results". The items are lent to a passing folder and stay where they are.
// FALSE without items, on Cancel, or when the file could not be written (message 447).
BOOL ExportSearchResults(HWND owner, const std::vector<CItem*>& items);

// A document file at path with one root folder "Search Results" holding copies of the items,
// in the document file's layout. Written beside the target and then put in its place, so a
// failed write leaves whatever was there. FALSE when it could not be written.
BOOL WriteSearchResultsDocument(const CString& path, const std::vector<CItem*>& items);
