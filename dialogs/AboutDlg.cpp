/*
 * Shows the About box. The link gets its address before its window exists, and OnInitDialog then
 * bolds the product name.
 */
#include "dialogs/AboutDlg.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
    m_homePageLink.SetUrl(LoadResourceString(IDS_HOME_PAGE_ADDRESS));
}

void CAboutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ABOUT_VERSION, m_version);
    DDX_Control(dx, IDC_ABOUT_LINK, m_homePageLink);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONTA description = {};
    if (CFont::GetLogFont(GetFont(), &description)) {
        description.lfWeight = FW_BOLD;
        // The bold font is a member because WM_SETFONT does not copy it, so it must outlive the
        // control's use.
        if (m_boldFont.CreateFontIndirect(description))
            ::SendDlgItemMessageA(m_hWnd, IDC_ABOUT_PRODUCT, WM_SETFONT, reinterpret_cast<WPARAM>(m_boldFont.m_hObject), TRUE);
    }
    return TRUE;
}
