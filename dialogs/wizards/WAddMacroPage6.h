#pragma once
// CWAddMacroPage6: "Folder", where the new item goes: a copy of the active document window's
// folder tree, made when the page is first shown. Next needs a chosen folder. Shared by the item
// wizards.

#include "fw/CPropertyPage.h"

class CItem;

class CWAddMacroPage6 : public CPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage6)

public:
    CWAddMacroPage6();

    CItem* m_item = nullptr;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};
