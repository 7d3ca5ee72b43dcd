/*
 * Runs the Network property page, which holds one check box and the shared document's path.
 * LoadSettings fills the controls from the stored values, and SaveSettings reads them back on OK.
 * The path controls follow the check box, both at loading and after each click.
 */
#include "dialogs/options/OptionsNetworkPage.h"

#include "dialogs/options/OptionsPrompts.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

namespace {

const CommandEntry<OptionsNetwork> kCommands[] = {
    {.first = IDC_OPTIONS_ALLOW_SHARED, .onCommand = &OptionsNetwork::OnAllowShared},
    {.first = IDC_OPTIONS_BROWSE_SHARED, .onCommand = &OptionsNetwork::OnBrowse},
};

const int kSharedPathControls[] = {IDC_OPTIONS_SHARED_PATH, IDC_OPTIONS_BROWSE_SHARED};

} // namespace

OptionsNetwork::OptionsNetwork() : COptionsPage(IDD_OPTIONS_NETWORK)
{
    m_values = LoadNetworkOptions();
}

void OptionsNetwork::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_OPTIONS_ALLOW_SHARED, m_values.allowSharedItems);
    DDX_Text(dx, IDC_OPTIONS_SHARED_PATH, m_values.sharedFilesPath);
}

BOOL OptionsNetwork::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    LoadSettings();
    FinishFilling();
    return TRUE;
}

void OptionsNetwork::LoadSettings()
{
    m_values = LoadNetworkOptions();
    UpdateData(FALSE);
    // Setting a check box from code sends no click, so the handler is called directly to bring the
    // path controls into line with the loaded value.
    OnAllowShared();
}

void OptionsNetwork::SaveSettings()
{
    if (!UpdateData(TRUE))
        return;
    SaveNetworkOptions(m_values);
    SetModified(FALSE);
}

BOOL OptionsNetwork::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return COptionsPage::OnCmdMsg(id, ui);
}

void OptionsNetwork::OnAllowShared()
{
    bool allowed = SharedPathControlsEnabled(::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_ALLOW_SHARED) == BST_CHECKED);
    // The 2 is the length of kSharedPathControls and must grow with it.
    EnableControls(kSharedPathControls, 2, allowed);
}

void OptionsNetwork::OnBrowse()
{
    CString path;
    // The chosen path goes only into the control; m_values receives it when SaveSettings runs its
    // exchange. Cancel leaves the old text.
    if (g_optionsPrompts.chooseSharedDocument(m_hWnd, path))
        ::SetDlgItemTextA(m_hWnd, IDC_OPTIONS_SHARED_PATH, path);
}

void OptionsNetwork::OnOK()
{
    // Without a window the page was never shown, and there is nothing to take back.
    if (m_hWnd)
        SaveSettings();
    CPropertyPage::OnOK();
}
