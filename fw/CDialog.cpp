/*
 * Runs dialog templates as modal or modeless windows bound to a CDialog object. DoModal and Create
 * set up the binding before the system makes the window; WindowProc then turns WM_INITDIALOG into
 * OnInitDialog, and OnCmdMsg turns the OK and Cancel ids into OnOK and OnCancel. m_modal decides
 * how the dialog ends and who translates its keys.
 */
#include "fw/CDialog.h"

#include "fw/CWinApp.h"
#include "fw/DataExchange.h"
#include "fw/DialogTestHook.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

thread_local int t_modalDepth = 0;
CDialog::ModalOverride g_modalOverride = nullptr;

// The dialog's messages reach the object through its subclassed window procedure; the dialog
// procedure itself leaves everything to the system's dialog handling.
INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Restores the flag and the thread's depth on every way out of DoModal, exceptions included.
struct ModalScope {
    explicit ModalScope(bool& modal) : m_modal(modal)
    {
        m_modal = true;
        ++t_modalDepth;
    }
    ~ModalScope()
    {
        --t_modalDepth;
        m_modal = false;
    }
    bool& m_modal;
};

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent)
{
}

int CDialog::GetModalDepth()
{
    return t_modalDepth;
}

void CDialog::SetModalOverride(ModalOverride handler)
{
    g_modalOverride = handler;
}

HWND CDialog::OwnerWindow() const
{
    // A parent without a window cannot own the dialog, so the main window steps in; with neither,
    // the dialog has no owner.
    if (m_pParentWnd && m_pParentWnd->m_hWnd)
        return m_pParentWnd->m_hWnd;
    CWnd* main = CWinApp::GetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

INT_PTR CDialog::DoModal()
{
    // Comes before the override test, so a handler sees IsModal true and the dialog counted in
    // GetModalDepth.
    ModalScope scope(m_modal);
    if (g_modalOverride)
        return g_modalOverride(*this);
    CreationBinding binding(this);
    if (m_templateIndirect)
        return DialogBoxIndirectParamA(ResourceInstance(), m_templateIndirect, OwnerWindow(), &PassiveDialogProc, 0);
    return DialogBoxParamA(ResourceInstance(), MAKEINTRESOURCEA(m_templateId), OwnerWindow(),
                           &PassiveDialogProc, 0);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParentWnd = parent;
    HWND hwnd;
    {
        // The inner block ends the binding as soon as creation returns, so it does not last while
        // the modeless dialog lives.
        CreationBinding binding(this);
        hwnd = m_templateIndirect
                   ? CreateDialogIndirectParamA(ResourceInstance(), m_templateIndirect, OwnerWindow(), &PassiveDialogProc, 0)
                   : CreateDialogParamA(ResourceInstance(), MAKEINTRESOURCEA(templateId), OwnerWindow(),
                                        &PassiveDialogProc, 0);
    }
    return hwnd != nullptr;
}

void CDialog::EndDialog(int result)
{
    if (!m_hWnd)
        return;
    // The system's EndDialog makes DoModal return the result; a modeless dialog has no caller
    // waiting, so its result is dropped.
    if (m_modal)
        ::EndDialog(m_hWnd, result);
    else
        DestroyWindow();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    // Only CUserException means invalid input; other exceptions pass through to the caller.
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

BOOL CDialog::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != IDOK && id != IDCANCEL)
        return FALSE;
    // A state query or probe must not close the dialog, so it only learns that the command is
    // handled.
    if (ui)
        return TRUE;
    if (id == IDOK)
        OnOK();
    else
        OnCancel();
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // A modal dialog's own message loop already handles Tab, Enter and Esc; a modeless one needs
    // IsDialogMessageA for them.
    if (m_modal || !m_hWnd || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return FALSE;
    return IsDialogMessageA(m_hWnd, msg);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        BOOL result = OnInitDialog();
        if (m_modal)
            NotifyDialogTestHook(*this, DialogTestEvent::Initialised);
        // The answer goes back to the system, where TRUE lets it set the default focus.
        return result;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_superProc)
        return CallWindowProcA(m_superProc, m_hWnd, message, wParam, lParam);
    return DefDlgProcA(m_hWnd, message, wParam, lParam);
}
