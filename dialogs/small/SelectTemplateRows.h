#pragma once
// The template picker's rows: every template, by name in ascending order (as the list keeps
// them), with the texts of its five columns.

#include "fw/CString.h"

#include <array>
#include <vector>

class CItem;
class ItemList;

constexpr int kTemplateColumns = 5;
struct TemplateColumn {
    const char* title;
    int width;
};
// Name, Text Shortcut, Key Shortcut, Macro, Description.
extern const TemplateColumn kTemplateColumnTable[kTemplateColumns];

std::vector<CItem*> SelectTemplateRows(const ItemList& templates);
// Name; text shortcut; key shortcut text ("None" for none); macro; description.
std::array<CString, kTemplateColumns> SelectTemplateCells(const CItem& item);
