#pragma once
// CListBoxWizPage2: "QuickList Items", the rows of the new QuickList, each a shortcut and a name
// picked with the QuickList Item dialog. Next makes the new item's macro the QuickList's tag,
// built from the welcome page's choices and these rows.

#include "dialogs/quicklist/QuickListRowList.h"
#include "fw/CPropertyPage.h"

class CItem;
class CListBoxWizPage1;

class CListBoxWizPage2 : public CPropertyPage {
    DECLARE_DYNAMIC(CListBoxWizPage2)

public:
    CListBoxWizPage2();

    QuickListRowList m_list{QuickListRowList::ColumnOrder::ShortcutFirst};
    CItem* m_item = nullptr;
    const CListBoxWizPage1* m_optionsPage = nullptr;   // the welcome page, whose choices the tag takes

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
