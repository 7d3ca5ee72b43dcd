// The About box, opened by Help, About and driven for real through the dialog test hook: its texts,
// the bold product name, the version through data exchange, the link's tooltip and a click on it.
#include "dialogs/AboutDlg.h"

#include "fw/DataExchange.h"
#include "fw/DialogTestHook.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "tests/support/DialogDriving.h"
#include "ui/OrbKeysApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The replacement for shellExecute captures nothing, so it records at file scope. The list is
// cleared when the test starts and compared whole at the end, so a second opening would fail the
// test as surely as none.
std::vector<std::string> g_opened;

LOGFONTA FontOf(HWND window)
{
    LOGFONTA font = {};
    CFont::GetLogFont(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), &font);
    return font;
}

// The rectangle and the pointer position are both in screen coordinates, so no mapping is needed.
// SendInput merely queues the press and release; the window sees them once the caller pumps
// messages.
void ClickAt(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
}

} // namespace

TEST(AboutBox, HelpAboutShowsTheProductAndALinkThatOpensTheHomePage)
{
    g_opened.clear();
    // ShellExecute reports success with a value above 32, so 42 makes the link believe the address
    // was opened.
    g_system.shellExecute = [](HWND, const char*, const char* file, const char*, const char*, int) {
        g_opened.push_back(file);
        return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
    };
    const CString homePage = LoadResourceString(IDS_HOME_PAGE_ADDRESS);
    bool shown = false;
    // The hook has to be in place before the command runs, because the box is modal: everything
    // inside happens while OnCmdMsg is still waiting, and each path has to close the box or the
    // test would hang.
    SetDialogTestHook([&](CWnd& window, DialogTestEvent) {
        auto* dialog = dynamic_cast<CAboutDlg*>(&window);
        if (!dialog) {
            ADD_FAILURE() << "not the About box";
            static_cast<CDialog&>(window).EndDialog(IDCANCEL);
            return;
        }
        shown = true;
        EXPECT_STREQ("About ORB Keys", dialog->GetWindowText());
        EXPECT_STREQ("ORB Keys", dialog->GetDlgItemText(IDC_ABOUT_PRODUCT));
        EXPECT_STREQ("for Windows XP/2000/NT/Me/98/95", dialog->GetDlgItemText(IDC_ABOUT_PLATFORM));
        EXPECT_STREQ("Version 3.10.9522", dialog->GetDlgItemText(IDC_ABOUT_VERSION));
        LOGFONTA product = FontOf(dialog->GetDlgItemHandle(IDC_ABOUT_PRODUCT));
        EXPECT_EQ(FW_BOLD, product.lfWeight);
        EXPECT_STREQ(FontOf(dialog->m_hWnd).lfFaceName, product.lfFaceName) << "the dialog's own font, in bold";

        HWND link = dialog->GetDlgItemHandle(IDC_ABOUT_LINK);
        // Getting the dialog's own member back from the handle proves that the control was
        // subclassed by it and is not a plain static.
        EXPECT_EQ(&dialog->m_homePageLink, CWnd::FromHandlePermanent(link));
        EXPECT_STREQ(homePage, dialog->GetDlgItemText(IDC_ABOUT_LINK));

        dialog->m_version = "Version 9.9";
        dialog->UpdateData(FALSE);
        EXPECT_STREQ("Version 9.9", dialog->GetDlgItemText(IDC_ABOUT_VERSION)) << "the version is exchanged";

        // The dialog box's own loop offers nothing to PreTranslateMessage: the link relays its mouse
        // messages to its tooltip itself.
        RECT r;
        GetWindowRect(link, &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        CToolTipCtrl& tip = dialog->m_homePageLink.m_toolTip;
        EXPECT_TRUE(PumpDialogUntil(window.m_hWnd, [&] { return tip.IsWindowVisible() == TRUE; }))
            << "the tooltip never showed the address";

        ClickAt(link);
        EXPECT_TRUE(PumpDialogUntil(window.m_hWnd, [&] { return dialog->m_homePageLink.m_visited == TRUE; }));
        SetCursorPos(0, 0);
        TapKeys({VK_RETURN});
        PumpDialogKeys(window.m_hWnd);
        // The fallback closes a box that ignored Enter, so that a failure is reported instead of
        // blocking the run.
        if (window.IsWindowVisible()) {
            ADD_FAILURE() << "Enter did not close the box";
            dialog->EndDialog(IDCANCEL);
        }
    });
    EXPECT_TRUE(theApp.OnCmdMsg(ID_APP_ABOUT, nullptr));
    SetDialogTestHook(nullptr);
    ResetSeams();
    // Without this check a hook that was not called would skip all the expectations inside it
    // unnoticed.
    EXPECT_TRUE(shown);
    EXPECT_EQ(std::vector<std::string>{std::string(homePage)}, g_opened);
    // An empty resource string would equal an empty opened address, so the comparison above needs
    // a real one.
    EXPECT_FALSE(homePage.IsEmpty());
}
