#pragma once
// CWAddMacroPage4: "Name and Description " of the new item. Next asks for a name unless blank names
// are allowed, and for a name or a text shortcut in any case. Shared by the item wizards.

#include "fw/CPropertyPage.h"

class CItem;

class CWAddMacroPage4 : public CPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage4)

public:
    CWAddMacroPage4();

    CItem* m_item = nullptr;
    CString m_description;
    CString m_name;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};
