/*
 * Shows a retry prompt whose text comes from m_text; PromptText only builds the sentence, and the
 * caller has to store it there.
 */
#include "dialogs/recording/AppNotLoadedDlg.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

CAppNotLoadedDlg::CAppNotLoadedDlg(CWnd* parent) : CDialog(IDD_APP_NOT_LOADED, parent) {}

CString CAppNotLoadedDlg::PromptText(const CString& title)
{
    return "There is no " + title + " application loaded! Retry?";
}

void CAppNotLoadedDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_APP_NOT_LOADED_TEXT, m_text);
}
