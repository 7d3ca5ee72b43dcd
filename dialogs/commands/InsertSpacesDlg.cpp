/*
 * Collects one character and a count, keeps the character edit fully selected, and on OK formats
 * both into the tag.
 */
#include "dialogs/commands/InsertSpacesDlg.h"

#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CInsertSpacesDlg::CInsertSpacesDlg(CWnd* parent) : CDialog(IDD_INSERT_SPACES, parent) {}

void CInsertSpacesDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CMD_SPACE_CHARACTER, m_characterEdit);
    DDX_Text(dx, IDC_CMD_SPACE_COUNT, m_count);
    DDV_MinMaxInt(dx, m_count, 1, 300);
    DDX_Text(dx, IDC_CMD_SPACE_CHARACTER, m_character);
    DDV_MaxChars(dx, m_character, 1);
}

BOOL CInsertSpacesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_characterEdit.SendMessage(EM_SETSEL, 0, -1);
    return TRUE;
}

BOOL CInsertSpacesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // EN_MAXTEXT covers a keystroke refused for length: selecting the text again lets the next one
    // replace it. A nonzero lParam means a control sent the message, not a menu or accelerator.
    if (lParam && LOWORD(wParam) == IDC_CMD_SPACE_CHARACTER
        && (HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == EN_MAXTEXT)) {
        m_characterEdit.SendMessage(EM_SETSEL, 0, -1);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CInsertSpacesDlg::OnOK()
{
    // The exchange limits the character only from above, so InsertSpacesAccepted is what stops an
    // empty edit.
    if (!UpdateData(TRUE) || !InsertSpacesAccepted(m_character, m_count))
        return;
    m_result = FormatInsertSpacesTag(m_character, m_count);
    EndDialog(IDOK);
}
