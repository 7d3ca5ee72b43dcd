#include "dialogs/wizards/WAddMacroPage1.h"

#include "dialogs/wizards/MacroWizardRules.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "dialogs/wizards/WizardTitleFont.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CWAddMacroPage1, CPropertyPage)

namespace {

// The radio group in action-kind order.
const int kActionRadios[] = {
    IDC_WIZ_ACTION_SIMPLE, IDC_WIZ_ACTION_EXECUTE, IDC_WIZ_ACTION_WEB,    IDC_WIZ_ACTION_EMAIL,
    IDC_WIZ_ACTION_QUICKLIST, IDC_WIZ_ACTION_WINDOW, IDC_WIZ_ACTION_FILE, IDC_WIZ_ACTION_FOLDER,
    IDC_WIZ_ACTION_CONTROL_PANEL,
};

} // namespace

CWAddMacroPage1::CWAddMacroPage1() : CPropertyPage(IDD_WIZ_ACTION) {}

void CWAddMacroPage1::DoDataExchange(CDataExchange* dx)
{
    DDX_Radio(dx, IDC_WIZ_ACTION_SIMPLE, m_action);
}

BOOL CWAddMacroPage1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetWizardTitleFont(GetDlgItemHandle(IDC_WIZ_WELCOME), m_welcomeFont);
    return TRUE;
}

BOOL CWAddMacroPage1::OnSetActive()
{
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    // Back from the Macro page leaves the keyboard on Back, which this page disables.
    bool known = m_action >= 0 && m_action < static_cast<int>(std::size(kActionRadios));
    FocusWizardControl(*this, kActionRadios[known ? m_action : 0]);
    return CPropertyPage::OnSetActive();
}

LRESULT CWAddMacroPage1::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    if (m_sheetAction)
        *m_sheetAction = m_action;
    if (m_action == ActionQuickList) {
        // Both posted: the wizard is closed (and its item discarded) before the main window opens
        // the QuickList wizard.
        if (CPropertySheet* sheet = GetParentSheet())
            sheet->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        if (g_mainFrame.window)
            ::PostMessageA(g_mainFrame.window, WM_COMMAND, ID_QUICKLIST_WIZARD, 0);
    }
    return 0;
}
