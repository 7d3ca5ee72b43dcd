#pragma once
// CWAddMacroPage5: "Advanced", the tray, program-start, separate-process and template options of
// the new item. The item wizards make it and never show it, so their items keep these at 0.

#include "fw/CPropertyPage.h"

class CItem;

class CWAddMacroPage5 : public CPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage5)

public:
    CWAddMacroPage5();

    CItem* m_item = nullptr;
    int m_showInTray = 0;
    int m_runAtStartup = 0;
    int m_runInSeparateProcess = 0;
    int m_isTemplate = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT OnWizardNext() override;
};
