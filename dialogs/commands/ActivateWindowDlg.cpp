/*
 * Runs a modal form and turns its confirmed fields into one tag text in m_result. DoDataExchange
 * carries the fields both ways: UpdateData(TRUE) reads the controls into the members,
 * UpdateData(FALSE) writes the members back. The check box gates the shortcut edit and picker
 * button, and the picker itself is reached through g_commandDialogPickers.
 */
#include "dialogs/commands/ActivateWindowDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "model/Item.h"
#include "res/resource.h"

CActivateWindowDlg::CActivateWindowDlg(CWnd* parent) : CDialog(IDD_ACTIVATE_WINDOW, parent) {}

void CActivateWindowDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CMD_MACRO, m_macroTextShortcutEdit);
    DDX_Control(dx, IDC_CMD_BROWSE, m_pickerButton);
    DDX_Text(dx, IDC_CMD_MACRO, m_macroTextShortcut);
    DDX_CBIndex(dx, IDC_CMD_MATCH_MODE, m_matchMode);
    DDX_Check(dx, IDC_CMD_RUN_IF_MISSING, m_runIfMissing);
    DDX_Text(dx, IDC_CMD_WINDOW_TITLE, m_windowTitle);
    DDX_CBIndex(dx, IDC_CMD_WINDOW_STATE, m_windowState);
}

BOOL CActivateWindowDlg::OnInitDialog()
{
    static const char* const kMatchModes[] = {"Substring", "Exact"};
    FillComboTexts(GetDlgItemHandle(IDC_CMD_MATCH_MODE), kMatchModes, 2);
    // Both lists are filled before the base call shows the members, since an index can only be
    // selected in a list that has entries.
    FillWindowStateCombo(m_hWnd);
    CDialog::OnInitDialog();
    // Needs the base call first: that exchange attaches the two control members and settles
    // m_runIfMissing.
    ApplyRunIfMissing();
    return TRUE;
}

void CActivateWindowDlg::ApplyRunIfMissing()
{
    m_macroTextShortcutEdit.EnableWindow(m_runIfMissing ? TRUE : FALSE);
    m_pickerButton.EnableWindow(m_runIfMissing ? TRUE : FALSE);
}

BOOL CActivateWindowDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_CMD_RUN_IF_MISSING:
            if (UpdateData(TRUE))
                ApplyRunIfMissing();
            return TRUE;
        case IDC_CMD_BROWSE:
            // Reads the other fields first; otherwise the write-back after picking would replace a
            // freshly typed title with the old member.
            if (!UpdateData(TRUE))
                return TRUE;
            if (CItem* item = g_commandDialogPickers.selectItem(this)) {
                m_macroTextShortcut = item->GetTextShortcut();
                UpdateData(FALSE);
            }
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CActivateWindowDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatActivateWindowTag(m_windowTitle, m_matchMode, m_windowState, m_runIfMissing, m_macroTextShortcut);
    EndDialog(IDOK);
}
