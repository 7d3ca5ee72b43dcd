/*
 * Takes a macro name, typed or picked from the items, and formats it into the tag on OK.
 */
#include "dialogs/commands/RunMacroDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "model/Item.h"
#include "res/resource.h"

CRunMacroDlg::CRunMacroDlg(CWnd* parent) : CDialog(IDD_RUN_MACRO, parent) {}

void CRunMacroDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CMD_MACRO, m_name);
}

BOOL CRunMacroDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CMD_BROWSE) {
        // Reads the edit before the picker opens; if that fails, the click still counts as
        // handled.
        if (!UpdateData(TRUE))
            return TRUE;
        // A null item means nothing was picked, and the typed name stays. Only the item's name is
        // used; the pointer is not kept.
        if (CItem* item = g_commandDialogPickers.selectItem(this)) {
            m_name = item->m_name;
            UpdateData(FALSE);
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRunMacroDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatRunMacroTag(m_name);
    EndDialog(IDOK);
}
