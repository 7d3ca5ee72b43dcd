#pragma once
// CWAddMacroPage1: "Action", the macro wizard's welcome page: what the new macro shall do. The
// choice goes to the sheet's action kind; the QuickList choice closes this wizard and has the main
// window open the QuickList wizard in its place.

#include "fw/CFont.h"
#include "fw/CPropertyPage.h"

class CWAddMacroPage1 : public CPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage1)

public:
    CWAddMacroPage1();

    int m_action = 0;              // index in the radio group (MacroWizardAction)
    int* m_sheetAction = nullptr;  // the sheet's action kind, which the Macro page reads

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

private:
    CFont m_welcomeFont;
};
