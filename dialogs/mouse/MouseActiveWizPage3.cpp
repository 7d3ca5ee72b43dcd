/*
 * Offers Back and Finish and shows the summary of the sheet's chosen item, built anew at each
 * activation because going Back can change both the item and its gesture.
 */
#include "dialogs/mouse/MouseActiveWizPage3.h"

#include "dialogs/mouse/MouseActivationRules.h"
#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "model/Item.h"
#include "res/resource.h"

CMouseActiveWizPage3::CMouseActiveWizPage3(CMouseActiveWizSheet& sheet)
    : CPropertyPage(IDD_MOUSE_WIZ_FINISHED), m_sheet(sheet)
{
}

BOOL CMouseActiveWizPage3::OnSetActive()
{
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    CItem* item = m_sheet.m_chosenItem;
    if (item && item->m_mouseActivation)
        SetDlgItemText(IDC_MA_WIZ_SUMMARY, WizardSummary(*item));
    return CPropertyPage::OnSetActive();
}
