#pragma once
// CMouseActiveWizPage2: "Set the method of activation": the movement, the button and the modifier
// keys of the chosen item's activation. Next writes them into the item (an activation is made for
// an item without one).

#include "dialogs/pickers/HotKeyEdit.h"
#include "fw/CPropertyPage.h"

class CItem;
class CMouseActiveWizSheet;

class CMouseActiveWizPage2 : public CPropertyPage {
public:
    explicit CMouseActiveWizPage2(CMouseActiveWizSheet& sheet);

    CItem* m_item = nullptr;
    CHotKeyEdit m_keys;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CMouseActiveWizSheet& m_sheet;
};
