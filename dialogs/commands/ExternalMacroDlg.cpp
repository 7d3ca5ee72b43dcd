/*
 * Takes a text file path and a clipboard option and writes them as one tag into m_result on OK.
 * With no list to fill, it needs no OnInitDialog of its own.
 */
#include "dialogs/commands/ExternalMacroDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CExternalMacroDlg::CExternalMacroDlg(CWnd* parent) : CDialog(IDD_EXTERNAL_MACRO, parent) {}

void CExternalMacroDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_CMD_THROUGH_CLIPBOARD, m_throughClipboard);
    DDX_Text(dx, IDC_CMD_MACRO_PATH, m_path);
}

BOOL CExternalMacroDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CMD_BROWSE) {
        // The clipboard choice and typed path are read before browsing, so the refresh shows them
        // unchanged except for the new path. Cancelling skips the refresh.
        if (UpdateData(TRUE) && g_commandDialogPickers.browseFile(this, {"txt", "Text Files(*.txt)|*.txt", CString()}, m_path))
            UpdateData(FALSE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CExternalMacroDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatExternalMacroTag(m_path, m_throughClipboard);
    EndDialog(IDOK);
}
