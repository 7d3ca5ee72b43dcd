/*
 * First wizard page, for a QuickList's look and opening position. Opening it puts the wizard's own
 * start values into the option fields, data exchange carries them to the controls and back, and
 * Options() packs them for the tag. X and Y can be edited only while the mouse box is clear. Back
 * turns no page: it closes the sheet and sends the main window a command.
 */
#include "dialogs/quicklist/ListBoxWizPage1.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "dialogs/wizards/WizardTitleFont.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CListBoxWizPage1, CPropertyPage)

CListBoxWizPage1::CListBoxWizPage1() : CPropertyPage(IDD_QUICKLIST_WIZ_OPTIONS) {}

void CListBoxWizPage1::DoDataExchange(CDataExchange* dx)
{
    DDX_CBIndex(dx, IDC_QLIST_ROWS, m_rowsIndex);
    DDX_Text(dx, IDC_QUICKLIST_HELP, m_help);
    DDX_Radio(dx, IDC_QLIST_NUMERIC, m_numberingIndex);
    DDX_Text(dx, IDC_QLIST_TITLE, m_title);
    DDX_Text(dx, IDC_QLIST_X, m_x);
    DDX_Text(dx, IDC_QLIST_Y, m_y);
    DDX_Check(dx, IDC_QLIST_ALWAYS_ON_TOP, m_alwaysOnTop);
    DDX_Check(dx, IDC_QLIST_USE_MOUSE, m_useMousePosition);
    DDX_Check(dx, IDC_QLIST_REMAIN_OPEN, m_remainOpen);
}

BOOL CListBoxWizPage1::OnInitDialog()
{
    SetWizardTitleFont(GetDlgItemHandle(IDC_QLIST_WELCOME), m_welcomeFont);
    // These five assignments replace whatever a caller put in the fields, so presets for them have
    // no effect; title, help, X and Y keep theirs. They must precede the base call, which fills
    // the controls from the fields.
    m_alwaysOnTop = 1;
    m_useMousePosition = 1;
    m_remainOpen = 1;
    m_rowsIndex = kQuickListAllRows;
    m_numberingIndex = QuickListAlpha;
    FillComboTexts(GetDlgItemHandle(IDC_QLIST_ROWS), kQuickListRowChoices, kQuickListRowChoiceCount);
    CPropertyPage::OnInitDialog();
    ShowPositionControls();
    return TRUE;
}

BOOL CListBoxWizPage1::OnSetActive()
{
    // Back is offered on the first page: it leads to the macro wizard.
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    FocusWizardControl(*this, IDC_QLIST_TITLE);
    return CPropertyPage::OnSetActive();
}

LRESULT CListBoxWizPage1::OnWizardBack()
{
    // Both posted: this wizard is closed (and its item discarded) before the main window opens
    // the macro wizard.
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    if (g_mainFrame.window)
        ::PostMessageA(g_mainFrame.window, WM_COMMAND, ID_TOOLS_MACRO_WIZARD, 0);
    // -1 keeps the sheet from turning a page while the posted close is still waiting.
    return -1;
}

BOOL CListBoxWizPage1::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_QLIST_USE_MOUSE) {
        ShowPositionControls();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CListBoxWizPage1::ShowPositionControls()
{
    // Asks the box itself, because m_useMousePosition changes only at data exchange.
    int useMouse = IsDlgButtonChecked(IDC_QLIST_USE_MOUSE) == BST_CHECKED;
    bool xyEnabled = QuickListPositionControlsOf(0, useMouse).xyEnabled;
    ::EnableWindow(GetDlgItemHandle(IDC_QLIST_X), xyEnabled);
    ::EnableWindow(GetDlgItemHandle(IDC_QLIST_Y), xyEnabled);
}

// Works from the fields, not the controls, so the result is only as recent as the last data
// exchange. Passing 0 for the centre limits the mode to 1 (mouse) or 0 (X and Y).
QuickListOptions CListBoxWizPage1::Options() const
{
    QuickListOptions options;
    options.numberingIndex = m_numberingIndex;
    options.rowsIndex = m_rowsIndex;
    options.x = m_x;
    options.y = m_y;
    options.positionMode = QuickListPositionModeOf(0, m_useMousePosition);
    options.alwaysOnTop = m_alwaysOnTop;
    options.remainOpen = m_remainOpen;
    options.title = m_title;
    options.help = m_help;
    return options;
}
