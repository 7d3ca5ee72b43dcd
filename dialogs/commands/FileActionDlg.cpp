/*
 * Builds one of five file tags from a single form. The chosen action decides which controls are
 * enabled and what the file label says, by way of FileActionControlsFor, and on OK
 * FormatFileAction writes the matching tag to m_result. Members and controls are kept in step by a
 * full exchange around each change, so every handler reads before it writes back.
 */
#include "dialogs/commands/FileActionDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/FileActionRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CFileActionDlg::CFileActionDlg(CWnd* parent) : CDialog(IDD_FILE_ACTION, parent) {}

void CFileActionDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_FILEACT_SUBFOLDERS, m_subfoldersCtrl);
    DDX_Control(dx, IDC_CMD_OPEN_SHOW, m_showCtrl);
    DDX_Control(dx, IDC_FILEACT_FILE, m_fileCtrl);
    DDX_Control(dx, IDC_FILEACT_DESTINATION, m_destinationCtrl);
    DDX_Control(dx, IDC_FILEACT_BROWSE_FILE, m_browseFileCtrl);
    DDX_Control(dx, IDC_CMD_BROWSE_DESTINATION, m_browseDestinationCtrl);
    DDX_CBIndex(dx, IDC_CMD_ACTION, m_action);
    DDX_Text(dx, IDC_FILEACT_DESTINATION, m_destination);
    DDX_Text(dx, IDC_FILEACT_FILE, m_file);
    DDX_CBIndex(dx, IDC_CMD_OPEN_SHOW, m_show);
    DDX_Text(dx, IDC_FILEACT_FILE_LABEL, m_fileLabel);
    DDX_Check(dx, IDC_FILEACT_SUBFOLDERS, m_includeSubfolders);
}

BOOL CFileActionDlg::OnInitDialog()
{
    FillComboBox(GetDlgItemHandle(IDC_CMD_ACTION), {"Create", "Open", "Copy", "Move", "Delete"});
    FillComboBox(GetDlgItemHandle(IDC_CMD_OPEN_SHOW), {"Normal", "Maximized", "Minimized"});
    // Attaches the control members and selects the opener's action, both of which OnActionChange
    // relies on.
    CDialog::OnInitDialog();
    OnActionChange();
    return TRUE;
}

BOOL CFileActionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsListChoiceConfirmed(wParam, lParam, IDC_CMD_ACTION)) {
        OnActionChange();
        return TRUE;
    }
    if (lParam && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDC_FILEACT_BROWSE_FILE) {
            OnBrowse(m_file);
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_CMD_BROWSE_DESTINATION) {
            OnBrowse(m_destination);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFileActionDlg::OnActionChange()
{
    // Brings in the new action together with all typed text; without it the write-back below would
    // restore old values.
    UpdateData(TRUE);
    FileActionControls controls = FileActionControlsFor(m_action);
    EnableControls({m_destinationCtrl.m_hWnd, m_browseDestinationCtrl.m_hWnd}, controls.destination);
    EnableControls({m_showCtrl.m_hWnd}, controls.show);
    EnableControls({m_subfoldersCtrl.m_hWnd}, controls.subfolders);
    // The label is an exchanged text member, so the new wording appears only with the
    // UpdateData(FALSE) that follows.
    m_fileLabel = controls.fileLabel;
    UpdateData(FALSE);
}

// The path is a reference to m_file or m_destination, so the chosen name lands directly in the
// member that the final exchange shows. Cancelling leaves the member as just read.
void CFileActionDlg::OnBrowse(CString& path)
{
    UpdateData(TRUE);
    if (!g_commandDialogPickers.browseFile(this, CommandFileBrowse{"*", "All Files (*.*)|*.*", CString()}, path))
        return;
    UpdateData(FALSE);
}

void CFileActionDlg::OnOK()
{
    // A failed read keeps the dialog open and m_result unchanged.
    if (!UpdateData(TRUE))
        return;
    m_result = FormatFileAction(m_action, m_file, m_destination, m_show, m_includeSubfolders);
    EndDialog(IDOK);
}
