// The tray icon: added and removed through the shell, its clicks and its menus.
#include "LockFixture.h"

#include "tests/support/PlainWindow.h"

namespace {

using TrayTest = LockFixture;

// Changes the shell's answer between adds and removes. m_trayIconAdded has to follow what the
// shell accepted: a refused add leaves 0 and a refused delete leaves 1, so either can be tried
// again.
TEST_F(TrayTest, TheIconIsAddedOnceAndOnlyWhenTheShellAcceptsIt)
{
    m_frame->RemoveTrayIcon();
    // Gives a known start whatever CreateFrame and the removal above did.
    m_frame->m_trayIconAdded = 0;
    g_trayCalls.clear();
    g_trayAccepts = FALSE;
    m_frame->AddTrayIcon();
    EXPECT_EQ(m_frame->m_trayIconAdded, 0);
    g_trayAccepts = TRUE;
    m_frame->AddTrayIcon();   // a refused add is tried again
    m_frame->AddTrayIcon();   // added: not again
    EXPECT_EQ(m_frame->m_trayIconAdded, 1);
    g_trayAccepts = FALSE;
    m_frame->RemoveTrayIcon();
    EXPECT_EQ(m_frame->m_trayIconAdded, 1) << "the shell still shows it";
    g_trayAccepts = TRUE;
    m_frame->RemoveTrayIcon();
    m_frame->RemoveTrayIcon();
    EXPECT_EQ(m_frame->m_trayIconAdded, 0);
    std::vector<DWORD> messages;
    for (const TrayCall& call : g_trayCalls) {
        messages.push_back(call.message);
        EXPECT_EQ(call.iconId, 1u);
    }
    // Six calls give four messages: the third add and the last remove find nothing to do and do
    // not reach the shell.
    EXPECT_EQ(messages, (std::vector<DWORD>{NIM_ADD, NIM_ADD, NIM_DELETE, NIM_DELETE}));
}

TEST_F(TrayTest, ARightClickShowsTheMenuOfTheLockState)
{
    // An empty entry placed by hand, to show that opening the menu clears the list.
    m_frame->m_trayItemList.push_back({});
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
    EXPECT_EQ(g_shownMenu, (std::vector<std::string>{"H&ide", "&Deactivate", "-", "&Save", "-", "&Options...", "-",
                                                     "Start &Macro Recording...", "Macros &Wizard...", "-", "&Help...",
                                                     "&About ORB Keys...", "-", "E&xit"}));
    EXPECT_TRUE(m_frame->m_trayItemList.empty());
    // The switch reads as what choosing it does, as the File menu's does.
    m_frame->ToggleActivation();
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
    ASSERT_GT(g_shownMenu.size(), 1u);
    EXPECT_EQ(g_shownMenu[1], "&Activate");
    m_frame->ToggleActivation();
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
    EXPECT_EQ(g_shownMenu[1], "&Deactivate");
    theApp.SetLocked(TRUE);
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_CONTEXTMENU);
    EXPECT_EQ(g_shownMenu, (std::vector<std::string>{"&Help...", "&About ORB Keys...", "-", "E&xit"}));
    theApp.SetLocked(FALSE);
    m_frame->SendMessage(WM_TRAY_NOTIFY, 2, WM_RBUTTONDOWN);   // another icon id
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_LBUTTONDOWN);
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_MOUSEMOVE);
    // Three right clicks and one WM_CONTEXTMENU on icon 1 make four; the other icon id, the left
    // click and the mouse move add none.
    EXPECT_EQ(g_menusShown, 4);
}

// While a macro plays, the right click switches between StatePlaying and StatePaused, with
// g_pauseFlag following, and opens no menu.
TEST_F(TrayTest, ARightClickDuringAPlaybackPausesItAndTheNextResumesIt)
{
    m_frame->ShowWindow(SW_SHOW);
    HWND target = CreatePlainWindow("OrbTrayTarget", "target");
    ShowWindow(target, SW_SHOW);
    SetForegroundWindow(target);
    // Windows may refuse a foreground change. The last check would mean nothing without the target
    // in front, so the test stops here in that case.
    ASSERT_EQ(GetForegroundWindow(), target);
    m_frame->SetAppState(StatePlaying);
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
    EXPECT_EQ(g_appState, StatePaused);
    EXPECT_EQ(g_pauseFlag, 1);
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
    EXPECT_EQ(g_appState, StatePlaying);
    EXPECT_EQ(g_pauseFlag, 0);
    EXPECT_EQ(g_menusShown, 0);
    EXPECT_EQ(GetForegroundWindow(), target) << "the macro's target stays in front";
    DestroyWindow(target);
}

TEST_F(TrayTest, ADoubleClickHidesOrShowsAndWithCtrlShiftAltOpensTheLockout)
{
    m_frame->ShowWindow(SW_SHOW);
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(m_frame->IsWindowVisible());
    EXPECT_TRUE(g_lockoutCalls.empty());
    m_frame->SendMessage(WM_TRAY_NOTIFY, 2, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(m_frame->IsWindowVisible());

    // Two of the three keys are not enough: the click still shows the window but opens no lockout.
    // Both stay held for the next click.
    g_heldKeys[VK_CONTROL] = g_heldKeys[VK_SHIFT] = 1;
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_TRUE(g_lockoutCalls.empty()) << "Alt is not held";
    g_heldKeys[VK_MENU] = 1;
    static HWND frame;
    frame = m_frameHwnd;
    static bool visibleAtDialog;
    g_lockoutAnswer = [](BOOL) -> INT_PTR {
        visibleAtDialog = IsWindowVisible(frame) != FALSE;
        return IDCANCEL;
    };
    // The window is visible at this point, so the click hides it first and the dialog then finds
    // it hidden. Cancel is allowed because the program is not locked.
    m_frame->SendMessage(WM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    EXPECT_EQ(g_lockoutCalls, std::vector<BOOL>{TRUE});
    EXPECT_FALSE(visibleAtDialog) << "Hide/Show ran first";
}

} // namespace
