/*
 * Builds one of five folder tags from a single form. Choosing an action re-reads the form and
 * enables the destination and show controls that action uses; OK reads it again and lets
 * FolderActionRules format the tag into m_result. Both browse buttons share OnBrowse, which works
 * on whichever path member it is handed.
 */
#include "dialogs/commands/FolderActionDlg.h"

#include "dialogs/FolderBrowser.h"
#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/FolderActionRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CFolderActionDlg::CFolderActionDlg(CWnd* parent) : CDialog(IDD_FOLDER_ACTION, parent) {}

void CFolderActionDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CMD_OPEN_SHOW, m_showCtrl);
    DDX_Control(dx, IDC_FOLDERACT_FOLDER, m_folderCtrl);
    DDX_Control(dx, IDC_FOLDERACT_DESTINATION, m_destinationCtrl);
    DDX_Control(dx, IDC_FOLDERACT_BROWSE_FOLDER, m_browseFolderCtrl);
    DDX_Control(dx, IDC_CMD_BROWSE_DESTINATION, m_browseDestinationCtrl);
    DDX_CBIndex(dx, IDC_CMD_ACTION, m_action);
    DDX_Text(dx, IDC_FOLDERACT_DESTINATION, m_destination);
    DDX_Text(dx, IDC_FOLDERACT_FOLDER, m_folder);
    DDX_CBIndex(dx, IDC_CMD_OPEN_SHOW, m_show);
}

BOOL CFolderActionDlg::OnInitDialog()
{
    FillComboBox(GetDlgItemHandle(IDC_CMD_ACTION), {"Create", "Open", "Copy", "Move", "Delete"});
    FillComboBox(GetDlgItemHandle(IDC_CMD_OPEN_SHOW), {"Normal", "Maximized", "Minimized"});
    // Runs after the lists are filled, so the indexes can be selected, and before OnActionChange,
    // which uses the control members attached here.
    CDialog::OnInitDialog();
    OnActionChange();
    return TRUE;
}

BOOL CFolderActionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsListChoiceConfirmed(wParam, lParam, IDC_CMD_ACTION)) {
        OnActionChange();
        return TRUE;
    }
    if (lParam && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDC_FOLDERACT_BROWSE_FOLDER) {
            OnBrowse("Select directory", m_folder);
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_CMD_BROWSE_DESTINATION) {
            OnBrowse("Select destination directory", m_destination);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFolderActionDlg::OnActionChange()
{
    // Reads the newly chosen action. No write-back follows, since only the enabled state of
    // controls changes here and no member does.
    UpdateData(TRUE);
    FolderActionControls controls = FolderActionControlsFor(m_action);
    EnableControls({m_destinationCtrl.m_hWnd, m_browseDestinationCtrl.m_hWnd}, controls.destination);
    EnableControls({m_showCtrl.m_hWnd}, controls.show);
}

void CFolderActionDlg::OnBrowse(const char* title, CString& path)
{
    // Picks up text typed in the other fields, which the refresh at the end would otherwise
    // overwrite with older member values.
    UpdateData(TRUE);
    CFolderBrowser browser(this);
    if (!browser.Browse(title, TRUE, FALSE, FALSE, FALSE, TRUE))
        return;
    // A virtual folder (no file-system path) changes nothing.
    CString chosen = browser.GetSelectedPath();
    if (chosen.IsEmpty())
        return;
    // Assigned only after a usable choice; path refers to m_folder or m_destination, so the
    // refresh then shows it in the right edit.
    path = chosen;
    UpdateData(FALSE);
}

void CFolderActionDlg::OnOK()
{
    // When the read fails the dialog stays open and m_result keeps its earlier text.
    if (!UpdateData(TRUE))
        return;
    m_result = FormatFolderAction(m_action, m_folder, m_destination, m_show);
    EndDialog(IDOK);
}
