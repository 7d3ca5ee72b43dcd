#pragma once
// CWAddMacroPage7: "Finished". Finish adds the new item to the chosen folder of the active
// document window, which then shows that folder with the new item selected. When the item cannot
// be added there the user is told and the wizard stays open, so nothing typed is lost. Shared by
// the item wizards; its sheet must be a CItemWizardSheet.

#include "fw/CFont.h"
#include "fw/CPropertyPage.h"

class CItem;

class CWAddMacroPage7 : public CPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage7)

public:
    CWAddMacroPage7();

    CItem* m_item = nullptr;
    int m_done = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

private:
    CFont m_titleFont;
};

// Said when Finish could not add the item to the chosen folder.
constexpr char kWizardItemNotAdded[] =
    "The macro could not be added to the selected folder.\r\nGo back to choose another folder, or cancel the wizard.";
