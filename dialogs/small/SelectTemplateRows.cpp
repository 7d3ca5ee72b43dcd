#include "dialogs/small/SelectTemplateRows.h"

#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemList.h"

#include <algorithm>

const TemplateColumn kTemplateColumnTable[kTemplateColumns] = {
    {"Name", 60}, {"Text Shortcut", 95}, {"Key Shortcut", 95}, {"Macro", 80}, {"Description", 120},
};

std::vector<CItem*> SelectTemplateRows(const ItemList& templates)
{
    std::vector<CItem*> rows = templates.Snapshot();
    // The list sorts by the first column's text as the system compares it: without regard to case.
    std::stable_sort(rows.begin(), rows.end(), [](const CItem* a, const CItem* b) {
        return lstrcmpiA(a->m_name, b->m_name) < 0;
    });
    return rows;
}

std::array<CString, kTemplateColumns> SelectTemplateCells(const CItem& item)
{
    return {item.m_name, item.GetTextShortcut(), GetHotkeyText(item.m_keyShortcut), item.m_macro,
            item.m_description};
}
