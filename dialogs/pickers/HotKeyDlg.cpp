#include "dialogs/pickers/HotKeyDlg.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

CHotKeyDlg::CHotKeyDlg(CWnd* parent) : CDialog(IDD_HOTKEY, parent) {}

void CHotKeyDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_HOTKEY_EDIT, m_hotKeyEdit);
}

BOOL CHotKeyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The preset was given before the control had a window: show it now.
    m_hotKeyEdit.UpdateText();
    m_hotKeyEdit.SetFocus();
    return FALSE;   // the focus stays on the key edit
}
