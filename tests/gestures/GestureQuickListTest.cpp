// A gesture whose item opens a QuickList, with the real player and the real popup: inside the
// popup, only the opening item's gesture closes it.
#include "GestureFixture.h"
#include "tests/support/FakeDesktop.h"

#include "engine/MacroPlayer.h"
#include "engine/QuickListPopupDlg.h"
#include "engine/TagTables.h"

#include <functional>
#include <memory>

namespace {

// Runs once inside the popup's modal loop; an open popup is then closed, so no test can hang.
std::function<void()> s_inPopup;

// A timer callback, dispatched by the popup's own modal loop. Ticks before the popup has a window
// and the state is StateQuickList do nothing, so the step meets a popup that is fully open.
void CALLBACK DriveProc(HWND, UINT, UINT_PTR, DWORD)
{
    CQuickListPopupDlg* popup = g_quickListDlg;
    if (!popup || !popup->GetSafeHwnd() || g_appState != StateQuickList)
        return;
    if (!s_inPopup) {
        popup->PostMessage(WM_COMMAND, IDCANCEL);
        return;
    }
    // The step is taken out and cleared before it runs, so a tick dispatched during the step
    // cannot start it a second time. The explicit null is needed because a moved-from
    // std::function has no specified content.
    std::function<void()> step = std::move(s_inPopup);
    s_inPopup = nullptr;
    step();
}

class GestureQuickListTest : public GestureFixture {
protected:
    void SetUp() override
    {
        GestureFixture::SetUp();
        // The tag maps outlive a test, so they are built once.
        if (g_tagMap.empty())
            BuildTagMaps();
        m_desktop = std::make_unique<FakeDesktop>();
        m_desktop->foreground = g_foreground;
        // The fixture's cursor and foreground again: the simulated desktop installed its own.
        GestureFixture::SetUp();
        // Two functions come from the program, the one that finds the popup's item and the one
        // that cancels it; the others stay scripted. Playing is recorded and then really done,
        // since the macro has to open the popup.
        const GestureHost scripted = g_gestureHost;
        ResetGestureHost();
        const GestureHost program = g_gestureHost;
        g_gestureHost = scripted;
        g_gestureHost.quickListItem = program.quickListItem;
        g_gestureHost.cancelQuickList = program.cancelQuickList;
        g_gestureHost.playItem = [](CItem* item, HWND target) {
            Record("Play " + std::string(item->m_name.GetString()));
            PlayMacro(item, 0, target);
        };
        // Without a window the timer belongs to the thread, so whichever message loop runs on it
        // delivers the ticks.
        m_timer = SetTimer(nullptr, 0, 30, DriveProc);
    }

    void TearDown() override
    {
        // The timer stops first, and the step is dropped because it refers to local variables of
        // the test.
        KillTimer(nullptr, m_timer);
        s_inPopup = nullptr;
        m_desktop.reset();
        GestureFixture::TearDown();
    }

    std::unique_ptr<FakeDesktop> m_desktop;
    UINT_PTR m_timer = 0;
};

TEST_F(GestureQuickListTest, TheOpeningItemsGestureCancelsThePopupAndOthersDoNot)
{
    CItem* menu = AddGestureItem("Menu", GestureButtonRight, GestureLeft);
    menu->m_macro = "<qlist>(1, 5, 0, 0, 0, 0, 0, \"Pick\", \"\", \"x\", \"X\")";
    AddGestureItem("Other", GestureButtonRight, GestureDown)->m_macro = "other";
    bool openAfterOther = false;
    int stateAfterOther = 0;
    int stateAfterClose = 0;
    // Starts as a non-null value, so the later check for null fails if the step never ran.
    CQuickListPopupDlg* popupAfterClose = reinterpret_cast<CQuickListPopupDlg*>(1);
    // Runs while the opening gesture's last message is still being handled. The release ends that
    // press; then a 150-pixel move down tries the other item, and a move left repeats the opening
    // gesture.
    s_inPopup = [&] {
        Feed(WM_RBUTTONUP);
        Press(WM_RBUTTONDOWN, 500, 500);
        GlideTo(500, 650);
        Feed(WM_RBUTTONUP);
        openAfterOther = g_quickListDlg.load() != nullptr;
        stateAfterOther = g_appState;
        // Forgets the play that opened the popup, so a later "Play Menu" could just come from the
        // closing gesture.
        g_calls.clear();
        Press(WM_RBUTTONDOWN, 500, 500);
        GlideTo(350, 500);
        stateAfterClose = g_appState;
        popupAfterClose = g_quickListDlg;
    };
    Press(WM_RBUTTONDOWN, 500, 500);
    // The move to x = 400 fires and does not return until the popup has closed. The step has left
    // the cursor at 350 by then, so the loop walks back to 380 with no gesture button set.
    GlideTo(380, 500);

    EXPECT_TRUE(openAfterOther) << "another item's gesture leaves the popup open";
    EXPECT_EQ(stateAfterOther, StateQuickList);
    EXPECT_EQ(popupAfterClose, nullptr) << "the opening item's gesture cancelled the popup";
    EXPECT_EQ(stateAfterClose, StateActive);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Play Other"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Play Menu"), 0) << "closing is all it does";
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "SetMAExpand(1)"), 1);
    EXPECT_EQ(m_desktop->Typed(), "") << "no row of the popup ran";
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_EQ(g_gestureButton, kGestureNone);
}

}  // namespace
