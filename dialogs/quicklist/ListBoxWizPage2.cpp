/*
 * Edits the QuickList's rows and, on Next, writes the finished tag into the new item. The row list
 * handles the button clicks and keeps the rows.
 */
#include "dialogs/quicklist/ListBoxWizPage2.h"

#include "dialogs/quicklist/ListBoxWizPage1.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "model/Item.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CListBoxWizPage2, CPropertyPage)

CListBoxWizPage2::CListBoxWizPage2() : CPropertyPage(IDD_QUICKLIST_WIZ_ITEMS) {}

BOOL CListBoxWizPage2::OnInitDialog()
{
    m_list.Attach(*this);
    return CPropertyPage::OnInitDialog();
}

BOOL CListBoxWizPage2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED && m_list.OnButton(LOWORD(wParam)))
        return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CListBoxWizPage2::OnSetActive()
{
    FocusWizardControl(*this, IDC_QUICKLIST_LIST);
    return CPropertyPage::OnSetActive();
}

LRESULT CListBoxWizPage2::OnWizardNext()
{
    // -1 holds the wizard on this page.
    if (!UpdateData(TRUE))
        return -1;
    // The macro is built anew each time, so coming back and changing rows replaces the earlier
    // tag.
    if (m_item && m_optionsPage)
        m_item->m_macro = FormatQuickListTag(m_optionsPage->Options(), m_list.m_rows);
    return 0;
}
