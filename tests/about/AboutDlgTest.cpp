// The About box: Help, About opens it; its texts, the bold product name and the bound home page link.
#include "dialogs/AboutDlg.h"

#include "res/resource.h"
#include "ui/OrbKeysApp.h"

#include <gtest/gtest.h>

namespace {

UINT g_shownTemplate;

INT_PTR RecordTemplate(CDialog& dialog)
{
    g_shownTemplate = dialog.GetTemplateId();
    return IDOK;
}

} // namespace

TEST(AboutBox, HelpAboutShowsIt)
{
    g_shownTemplate = 0;
    CDialog::SetModalOverride(&RecordTemplate);
    EXPECT_TRUE(theApp.OnCmdMsg(ID_APP_ABOUT, nullptr));
    CDialog::SetModalOverride(nullptr);
    EXPECT_EQ(UINT(IDD_ABOUTBOX), g_shownTemplate);
}

TEST(AboutBox, ShowsTheProductItsPlatformsVersionAndHomePageLink)
{
    CAboutDlg dialog;
    dialog.m_version = "Version 3.10.9522";
    ASSERT_TRUE(dialog.Create(IDD_ABOUTBOX));
    EXPECT_STREQ("About ORB Keys", dialog.GetWindowText());
    EXPECT_STREQ("ORB Keys", dialog.GetDlgItemText(IDC_ABOUT_PRODUCT));
    EXPECT_STREQ("for Windows XP/2000/NT/Me/98/95", dialog.GetDlgItemText(IDC_ABOUT_PLATFORM));
    EXPECT_STREQ("Version 3.10.9522", dialog.GetDlgItemText(IDC_ABOUT_VERSION));

    CString homePage = LoadResourceString(IDS_HOME_PAGE_URL);
    EXPECT_FALSE(homePage.IsEmpty());
    EXPECT_EQ(&dialog.m_homePageLink, CWnd::FromHandlePermanent(dialog.GetDlgItemHandle(IDC_ABOUT_LINK)));
    EXPECT_STREQ(homePage, dialog.GetDlgItemText(IDC_ABOUT_LINK));
    EXPECT_STREQ(homePage, dialog.m_homePageLink.m_url);

    LOGFONTA product = {}, platform = {};
    CFont::GetLogFont(reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog.m_hWnd, IDC_ABOUT_PRODUCT, WM_GETFONT, 0, 0)),
                      &product);
    CFont::GetLogFont(dialog.GetFont(), &platform);
    EXPECT_EQ(FW_BOLD, product.lfWeight);
    EXPECT_STREQ(platform.lfFaceName, product.lfFaceName) << "the dialog's own font, in bold";

    // The version also comes from the member through data exchange.
    dialog.m_version = "Version 9.9";
    dialog.UpdateData(FALSE);
    EXPECT_STREQ("Version 9.9", dialog.GetDlgItemText(IDC_ABOUT_VERSION));
    dialog.DestroyWindow();
}
