#pragma once
// What the two Insert-syntax front ends (the dialog beside the item page and the docking bar)
// share: the catalogue tree, acting on its selected entry, and the frequently used commands. Each
// front end gives its own insertion target.

#include <windows.h>

#include <functional>

class CWnd;

using InsertTarget = std::function<void(LPCSTR text)>;

// One top-level item per category (data -1) with its entries below; nothing expanded or selected.
void FillSyntaxTree(HWND tree);

// Acts on the tree's selected item: nothing without one or on a category; a plain entry's text
// goes to `insert`; a request opens its command dialog, whose result on OK goes to `insert`.
void InsertSelectedEntry(CWnd* parent, HWND tree, const InsertTarget& insert);

// An entry's insert text: a request ("?...") runs its dialog, any other text is inserted as is.
void InsertCatalogueText(CWnd* parent, const char* text, const InsertTarget& insert);

// A "Frequently used commands" menu entry; false for an id of no entry.
bool RunFrequentCommand(CWnd* parent, UINT command, const InsertTarget& insert);
