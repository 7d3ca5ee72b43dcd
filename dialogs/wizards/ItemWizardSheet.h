#pragma once
// CItemWizardSheet: the base of the wizards that make one new item step by step (the macro wizard
// and the QuickList wizard).
//
// The sheet makes the new item in its constructor, with the next automatic text and key shortcuts
// when those sequences are on. The derived sheet hands GetItem() to each page that works on the
// item and adds its pages; the pages write into the item as the user moves on. The last page adds
// the item to its folder (AddWizardItemToFolder) and calls SetDone: the item is then the folder's.
// Unless done, the destructor gives the automatic shortcuts back and deletes the item, so a
// cancelled wizard, one closed with its close box and one closed to open another wizard leave
// the document and the shortcut numbering as they were.
//
// Help (the Help button, F1, the help command) opens the help context of the active page.

#include "dialogs/wizards/ItemWizardRules.h"
#include "fw/CPropertySheet.h"

class CItem;

class CItemWizardSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CItemWizardSheet)

public:
    CItemWizardSheet(UINT captionId, CWnd* parent, WizardHelpContexts helpContexts);
    ~CItemWizardSheet() override;
    CItemWizardSheet(const CItemWizardSheet&) = delete;
    CItemWizardSheet& operator=(const CItemWizardSheet&) = delete;

    CItem* GetItem() const { return m_item; }
    const AutoShortcutsTaken& GetAutoShortcutsTaken() const { return m_taken; }

    // The item was added to its folder: the sheet lets it go.
    void SetDone() { m_done = 1; }
    int IsDone() const { return m_done; }

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

private:
    void OnHelp();

    CItem* m_item = nullptr;
    AutoShortcutsTaken m_taken;
    int m_done = 0;
    WizardHelpContexts m_helpContexts;
};

// The Finished page's step: adds the item to its folder in the active document window
// (g_itemWizardHost) and marks the sheet done. FALSE when it could not be added: the sheet then
// discards the item when it closes.
BOOL AddWizardItemToFolder(CItemWizardSheet& sheet);
