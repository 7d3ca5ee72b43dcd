#pragma once
// Program-wide item registries.
//
// TextShortcutMap: text shortcut (case-sensitive) to the items filed under it, in insertion
// order; templates are never in it. An item is filed under one key at most, and it remembers that
// key (CItem::GetTextShortcutMapKey), so removal finds it whatever its text is by then.

#include "fw/CString.h"

#include <map>
#include <vector>

class CItem;

using TextShortcutList = std::vector<CItem*>;

extern std::map<CString, TextShortcutList> TextShortcutMap;

// The item built from the DefItem_ settings; null until start-up builds it.
extern CItem* DefaultItem;

enum AddToTextShortcutMapResult {
    TextShortcutAdded = 0,
    TextShortcutNullItem = 1,
    TextShortcutNoMemory = 2,
};

// Files the item under text (leaving any key it was filed under first).
int AddToTextShortcutMap(CItem* item, const CString& text);
// Takes the item out of the list it was filed under; FALSE when it was in none.
BOOL RemoveFromTextShortcutMap(CItem* item);
