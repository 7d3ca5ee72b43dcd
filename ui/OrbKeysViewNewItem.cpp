// New items made in the item list (Add Macro, the QuickList commands, dropped files and texts,
// dial-up entries): each goes through the item properties sheet before it is added, and one the
// user cancels gives its automatic shortcuts back.

#include "ui/OrbKeysView.h"

#include "engine/MouseGesture.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ItemListDialogs.h"
#include "ui/ListTransferRules.h"

BOOL COrbKeysView::RunNewItem(CItem* item)
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!item)
        return FALSE;
    if (!m_shownFolder || !document) {
        delete item;
        return FALSE;
    }
    item->m_folder = m_shownFolder;
    bool textSequence = GetUseTextShortcutsSeq() != 0;
    bool keySequence = GetUseKeyShortcutsSeq() != 0;
    if (textSequence)
        item->SetTextShortcut(NextAutoTextShortcut());
    if (keySequence)
        item->m_keyShortcut = NextAutoKeyShortcut();
    INT_PTR result = g_itemListDialogs.itemProperties(item, g_mainFrame.window);
    // The sheet is modal, but its own windows may have shown another folder meanwhile: the item
    // goes where it was made for.
    if (result == IDOK && item->m_folder == m_shownFolder && AddItem(item)) {
        RefreshList(-1, item);
        document->SetModifiedFlag(TRUE);
        if (item->m_mouseActivation)
            RefreshMouseActivationHook();
        return TRUE;
    }
    delete item;
    if (textSequence)
        PrevTextShortcutSeq();
    if (keySequence)
        PrevKeyShortcutSeq();
    return FALSE;
}

void COrbKeysView::NewItemFromMacroText(const CString& macro)
{
    if (!m_shownFolder)
        return;
    auto* item = new CItem;
    item->m_macro = macro;
    RunNewItem(item);
}

void COrbKeysView::NewDialUpItem(const CString& entryName)
{
    if (!m_shownFolder)
        return;
    if (!IsTagSafeText(entryName)) {
        RefuseOutsideText(m_hWnd, entryName);
        return;
    }
    auto* item = new CItem;
    item->m_macro = DialUpMacro(entryName);
    item->m_name = entryName;
    item->m_description = "Open networking connection";
    RunNewItem(item);
}

void COrbKeysView::OnAddMacro()
{
    ChangeAppState(StateDialog);
    NewItemFromMacroText("");
    ChangeAppState(StateActive);
}

void COrbKeysView::OnUpdateNeedsFolder(CCmdUI* ui)
{
    ui->Enable(m_shownFolder != nullptr);
}

// ---- QuickLists ----

void COrbKeysView::CreateQuickListFromFolder()
{
    if (!m_shownFolder || m_shownFolder->m_items.empty())
        return;
    CString macro;
    CString refused;
    if (!QuickListMacro(m_shownFolder->m_items, macro, refused)) {
        RefuseQuickListEntry(m_hWnd, refused);
        return;
    }
    NewItemFromMacroText(macro);
}

void COrbKeysView::CreateQuickListFromSelection()
{
    std::vector<CItem*> items;
    for (int row : SelectedRows()) {
        if (CItem* item = ItemOfRow(row))
            items.push_back(item);
    }
    if (items.empty())
        return;
    CString macro;
    CString refused;
    if (!QuickListMacro(items, macro, refused)) {
        RefuseQuickListEntry(m_hWnd, refused);
        return;
    }
    NewItemFromMacroText(macro);
}
