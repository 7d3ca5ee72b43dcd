/*
 * Runs the Settings property page, from filling its combo box and check boxes to storing the
 * values and applying them through the frame host. Clicks on the four linked boxes are settled by
 * ApplySettingsInterlock, working on the controls' current state. The browse and pick handlers put
 * their results into the controls, and m_values catches up when SaveSettings runs its exchange.
 */
#include "dialogs/options/OptionsSettingsPage.h"

#include "fw/DataExchange.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

namespace {

// An onRange handler receives the control id, which lets one method serve the four linked boxes
// and still know which was clicked.
const CommandEntry<OptionsSettings> kCommands[] = {
    {.first = IDC_OPTIONS_TRAY_ICON, .onRange = &OptionsSettings::OnInterlockedBox},
    {.first = IDC_OPTIONS_LOAD_HIDDEN, .onRange = &OptionsSettings::OnInterlockedBox},
    {.first = IDC_OPTIONS_LOAD_LAST, .onRange = &OptionsSettings::OnInterlockedBox},
    {.first = IDC_OPTIONS_OPEN_ON_STARTUP, .onRange = &OptionsSettings::OnInterlockedBox},
    {.first = IDC_OPTIONS_PLAY_SOUND, .onCommand = &OptionsSettings::OnPlaySound},
    {.first = IDC_OPTIONS_BROWSE_FILES, .onCommand = &OptionsSettings::OnBrowseDocuments},
    {.first = IDC_OPTIONS_PICK_MACRO, .onCommand = &OptionsSettings::OnPickItem},
};

const int kStartupDocumentControls[] = {IDC_OPTIONS_STARTUP_FILES, IDC_OPTIONS_BROWSE_FILES,
                                        IDC_OPTIONS_STARTUP_MACRO, IDC_OPTIONS_PICK_MACRO};

} // namespace

OptionsSettings::OptionsSettings(const OptionsFrameHost& frame) : COptionsPage(IDD_OPTIONS_SETTINGS), m_frame(frame)
{
    // The only load on this page: OnInitDialog shows these values without reading the settings
    // again, so the page presents them as they were when it was constructed.
    m_values = LoadSettingsOptions();
}

void OptionsSettings::DoDataExchange(CDataExchange* dx)
{
    DDX_CBIndex(dx, IDC_OPTIONS_EXPAND_AFTER, m_values.expandAfterPressing);
    DDX_Check(dx, IDC_OPTIONS_PLAY_SOUND, m_values.playSound);
    DDX_Check(dx, IDC_OPTIONS_SAVE_ON_EXIT, m_values.saveSettingsOnExit);
    DDX_Check(dx, IDC_OPTIONS_TRAY_ICON, m_values.showSystemTray);
    DDX_Check(dx, IDC_OPTIONS_LOCKOUT_HIDES, m_values.hideMainScreenWhenLockoutIsOn);
    DDX_Check(dx, IDC_OPTIONS_LOAD_HIDDEN, m_values.loadOrbKeysHidden);
    DDX_Check(dx, IDC_OPTIONS_WINDOWS_STARTUP, m_values.loadOnWindowsStartup);
    DDX_Check(dx, IDC_OPTIONS_LOG_MACROS, m_values.logMacroExecution);
    DDX_Check(dx, IDC_OPTIONS_LOG_TASKS, m_values.logTaskExecution);
    DDX_Check(dx, IDC_OPTIONS_LOAD_LAST, m_values.loadLastUJDFile);
    DDX_Check(dx, IDC_OPTIONS_OPEN_ON_STARTUP, m_values.loadUJDFilesOnStartup);
    DDX_Text(dx, IDC_OPTIONS_STARTUP_FILES, m_values.openUJDFileName);
    DDX_Text(dx, IDC_OPTIONS_STARTUP_MACRO, m_values.openItem);
    DDX_Text(dx, IDC_OPTIONS_DEAD_ZONE, m_values.deadZone);
    // Has to follow the DDX_Text of the same control, because the check applies to the value just
    // exchanged. On the way back, 0 or 501 is refused, UpdateData fails and SaveSettings stores
    // nothing.
    DDV_MinMaxInt(dx, m_values.deadZone, kMinDeadZone, kMaxDeadZone);
    DDX_Check(dx, IDC_OPTIONS_HIDE_MINIMIZED, m_values.hideWhenMinimized);
}

BOOL OptionsSettings::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    HWND list = ::GetDlgItem(m_hWnd, IDC_OPTIONS_EXPAND_AFTER);
    // The entries must exist before UpdateData, since DDX_CBIndex selects by index and an empty
    // list has nothing to select. They are added in array order to match the stored index.
    for (const char* text : kExpandAfterTexts)
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    UpdateData(FALSE);
    EnableStartupDocumentControls();
    FinishFilling();
    return TRUE;
}

void OptionsSettings::EnableStartupDocumentControls()
{
    bool enabled = StartupDocumentControlsEnabled(::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_OPEN_ON_STARTUP) == BST_CHECKED);
    // The 4 is the length of kStartupDocumentControls; change them together.
    EnableControls(kStartupDocumentControls, 4, enabled);
}

BOOL OptionsSettings::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return COptionsPage::OnCmdMsg(id, ui);
}

void OptionsSettings::OnInterlockedBox(UINT id)
{
    // The states come from the controls, because m_values still holds what the last exchange left
    // there.
    auto checked = [this](int box) { return ::IsDlgButtonChecked(m_hWnd, box) == BST_CHECKED ? 1 : 0; };
    SettingsChecks checks{checked(IDC_OPTIONS_TRAY_ICON), checked(IDC_OPTIONS_LOAD_HIDDEN),
                          checked(IDC_OPTIONS_LOAD_LAST), checked(IDC_OPTIONS_OPEN_ON_STARTUP)};
    // The clicked box already shows its new state. With tray and hidden both off, checking hidden
    // passes in tray 0, hidden 1 and gets back 1, 1. Writing the states back with CheckDlgButton
    // sends no click notifications, so this handler is not entered again.
    ApplySettingsInterlock(static_cast<int>(id), checks);
    ::CheckDlgButton(m_hWnd, IDC_OPTIONS_TRAY_ICON, checks.showSystemTray ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_OPTIONS_LOAD_HIDDEN, checks.loadOrbKeysHidden ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_OPTIONS_LOAD_LAST, checks.loadLastUJDFile ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_OPTIONS_OPEN_ON_STARTUP, checks.loadUJDFilesOnStartup ? BST_CHECKED : BST_UNCHECKED);
    // Needed for more than the open-on-startup box: checking load-last can clear that box, and the
    // document controls must then be disabled.
    EnableStartupDocumentControls();
}

// Only a fresh check opens the sound dialog; clearing the box returns at once. If the dialog ends
// without OK the box is cleared again, which raises no second click.
void OptionsSettings::OnPlaySound()
{
    if (::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_PLAY_SOUND) != BST_CHECKED)
        return;
    // No sound chosen, no sound played.
    if (!g_optionsPrompts.soundFileDialog(m_hWnd))
        ::CheckDlgButton(m_hWnd, IDC_OPTIONS_PLAY_SOUND, BST_UNCHECKED);
}

void OptionsSettings::OnBrowseDocuments()
{
    CString folder;
    std::vector<CString> paths;
    // The code below takes paths.front() or joins the list, so a true answer with no paths is
    // treated like Cancel.
    if (!g_optionsPrompts.chooseDocuments(m_hWnd, FolderOfPath(g_lastDirectory), folder, paths) || paths.empty())
        return;
    // As the program's own open dialog keeps it: one file its path, several their folder.
    g_lastDirectory = paths.size() == 1 ? paths.front() : folder;
    ::SetDlgItemTextA(m_hWnd, IDC_OPTIONS_STARTUP_FILES, JoinDocumentPaths(paths));
}

void OptionsSettings::OnPickItem()
{
    CString textShortcut;
    if (g_optionsPrompts.selectItem(m_hWnd, textShortcut))
        ::SetDlgItemTextA(m_hWnd, IDC_OPTIONS_STARTUP_MACRO, textShortcut);
}

void OptionsSettings::SaveSettings()
{
    // Validation failure stops here, before any setting, the tray icon or the main window is
    // touched.
    if (!UpdateData(TRUE))
        return;
    SaveSettingsOptions(m_values, m_frame);
    SetModified(FALSE);
}

void OptionsSettings::OnOK()
{
    // A page that was never shown has no window, so nothing is stored or applied for it.
    if (m_hWnd)
        SaveSettings();
    CPropertyPage::OnOK();
}
