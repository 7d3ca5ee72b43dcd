/*
 * Carries the typed name and description into the item being built when Next is pressed.
 * CheckWizardName judges the name together with the item's text shortcut and the blank-name
 * setting, and its verdict decides which message appears. Returning -1 keeps the wizard on this
 * page, 0 lets it go on.
 */
#include "dialogs/wizards/WAddMacroPage4.h"

#include "dialogs/wizards/MacroWizardRules.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/Settings.h"
#include "platform/Seams.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWAddMacroPage4, CPropertyPage)

CWAddMacroPage4::CWAddMacroPage4() : CPropertyPage(IDD_WIZ_NAME) {}

void CWAddMacroPage4::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_WIZ_DESCRIPTION, m_description);
    DDX_Text(dx, IDC_WIZ_NAME, m_name);
}

BOOL CWAddMacroPage4::OnSetActive()
{
    FocusWizardControl(*this, IDC_WIZ_NAME);
    return CPropertyPage::OnSetActive();
}

LRESULT CWAddMacroPage4::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    CString shortcut = m_item ? m_item->GetTextShortcut() : CString();
    NameCheck check = CheckWizardName(m_name, shortcut, GetAllowBlankName());
    if (check == NameCheck::NameRequired) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_ENTER_MACRO_NAME), kProgramCaption,
                             MB_OK | MB_ICONINFORMATION);
        return -1;
    }
    // The item takes both texts before the second refusal below, so it may already hold them while
    // the page stays open; the next press of Next overwrites them.
    if (m_item) {
        m_item->m_name = m_name;
        m_item->m_description = m_description;
    }
    if (check == NameCheck::NameOrShortcutRequired) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_NO_NAME_OR_SHORTCUT), kProgramCaption, MB_OK);
        ::SetFocus(GetDlgItemHandle(IDC_WIZ_NAME));
        return -1;
    }
    return 0;
}
