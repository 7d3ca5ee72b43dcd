#include "fw/CPropertySheet.h"

#include "fw/CPropertyPage.h"
#include "fw/CWinApp.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

CPropertySheet::ModalOverride g_sheetOverride = nullptr;

// The system sheet's Finish button of a wizard.
constexpr UINT kWizardFinishButton = 0x3025;

} // namespace

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent)
    : m_caption(LoadResourceString(captionId)), m_pParentWnd(parent)
{
}

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent) : m_caption(caption), m_pParentWnd(parent)
{
}

void CPropertySheet::SetModalOverride(ModalOverride handler)
{
    g_sheetOverride = handler;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    m_pages.push_back(page);
}

void CPropertySheet::SetWizardButtons(DWORD buttons)
{
    if (m_hWnd)
        ::SendMessageA(m_hWnd, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(buttons));
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        m_startPage = index;
        return TRUE;
    }
    return PropSheet_SetCurSel(m_hWnd, nullptr, index);
}

int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return m_startPage;
    HWND page = PropSheet_GetCurrentPageHwnd(m_hWnd);
    return page ? PropSheet_HwndToIndex(m_hWnd, page) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (!m_hWnd)
        return nullptr;
    HWND page = PropSheet_GetCurrentPageHwnd(m_hWnd);
    CWnd* wnd = CWnd::FromHandlePermanent(page);
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CPropertyPage)) ? static_cast<CPropertyPage*>(wnd) : nullptr;
}

void CPropertySheet::SetTitle(LPCSTR title)
{
    m_caption = title;
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, title);
}

CString CPropertySheet::GetTitle() const
{
    return m_hWnd ? GetWindowText() : m_caption;
}

HWND CPropertySheet::OwnerWindow() const
{
    if (m_pParentWnd && m_pParentWnd->m_hWnd)
        return m_pParentWnd->m_hWnd;
    CWnd* main = CWinApp::GetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

INT_PTR CPropertySheet::DoModal()
{
    if (g_sheetOverride)
        return g_sheetOverride(*this);
    if (m_pages.empty())
        return -1;

    std::vector<PROPSHEETPAGEA> pages;
    for (CPropertyPage* page : m_pages) {
        pages.push_back(page->GetPageDescription());
        if (m_helpButton)
            pages.back().dwFlags |= PSP_HASHELP;
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof(header);
    // Modeless underneath: our own loop runs the sheet, so that pre-translation reaches its windows.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | (m_applyButton ? 0 : PSH_NOAPPLYNOW) |
                     (m_helpButton ? PSH_HASHELP : 0) | (m_wizard ? PSH_WIZARD : 0);
    HWND owner = OwnerWindow();
    header.hwndParent = owner;
    header.hInstance = ResourceInstance();
    header.pszCaption = m_caption;
    header.nPages = static_cast<UINT>(pages.size());
    header.ppsp = pages.data();
    header.nStartPage = static_cast<UINT>(m_startPage);

    m_ended = false;
    m_result = IDCANCEL;
    {
        CreationBinding binding(this);
        PropertySheetA(&header);
    }
    if (!m_hWnd)
        return -1;
    // The sheet ended while it started (OnInitDialog): it was never shown to anyone.
    if (m_ended) {
        DestroyWindow();
        return m_result;
    }
    bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled)
        ::EnableWindow(owner, FALSE);
    NotifyDialogTestHook(*this, DialogTestEvent::Initialised);
    RunModalLoop();
    // The owner takes the activation back before the sheet goes, as after a dialog box.
    if (ownerWasEnabled)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd)
        DestroyWindow();
    return m_result;
}

void CPropertySheet::RunModalLoop()
{
    MSG msg;
    while (!m_ended && m_hWnd && PropSheet_GetCurrentPageHwnd(m_hWnd)) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));   // for the loop that ends the program
            return;
        }
        if (!CWnd::WalkPreTranslateTree(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

void CPropertySheet::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg)
{
    if (!m_hWnd || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    return PropSheet_IsDialogMessage(m_hWnd, msg);
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

void CPropertySheet::OnPageActivated(CPropertyPage& page)
{
    NotifyDialogTestHook(page, DialogTestEvent::PageActivated);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        OnInitDialog();
        return result;
    }
    case WM_HELP:
        RouteCommand(ID_HELP, nullptr);
        return TRUE;
    case WM_COMMAND: {
        UINT id = LOWORD(wParam);
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        // The system's sheet has no current page once OK or Cancel went through.
        if ((id == IDOK || id == IDCANCEL || id == kWizardFinishButton) && !m_ended && m_hWnd &&
            !PropSheet_GetCurrentPageHwnd(m_hWnd))
            m_result = id == kWizardFinishButton ? ID_WIZFINISH : static_cast<int>(id);
        return result;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
