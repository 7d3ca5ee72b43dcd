#pragma once
// CMouseActiveWizPage3: "Finished": a summary of the activation about to be added.

#include "fw/CPropertyPage.h"

class CMouseActiveWizSheet;

class CMouseActiveWizPage3 : public CPropertyPage {
public:
    explicit CMouseActiveWizPage3(CMouseActiveWizSheet& sheet);

protected:
    BOOL OnSetActive() override;

private:
    CMouseActiveWizSheet& m_sheet;
};
