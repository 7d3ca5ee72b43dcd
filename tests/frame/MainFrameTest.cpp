// The main frame on a real window: creation steps, hook failure, close and end of session,
// clipboard chain, styles and the saved position.
#include "FrameFixture.h"

#include "engine/Scheduler.h"
#include "fw/CView.h"
#include "kit/CWorkspace.h"
#include "kit/DockingBarSizing.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/PathHelpers.h"
#include "model/ScheduleItem.h"
#include "ui/ShutdownTasks.h"
#include "tests/support/Clipboard.h"

#include <fstream>
#include <iterator>

namespace {

class RecordingWnd : public CWnd {
public:
    std::vector<MSG> m_seen;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only the two clipboard chain messages are kept, so the tests can count them without the
        // others a window receives.
        if (message == WM_DRAWCLIPBOARD || message == WM_CHANGECBCHAIN)
            m_seen.push_back(MSG{m_hWnd, message, wParam, lParam, 0, {}});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool Create() { return CreateEx(0, RegisterPlainWindowClass(), "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0); }
};

std::string ReadFile(const CString& path)
{
    // Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(static_cast<LPCSTR>(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using MainFrameTest = FrameFixture;

TEST_F(MainFrameTest, CreationInstallsTheHookAndEmptiesTheClipboard)
{
    // Old text and a busy state are set up first, so the empty clipboard and StateActive below are
    // the work of the creation.
    PutClipboardText("left over");
    g_appState = StateBusy;
    ASSERT_TRUE(CreateFrame());
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_NE(m_frame->m_keybEventMsg, 0u);
    // Windows gives the same number for the same name throughout a session, so registering the
    // name again yields the value to compare with.
    EXPECT_EQ(m_frame->m_keybEventMsg, RegisterWindowMessageA("OrbKeybEvent"));
    EXPECT_EQ(m_frame->m_shellEventMsg, RegisterWindowMessageA("OrbShellEvent"));
    EXPECT_EQ(ClipboardText(), "");
    EXPECT_NE(m_frame->m_pauseHotkeyAtom, 0);
    EXPECT_EQ(m_frame->m_trayIconData.cbSize, sizeof(NOTIFYICONDATAA));
    EXPECT_STREQ(m_frame->m_trayIconData.szTip, "ORB Keys");
    EXPECT_TRUE(g_recordedPrompts.empty());
    EXPECT_NE(m_frame->m_wndToolBar.m_hWnd, nullptr);
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneCount(), 4);
    EXPECT_NE(m_frame->GetControlBar(CInsertSyntaxBar::kBarId), nullptr);
}

TEST_F(MainFrameTest, AFailedHookInstallShowsMessage425AndMakesNoWindow)
{
    g_installResult = 0;
    EXPECT_FALSE(CreateFrame());
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(g_recordedPrompts[0].text, "Cannot initialize dll");
    // Only these bits are compared; the prompt may carry others, such as its buttons.
    EXPECT_EQ(g_recordedPrompts[0].type & (MB_TASKMODAL | MB_ICONERROR), static_cast<UINT>(MB_TASKMODAL | MB_ICONERROR));
    EXPECT_EQ(FindWindowA("OrbFrame130", nullptr), nullptr);
    EXPECT_EQ(g_uninstallCalls, 0);   // nothing was installed, so nothing is taken down
}

TEST_F(MainFrameTest, CloseIsRefusedOutsideStateOneAndWhileAModalWindowIsOpen)
{
    ASSERT_TRUE(CreateFrame());
    for (int state : {StateBusy, StateDialog, StatePlaying, StateRecording, StateQuickList, StatePaused}) {
        g_appState = state;
        // Sent, not posted: the frame has handled the close, or refused it, before the next line
        // looks.
        m_frame->SendMessage(WM_CLOSE);
        EXPECT_TRUE(FrameAlive()) << state;
    }
    // Back in the state that allows a close, so only the disabled window can refuse the next one.
    g_appState = StateActive;
    m_frame->EnableWindow(FALSE);   // what a modal dialog or message box does to its owner
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(FrameAlive());
    m_frame->EnableWindow(TRUE);
}

TEST_F(MainFrameTest, CloseInStateOneWritesTheTemplatesAndThePosition)
{
    CString path = GetProgramDirectory() + "templates.ujt";
    // Removed first, so that what is read later was written by this close. A missing file would
    // read as empty and fail the comparison with four zero bytes.
    DeleteFileA(path);
    ASSERT_TRUE(CreateFrame());
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(FrameAlive());
    EXPECT_EQ(ReadFile(path), std::string(4, '\0'));
    // 2 stands for hidden; the position test below shows 0 for a normal window and 1 for a
    // maximised one.
    EXPECT_EQ(AppProfile().GetProfileInt("Window Position", "NonRestore", -1), 2u);   // closed while hidden
    EXPECT_EQ(g_uninstallCalls, 1);
    DeleteFileA(path);
}

TEST_F(MainFrameTest, AFailedTemplatesSaveIsReportedAndTheCloseGoesOn)
{
    CString path = GetProgramDirectory() + "templates.ujt";
    // Differs from the four zero bytes that a successful save leaves here, so an overwritten file
    // would show.
    std::string old(4, '\x07');
    {
        // The temporary stream closes at the end of the statement, before the file is locked.
        std::ofstream(static_cast<LPCSTR>(path), std::ios::binary) << old;
    }
    // With a share mode of 0 no one else can open the file while this handle is open, so the save
    // has to fail.
    HANDLE locked = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_TRUE(CreateFrame());
    m_frame->SendMessage(WM_CLOSE);
    // Closed before the file is read back, since ReadFile could not open it either.
    CloseHandle(locked);
    EXPECT_FALSE(FrameAlive());
    // The file is locked during creation as well, so one prompt in all means that only the failed
    // save is reported.
    EXPECT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_EQ(ReadFile(path), old);
    DeleteFileA(path);
}

TEST_F(MainFrameTest, EndOfSessionIsRefusedWhilePlayingAndRunsTheShutdownTasksInStateOne)
{
    // Static so that the lambda can reach it without a capture. It outlives the test, hence the
    // clear.
    static std::vector<CScheduleItem*> ran;
    ran.clear();
    g_runShutdownTask = [](CScheduleItem* task) { ran.push_back(task); };
    auto* item = new CItem;
    auto* task = new CScheduleItem;
    task->m_kind = TaskShutdown;
    task->m_disabled = 0;
    item->AddTask(task);
    COrbKeysDoc document;
    document.m_itemIndex->AddItem("", item);
    static COrbKeysDoc* open;
    // Assigned apart from the declaration: an initialiser of a static runs once only, and a
    // repeated test would keep the address of a document that is gone.
    open = &document;
    g_scheduledDocuments.documents = [] { return std::vector<COrbKeysDoc*>{open}; };
    g_scheduledDocuments.isOpen = [](const COrbKeysDoc* candidate) { return candidate == open; };
    ASSERT_TRUE(CreateFrame());

    g_appState = StatePlaying;
    // 0 refuses the end of the session, and no task may have run by then. The nonzero answer
    // further down agrees to it.
    EXPECT_EQ(m_frame->SendMessage(WM_QUERYENDSESSION), 0);
    EXPECT_TRUE(ran.empty());
    g_appState = StateActive;
    EXPECT_NE(m_frame->SendMessage(WM_QUERYENDSESSION), 0);
    EXPECT_EQ(ran, std::vector<CScheduleItem*>{task});

    // TearDown destroys the frame after `document` has left its scope, so the source must stop
    // handing out that address now.
    ResetScheduledDocumentSource();
    // Taken out of the index before it is deleted, or the document would be left with a dead
    // pointer.
    document.m_itemIndex->RemoveItem(item);
    delete item;
    g_runShutdownTask = &RunTaskAtShutdown;
    DeleteFileA(GetProgramDirectory() + "templates.ujt");
}

TEST_F(MainFrameTest, TheClipboardChainIsPassedOnAndRepaired)
{
    RecordingWnd next, replacement;
    ASSERT_TRUE(next.Create());
    ASSERT_TRUE(replacement.Create());
    // Puts `next` at the head of the chain. The frame joins in front of it when it is created and
    // so gets it as its next viewer. The return value is the former head, needed to take `next`
    // out again.
    HWND before = SetClipboardViewer(next.m_hWnd);
    ASSERT_TRUE(CreateFrame());
    EXPECT_EQ(m_frame->m_nextClipboardViewer, next.m_hWnd);

    // Creating the frame may already have sent messages down the chain; the counts below start
    // from here.
    next.m_seen.clear();
    m_frame->SendMessage(WM_DRAWCLIPBOARD);
    ASSERT_EQ(next.m_seen.size(), 1u);
    EXPECT_EQ(next.m_seen[0].message, static_cast<UINT>(WM_DRAWCLIPBOARD));

    // Another viewer leaves: the message goes on down the chain.
    HWND other = reinterpret_cast<HWND>(0x1234);
    m_frame->SendMessage(WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(other), 0);
    ASSERT_EQ(next.m_seen.size(), 2u);
    EXPECT_EQ(next.m_seen[1].wParam, reinterpret_cast<WPARAM>(other));

    // Our next viewer leaves: the one after it becomes our next.
    m_frame->SendMessage(WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(next.m_hWnd),
                         reinterpret_cast<LPARAM>(replacement.m_hWnd));
    EXPECT_EQ(m_frame->m_nextClipboardViewer, replacement.m_hWnd);
    // Still two: this message is used up by the frame to repair its link and is not sent on to the
    // viewer that leaves.
    EXPECT_EQ(next.m_seen.size(), 2u);

    m_frame->DestroyWindow();
    ChangeClipboardChain(next.m_hWnd, before);
}

TEST_F(MainFrameTest, TheSavedLookIsAppliedAndAChoiceIsWrittenBack)
{
    // Stored numbers and the look each must give once a frame has been created.
    struct Case {
        int stored;
        int applied;
    } cases[] = {{15, LookOfficeXP}, {10, LookClassic}, {30, LookOffice2003}};
    for (const Case& c : cases) {
        // Written before the frame exists, because the look is taken from the settings at
        // creation.
        WriteWorkspaceInt("AppLook", c.stored);
        ASSERT_TRUE(CreateFrame());
        EXPECT_EQ(m_frame->GetAppLook(), c.applied);
        m_frame->DestroyWindow();
        // Several frames are made in one test, so the quit message of each is removed before the
        // next is created.
        DrainQuit();
    }
    ASSERT_TRUE(CreateFrame());
    m_frame->SendMessage(WM_COMMAND, ID_LOOK_CLASSIC);
    EXPECT_EQ(GetWorkspaceInt("AppLook", 0), LookClassic);
    // Routing a command with a CCmdUI asks for its state and does not carry it out, so both looks
    // can be asked without changing the choice.
    CCmdUI classic(ID_LOOK_CLASSIC), office(ID_LOOK_OFFICE2003);
    m_frame->RouteCommand(ID_LOOK_CLASSIC, &classic);
    m_frame->RouteCommand(ID_LOOK_OFFICE2003, &office);
    EXPECT_EQ(classic.m_checked, 1);
    EXPECT_EQ(office.m_checked, 0);
}

TEST_F(MainFrameTest, ThePositionIsSavedByStateAndLoadedWithCorrections)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->MoveWindow(CRect(100, 120, 600, 520));
    m_frame->ShowWindow(SW_SHOWNORMAL);
    ASSERT_TRUE(m_frame->SaveWindowPosition());
    EXPECT_EQ(AppProfile().GetProfileInt("Window Position", "NonRestore", -1), 0u);
    EXPECT_EQ(AppProfile().GetProfileInt("Window Position", "left", 0), 100u);
    EXPECT_EQ(AppProfile().GetProfileInt("Window Position", "bottom", 0), 520u);
    // A maximised frame saves its state but not its size: `left` is still 100 from the save
    // before.
    m_frame->ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(m_frame->SaveWindowPosition());
    EXPECT_EQ(AppProfile().GetProfileInt("Window Position", "NonRestore", -1), 1u);
    EXPECT_EQ(AppProfile().GetProfileInt("Window Position", "left", 0), 100u);   // the rectangle stays

    // Both edges are out of range. A top of -5 comes back as 150, a right edge of 100000 as the
    // width of the screen, and `adjusted` tells the caller that something was changed.
    AppProfile().WriteProfileInt("Window Position", "top", -5);
    AppProfile().WriteProfileInt("Window Position", "right", 100000);
    CRect rect;
    BOOL adjusted = FALSE;
    CMainFrame::LoadWindowPosition(rect, adjusted);
    EXPECT_TRUE(adjusted);
    EXPECT_EQ(rect.top, 150);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(MainFrameTest, HideShowHidesAVisibleFrameAndBringsItBack)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->ShowWindow(SW_SHOWNORMAL);
    CCmdUI ui(ID_HIDE);
    m_frame->RouteCommand(ID_HIDE, &ui);
    EXPECT_EQ(ui.m_text, "Hide");
    m_frame->SendMessage(WM_COMMAND, ID_HIDE);
    EXPECT_FALSE(m_frame->IsWindowVisible());
    // The text follows the window's visibility at the time of asking, so the same object now reads
    // "Show".
    m_frame->RouteCommand(ID_HIDE, &ui);
    EXPECT_EQ(ui.m_text, "Show");
    m_frame->SendMessage(WM_COMMAND, ID_HIDE);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_FALSE(m_frame->IsIconic());
}

TEST_F(MainFrameTest, TheInsertSyntaxBarFloatsAndDocksAgain)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->MoveWindow(CRect(0, 0, 800, 600));
    CInsertSyntaxBar& bar = m_frame->m_wndInsertSyntax;
    // The bar starts docked on the left, so the view area begins where the bar ends.
    int docked = m_frame->GetViewArea().left;
    EXPECT_EQ(docked, bar.GetDockedSize());
    bar.Float();
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(::GetParent(bar.m_hWnd), m_frame->m_hWnd);   // owned by the frame, no longer inside it
    EXPECT_FALSE(bar.GetStyle() & WS_CHILD);
    // A floating bar takes no room from the documents, so the view reaches the left edge again.
    EXPECT_EQ(m_frame->GetViewArea().left, 0);
    bar.Dock(CControlBar::dockRight);
    EXPECT_TRUE(bar.GetStyle() & WS_CHILD);
    // On the right the bar takes its room from the other side: the left edge stays at 0 and the
    // right edge moves in by the docked size.
    EXPECT_EQ(m_frame->GetViewArea().left, 0);
    CRect client;
    m_frame->GetClientRect(&client);
    EXPECT_EQ(m_frame->GetViewArea().right, client.right - bar.GetDockedSize());
}

// A person's drag of the bar's inner edge, as the messages reach the bar: the hit test of the
// pointer, the button pressed there, the pointer moved with the mouse captured, the button released.
// Returns the hit-test code found at `grab`.
LRESULT DragBarEdge(CWnd& bar, POINT grab, POINT drop)
{
    const LRESULT hit = bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(grab.x, grab.y));
    bar.SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(grab.x, grab.y));
    for (UINT message : {WM_MOUSEMOVE, WM_LBUTTONUP}) {
        // The hit test and the press carry screen coordinates, the move and the release client
        // ones. The point is converted afresh for each, since sizing a bar docked right or bottom
        // moves its client origin.
        POINT at = drop;
        ::ScreenToClient(bar.m_hWnd, &at);
        bar.SendMessage(message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0, MAKELPARAM(at.x, at.y));
    }
    return hit;
}

int TreeWidth(CInsertSyntaxBar& bar)
{
    CRect tree;
    ::GetClientRect(bar.GetTree(), &tree);
    return tree.Width();
}

TEST_F(MainFrameTest, DraggingTheInsertSyntaxBarsInnerEdgeSizesItOnEverySide)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->MoveWindow(CRect(0, 0, 900, 700));
    CInsertSyntaxBar& bar = m_frame->m_wndInsertSyntax;
    // Each drag starts from a thickness of 200, so a move of 120 gives 320 and one of 60 gives
    // 260. Right and bottom bars grow with a negative move. The 7 is drift along the edge, which
    // must not count.
    struct Case {
        int side;
        POINT move;     // the pointer's way from the edge
        int across;     // the bar's extent that grows
        int hitCode;
    } cases[] = {
        {CControlBar::dockLeft, {120, 7}, 320, HTRIGHT},
        {CControlBar::dockRight, {-120, 7}, 320, HTLEFT},
        {CControlBar::dockTop, {7, 60}, 260, HTBOTTOM},
        {CControlBar::dockBottom, {7, -60}, 260, HTTOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        bar.Dock(c.side);
        // The drag on the side before left another thickness. The layout has to run after this for
        // the bar's window to take on the 200.
        bar.RestoreThickness(200);
        m_frame->RecalcLayout();
        const bool sideways = c.side == CControlBar::dockLeft || c.side == CControlBar::dockRight;
        CRect shown;
        bar.GetWindowRect(&shown);
        ASSERT_EQ(sideways ? shown.Width() : shown.Height(), 200);
        const int treeBefore = TreeWidth(bar);
        const CRect areaBefore = m_frame->GetViewArea();
        // One pixel inside the edge that faces the documents.
        POINT grab = shown.CenterPoint();
        // The right and bottom of a rectangle lie just outside it, so the last pixel is at right -
        // 1 and one further in is right - 2. On the left and top, that pixel is at left + 1 and
        // top + 1.
        switch (c.side) {
        case CControlBar::dockLeft: grab.x = shown.right - 2; break;
        case CControlBar::dockRight: grab.x = shown.left + 1; break;
        case CControlBar::dockTop: grab.y = shown.bottom - 2; break;
        default: grab.y = shown.top + 1; break;
        }
        EXPECT_EQ(DragBarEdge(bar, grab, POINT{grab.x + c.move.x, grab.y + c.move.y}), c.hitCode);
        // A capture left behind would send later mouse input to the bar.
        EXPECT_EQ(::GetCapture(), nullptr) << "the button's release ends the drag";
        bar.GetWindowRect(&shown);
        EXPECT_EQ(sideways ? shown.Width() : shown.Height(), c.across);
        EXPECT_EQ(bar.GetDockedSize(), c.across);
        // The documents give up what the bar took, and the bar's own content follows.
        const CRect area = m_frame->GetViewArea();
        if (sideways) {
            EXPECT_EQ(area.Width(), areaBefore.Width() - 120);
            EXPECT_EQ(TreeWidth(bar), treeBefore + 120);
        } else {
            EXPECT_EQ(area.Height(), areaBefore.Height() - 60);
        }
    }

    // Away from the edge the bar is plain client area; a drag there sizes nothing.
    bar.Dock(CControlBar::dockLeft);
    CRect shown;
    bar.GetWindowRect(&shown);
    const int before = bar.GetDockedSize();
    // The drop lies well past the edge, so a drag wrongly begun in the middle would show as a
    // changed size.
    EXPECT_EQ(DragBarEdge(bar, shown.CenterPoint(), POINT{shown.right + 100, shown.top + 50}), HTCLIENT);
    EXPECT_EQ(bar.GetDockedSize(), before);
}

TEST_F(MainFrameTest, ADragOfTheBarsEdgeStopsAtTheToolbarAndAtTheDocumentsRoom)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->MoveWindow(CRect(0, 0, 900, 700));
    CInsertSyntaxBar& bar = m_frame->m_wndInsertSyntax;
    CRect client;
    m_frame->GetClientRect(&client);
    CRect shown;
    bar.GetWindowRect(&shown);
    const POINT edge = {shown.right - 2, shown.top + 100};

    // 2000 pixels is more than the frame is wide, so the limit decides and not the pointer.
    DragBarEdge(bar, edge, POINT{edge.x + 2000, edge.y});
    EXPECT_EQ(m_frame->GetViewArea().left, client.Width() - kDocumentRoom);

    // The bar has just been widened, so its edge is no longer where it was first measured.
    bar.GetWindowRect(&shown);
    // Dropped 50 pixels beyond the bar's far side, which asks for a width below zero; the bar
    // stops at its minimum.
    DragBarEdge(bar, POINT{shown.right - 2, shown.top + 100}, POINT{shown.left - 50, shown.top + 100});
    const int narrowest = bar.GetDockedSize();
    EXPECT_EQ(narrowest, bar.MinimumDockedSize(CControlBar::dockLeft));
    // Narrowest, the bar still shows its caption's title and its toolbar's button whole.
    HWND toolbar = ::GetDlgItem(bar.m_hWnd, IDW_SYNTAX_TOOLBAR);
    ASSERT_NE(toolbar, nullptr);
    RECT button = {};
    ::SendMessageA(toolbar, TB_GETRECT, ID_SYNTAX_FREQUENT_BUTTON, reinterpret_cast<LPARAM>(&button));
    CRect tools;
    ::GetClientRect(toolbar, &tools);
    EXPECT_LE(button.right, tools.right);
    EXPECT_LE(narrowest, 200) << "the first width is a width a person can come back to";

    // A frame made smaller than the bar's width plus the documents' room takes the bar in.
    DragBarEdge(bar, POINT{shown.left + narrowest - 2, shown.top + 100}, POINT{shown.left + 448, shown.top + 100});
    // Grabbed at `narrowest` - 2 and dropped at 448, the edge moved by 450 - `narrowest`, which
    // gives 450. `shown` dates from before the last drag, but the left side of a bar docked left
    // stays put.
    EXPECT_EQ(bar.GetDockedSize(), 450);
    m_frame->MoveWindow(CRect(0, 0, 600, 500));
    m_frame->GetClientRect(&client);
    // The bar is drawn in for the layout only. The chosen 450 is kept apart from it, as the larger
    // frame below shows.
    EXPECT_EQ(m_frame->GetViewArea().left, client.Width() - kDocumentRoom);
    m_frame->MoveWindow(CRect(0, 0, 900, 700));
    EXPECT_EQ(m_frame->GetViewArea().left, 450) << "the chosen width comes back with the room";
}

TEST_F(MainFrameTest, TheBarsChosenWidthIsSavedWithTheDockingStateAndComesBack)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->MoveWindow(CRect(0, 0, 900, 700));
    CInsertSyntaxBar& bar = m_frame->m_wndInsertSyntax;
    CRect shown;
    bar.GetWindowRect(&shown);
    // From right - 2 to right + 88 is a move of 90, which takes the first width of 200 to 290.
    DragBarEdge(bar, POINT{shown.right - 2, shown.top + 100}, POINT{shown.right + 88, shown.top + 100});
    ASSERT_EQ(bar.GetDockedSize(), 290);
    m_frame->DestroyWindow();   // saves the docking state
    DrainQuit();
    // A second frame reads back what the first one saved. Only its settings link the two, since
    // the first object went with its window.
    ASSERT_TRUE(CreateFrame());
    m_frame->MoveWindow(CRect(0, 0, 900, 700));
    EXPECT_EQ(m_frame->m_wndInsertSyntax.GetDockedSize(), 290);
    EXPECT_EQ(m_frame->GetViewArea().left, 290);
}

} // namespace
