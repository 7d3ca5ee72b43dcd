#pragma once
// What the item picker lists: its tabs (the open documents, or only the restricted one) and,
// for a document, one row per item of its index whose template flag matches the mode.

#include "fw/CString.h"

#include <array>
#include <vector>

class CItem;
class COrbKeysDoc;
class ItemIndex;

enum SelectMacroMode {
    SelectItems = 0,       // every opener's choice
    SelectTemplates = 1,   // the mode after construction
};

// The open documents of every document template of the application, in the framework's order;
// with a restriction, only that one (when it is open).
std::vector<COrbKeysDoc*> SelectMacroDocuments(const COrbKeysDoc* restriction);

// Every item of the index in the index's order (those without a text shortcut too) whose
// template flag matches the mode.
std::vector<CItem*> SelectMacroRows(const ItemIndex& index, int mode);

// The five cells of an item's row: name, text shortcut, and the key-shortcut text, the macro
// and the description, each of these three followed by one blank.
constexpr int kSelectMacroColumns = 5;
std::array<CString, kSelectMacroColumns> SelectMacroCells(const CItem& item);

struct SelectMacroColumn {
    const char* title;
    int width;
};
extern const SelectMacroColumn kSelectMacroColumnTable[kSelectMacroColumns];
