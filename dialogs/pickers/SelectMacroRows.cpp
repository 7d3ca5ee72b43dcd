/*
 * Supplies the picker's contents: the documents for its tabs, the items for its rows and the text
 * of its cells. The results hold pointers to live documents and items, so they are valid only
 * while those exist.
 */
#include "dialogs/pickers/SelectMacroRows.h"

#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"

const SelectMacroColumn kSelectMacroColumnTable[kSelectMacroColumns] = {
    {"Name", 120}, {"Text Shortcut", 95}, {"Key Shortcut", 95}, {"Macro", 80}, {"Description", 120},
};

std::vector<COrbKeysDoc*> SelectMacroDocuments(const COrbKeysDoc* restriction)
{
    std::vector<COrbKeysDoc*> documents;
    CWinApp* app = CWinApp::GetApp();
    if (!app)
        return documents;
    // The GetNext calls advance the position themselves, which is why neither loop has a step.
    for (POSITION t = app->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(t);
        for (POSITION d = docTemplate->GetFirstDocPosition(); d;) {
            auto* document = dynamic_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(d));
            // Documents of another class fail the cast and are skipped.
            if (document && (!restriction || document == restriction))
                documents.push_back(document);
        }
    }
    return documents;
}

std::vector<CItem*> SelectMacroRows(const ItemIndex& index, int mode)
{
    std::vector<CItem*> rows;
    // Only mode 0 (SelectItems) lists ordinary items; any other value lists templates.
    const bool templates = mode != SelectItems;
    index.ForEachItem([&](const CString&, DWORD, CItem* item) {
        if ((item->m_isTemplate != 0) == templates)
            rows.push_back(item);
    });
    return rows;
}

std::array<CString, kSelectMacroColumns> SelectMacroCells(const CItem& item)
{
    return {item.m_name, item.GetTextShortcut(), GetHotkeyText(item.m_keyShortcut) + " ", item.m_macro + " ",
            item.m_description + " "};
}
