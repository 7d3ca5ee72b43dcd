/*
 * Ties a page object to the system's property sheet. GetPageDescription hands the sheet the dialog
 * template and the object's address, PropertyPageProc uses that address to join object and window,
 * and OnNotify turns the sheet's notifications into calls of the overridable handlers. The
 * handlers mostly answer TRUE for consent, which OnNotify translates into the code each
 * notification expects. The address is a plain pointer, so the object must still exist when the
 * sheet creates the page's window.
 */
#include "fw/CPropertyPage.h"

#include "fw/CPropertySheet.h"
#include "fw/FrameworkIds.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

// The system's property sheet creates the page with this dialog procedure; the page's object joins
// its window at WM_INITDIALOG (the page description carries the object) and from then on sees
// every message through its own window procedure, while this procedure stays passive.
INT_PTR CALLBACK PropertyPageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle test also stops a second attachment should WM_INITDIALOG come back here after the
    // object has joined.
    if (message != WM_INITDIALOG || CWnd::FromHandlePermanent(hwnd))
        return FALSE;
    auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
    if (!page || !page->SubclassWindow(hwnd))
        return FALSE;
    // This message was already on its way to the old procedure when the window was subclassed, so
    // it is passed on by hand; otherwise the object would miss its own initialisation.
    return StdWndProc(hwnd, message, wParam, lParam);
}

CPropertyPage::CPropertyPage(UINT templateId)
{
    Construct(templateId);
}

void CPropertyPage::Construct(UINT templateId)
{
    m_templateId = templateId;
}

const PROPSHEETPAGEA& CPropertyPage::GetPageDescription()
{
    // Rebuilt from zero on each call and returned by reference to the member, so a later call
    // overwrites what an earlier reference shows.
    m_description = {};
    m_description.dwSize = sizeof(m_description);
    m_description.hInstance = ResourceInstance();
    // A template in memory takes precedence over the resource id.
    if (m_templateIndirect) {
        m_description.dwFlags |= PSP_DLGINDIRECT;
        m_description.pResource = m_templateIndirect;
    } else {
        m_description.pszTemplate = MAKEINTRESOURCEA(m_templateId);
    }
    m_description.pfnDlgProc = &PropertyPageProc;
    m_description.lParam = reinterpret_cast<LPARAM>(this);
    return m_description;
}

CPropertySheet* CPropertyPage::GetParentSheet() const
{
    if (!m_hWnd)
        return nullptr;
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return parent && parent->IsKindOf(RUNTIME_CLASS(CPropertySheet)) ? static_cast<CPropertySheet*>(parent) : nullptr;
}

void CPropertyPage::SetModified(BOOL changed)
{
    // The flag is kept even before the page has a window; the sheet is told, for its Apply button,
    // only once there is one.
    m_modified = changed != FALSE;
    HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (sheet)
        ::SendMessageA(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // FALSE from the data transfer refuses to leave the page, which OnNotify reports as TRUE.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    // Moves no data itself: the sheet sends PSN_KILLACTIVE before PSN_APPLY, so OnKillActive has
    // done the transfer. OnOK then clears the modified mark.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    // 0 lets the wizard go to the next page, -1 keeps it here, and a page's template id jumps to
    // that page.
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

void CPropertyPage::OnOK()
{
    SetModified(FALSE);
}

void CPropertyPage::OnCancel()
{
}

BOOL CPropertyPage::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CPropertyPage::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // These two buttons belong to the sheet, so their ids are kept from the dialog's own handling.
    if (id == IDOK || id == IDCANCEL)
        return FALSE;
    return CDialog::OnCmdMsg(id, ui);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Notifications from the page's own controls take the normal dialog route; the codes below
    // count only when the parent sheet sends them.
    if (!header || header->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case PSN_SETACTIVE:
        *result = OnSetActive() ? 0 : -1;
        // The sheet hears of the activation only when the page accepted it.
        if (CPropertySheet* sheet = GetParentSheet(); sheet && *result == 0)
            sheet->OnPageActivated(*this);
        break;
    case PSN_KILLACTIVE:
        *result = OnKillActive() ? FALSE : TRUE;
        break;
    // A refusal keeps the sheet open with this page in front.
    case PSN_APPLY:
        *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        *result = 0;
        break;
    case PSN_QUERYCANCEL:
        *result = OnQueryCancel() ? FALSE : TRUE;
        break;
    case PSN_WIZBACK:
        *result = OnWizardBack();
        break;
    case PSN_WIZNEXT:
        *result = OnWizardNext();
        break;
    case PSN_WIZFINISH:
        // A non-zero answer keeps the wizard open.
        *result = OnWizardFinish() ? 0 : 1;
        break;
    case PSN_HELP:
        // The null ui makes this the execution of the help command, not a question about its
        // state.
        if (CPropertySheet* sheet = GetParentSheet())
            sheet->RouteCommand(ID_HELP, nullptr);
        *result = 0;
        break;
    default:
        // Returns before the result slot is written, leaving the answer to unknown codes to the
        // base class.
        return CDialog::OnNotify(wParam, lParam, result);
    }
    // The system's sheet may read a page's answer from the dialog's result slot rather than from
    // the message's return value.
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *result);
    return TRUE;
}
