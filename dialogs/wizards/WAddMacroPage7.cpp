/*
 * Ends the wizard: Finish hands the sheet to AddWizardItemToFolder and closes only if that
 * succeeds. Success also sets m_done, which tells a finished wizard from a cancelled one.
 */
#include "dialogs/wizards/WAddMacroPage7.h"

#include "dialogs/wizards/ItemWizardSheet.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "dialogs/wizards/WizardTitleFont.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWAddMacroPage7, CPropertyPage)

namespace {
// The system sheet's Finish button.
constexpr int kSheetFinishButton = 0x3025;
} // namespace

CWAddMacroPage7::CWAddMacroPage7() : CPropertyPage(IDD_WIZ_FINISHED) {}

BOOL CWAddMacroPage7::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The font is a member because WM_SETFONT does not pass ownership to the control.
    SetWizardTitleFont(GetDlgItemHandle(IDC_WIZ_FINISHED_TITLE), m_titleFont);
    return TRUE;
}

BOOL CWAddMacroPage7::OnSetActive()
{
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    FocusWizardButton(*this, kSheetFinishButton);
    return CPropertyPage::OnSetActive();
}

BOOL CWAddMacroPage7::OnWizardFinish()
{
    // The cast gives null for a missing parent or another kind of sheet, and both end in the same
    // message as a failed add.
    auto* sheet = dynamic_cast<CItemWizardSheet*>(GetParentSheet());
    if (sheet && AddWizardItemToFolder(*sheet)) {
        m_done = 1;
        return TRUE;
    }
    g_prompts.messageBox(m_hWnd, kWizardItemNotAdded, kProgramCaption, MB_OK | MB_ICONWARNING);
    return FALSE;
}
