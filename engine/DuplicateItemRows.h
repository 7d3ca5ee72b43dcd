#pragma once
// The rows of the "Duplicate Items" chooser, apart from its window: which items it offers and which
// row a letter key picks.

#include "fw/CString.h"

#include <windows.h>

#include <vector>

class CItem;
class ItemList;

// The items of found, or of gestureCandidates when found is empty; templates are never offered.
std::vector<CItem*> DuplicateRows(const ItemList& found, const ItemList& gestureCandidates);

// Row i is lettered "a" + i.
CString DuplicateRowLetter(int row);

// The row the key A to Z picks (A the first), or -1 when it is no letter key or there is no such row.
int DuplicateRowForKey(UINT virtualKey, int rowCount);
