/*
 * Runs a modal password prompt and returns the dialog's result along with the typed text.
 */
#include "dialogs/pickers/EnterPasswordDlg.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

CEnterPasswordDlg::CEnterPasswordDlg(CWnd* parent) : CDialog(IDD_ENTER_PASSWORD, parent) {}

void CEnterPasswordDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_PASSWORD, m_password);
    DDX_Text(dx, IDC_PASSWORD_PROMPT, m_prompt);
}

int AskFolderPassword(HWND owner, const char* prompt, CString& typed)
{
    CEnterPasswordDlg dlg(CWnd::FromHandlePermanent(owner));
    dlg.m_prompt = prompt;
    int result = static_cast<int>(dlg.DoModal());
    // Any result but IDOK empties typed, so text from an earlier attempt cannot linger.
    typed = result == IDOK ? dlg.m_password : CString();
    return result;
}
