/*
 * Fills a combo box with the dial-up entries and turns the chosen one into a tag. No member holds
 * the choice: OnOK reads it from the control.
 */
#include "dialogs/commands/SelectDialUpDlg.h"

#include "dialogs/commands/DialUpEntries.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <ras.h>

CSelectDialUpDlg::CSelectDialUpDlg(CWnd* parent) : CDialog(IDD_SELECT_DIALUP, parent) {}

void CSelectDialUpDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CMD_CONNECTION, m_connectionCombo);
}

BOOL CSelectDialUpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    DialUpEntryListing listing = ListDialUpEntries();
    if (listing.error) {
        // The dialog still opens after the message, but with no rows OnOK finds no selection and
        // only Cancel closes it.
        g_prompts.messageBox(m_hWnd, DialUpEntryErrorText(listing.error), "Error", MB_OK | MB_ICONERROR);
        return TRUE;
    }
    for (const CString& name : listing.names)
        m_connectionCombo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
    return TRUE;
}

void CSelectDialUpDlg::OnOK()
{
    int selected = static_cast<int>(m_connectionCombo.SendMessage(CB_GETCURSEL));
    if (selected < 0)
        return;
    char text[RAS_MaxEntryName + 1] = "";
    // CB_GETLBTEXT takes no buffer size, so the length is checked first. It excludes the
    // terminating null, hence >=: a name of RAS_MaxEntryName characters just fits, one more is
    // refused.
    if (m_connectionCombo.SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(selected)) >= static_cast<LRESULT>(sizeof(text)))
        return;
    m_connectionCombo.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    m_result = FormatDialUpTag(text);
    EndDialog(IDOK);
}
