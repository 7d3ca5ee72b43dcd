// The document window: its views in two splitters, the stored splitter sizes, the frame
// rectangle kept in the document, the list-style commands, close in lock mode and the Save entry.
#include "ChildFrameFixture.h"

#include "fw/CProfile.h"

#include <commctrl.h>

namespace {

using ChildFrameTest = ChildFrameFixture;

// The default stands for "never written", so that a missing value is not mistaken for a stored 0.
DWORD Global(const char* name, DWORD missing = 0xDEAD)
{
    return AppProfile().GetProfileInt("Global", name, missing);
}

bool SaveEntryEnabled(CMainFrame* frame)
{
    // An entry that is not in the menu gives a state with every bit set, so it reads as disabled
    // here.
    UINT state = GetMenuState(MenuBarPopup(frame->m_normalMenu, 0), ID_FILE_SAVE, MF_BYCOMMAND);
    return !(state & (MF_GRAYED | MF_DISABLED));
}

TEST_F(ChildFrameTest, DocumentWindowHoldsTreeListAndPaneMaximised)
{
    COrbKeysDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CChildFrame* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsZoomed());
    EXPECT_EQ(frame->GetFolderTreeView(), LeftViewOf(doc));
    ASSERT_NE(frame->GetItemListView(), nullptr);
    ASSERT_NE(frame->GetProEPPane(), nullptr);
    CProEPPane* pane = frame->GetProEPPane();
    ASSERT_EQ(pane->GetTabCount(), 2);
    EXPECT_STREQ(pane->GetTabLabel(0), "Editor");
    EXPECT_STREQ(pane->GetTabLabel(1), "Properties");
    EXPECT_TRUE(pane->GetTabView(0)->IsKindOf(RUNTIME_CLASS(CProEPPaneEditor)));
    EXPECT_TRUE(pane->GetTabView(1)->IsKindOf(RUNTIME_CLASS(CProEPPPaneProperties)));

    // The tree left of the list, the list above the pane.
    CRect tree, list, paneRect;
    // Window rectangles are in screen coordinates, so views with different parents can be compared
    // directly.
    frame->GetFolderTreeView()->GetWindowRect(&tree);
    frame->GetItemListView()->GetWindowRect(&list);
    pane->GetWindowRect(&paneRect);
    EXPECT_LT(tree.right, list.left);
    EXPECT_LT(list.bottom, paneRect.top);
    // List and pane are rows of the same inner splitter and so share their left edge.
    EXPECT_EQ(list.left, paneRect.left);

    // The new document's root folder is shown in the list.
    EXPECT_EQ(frame->GetItemListView()->m_shownFolder, TreeOf(doc)->GetSelectedFolder());
}

// A maximised document window puts its system menu in front of the menu bar's own menus; the
// window list still goes into the Window menu and its entries still activate their windows.
TEST_F(ChildFrameTest, WindowListGoesIntoTheWindowMenuBehindAMaximisedWindow)
{
    COrbKeysDoc* first = NewDocument();
    COrbKeysDoc* second = NewDocument();
    ASSERT_TRUE(FrameOf(second)->IsZoomed());
    m_frame->AdoptDocumentMenu();
    m_frame->SetFrameMenu(m_frame->m_normalMenu);   // as the program shows it with a document window
    m_frame->BuildWindowList();
    HMENU bar = GetMenu(m_frameHwnd);
    ASSERT_EQ(bar, m_frame->m_normalMenu);
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfoA(bar, 0, TRUE, &info));
    ASSERT_TRUE(info.fType & MFT_BITMAP) << "the maximised window's system menu leads the bar";

    // The index does not count the system menu at the front of the bar. Counted with it, 5 would
    // hit the menu before the Window menu, which the checks for the Cascade entry and for index 4
    // would show.
    HMENU windowMenu = MenuBarPopup(bar, 5);
    EXPECT_NE(GetMenuState(windowMenu, ID_WINDOW_CASCADE, MF_BYCOMMAND), static_cast<UINT>(-1));
    char text[64] = {};
    ASSERT_GT(GetMenuStringA(windowMenu, kWindowListBase + 1, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_EQ(GetMenuStringA(MenuBarPopup(bar, 4), kWindowListBase + 1, text, sizeof text, MF_BYCOMMAND), 0);

    CChildFrame* firstFrame = FrameOf(first);
    // The entry is found by its title, not by an assumed order. Its first three characters stand
    // before the title and are cut off; the title has to fit into the rest of the 64 byte buffer
    // for the comparison to work.
    for (UINT id = kWindowListBase + 1; id <= kWindowListBase + 2; ++id) {
        GetMenuStringA(windowMenu, id, text, sizeof text, MF_BYCOMMAND);
        if (std::string(text).substr(3) == static_cast<LPCSTR>(firstFrame->GetWindowText()))
            m_frame->SendMessage(WM_COMMAND, id);
    }
    // The second document was opened last, so the first can be active only through the menu
    // command.
    EXPECT_EQ(m_frame->MDIGetActive(), firstFrame);
}

TEST_F(ChildFrameTest, SplitterSizesComeFromTheRegistryAndGoBackAtClose)
{
    // Stored sizes and what the splitters must make of them: a missing value gives 150, one below
    // 50 gives 50, a negative one included, and 180 or 220 are taken as they are.
    struct Case {
        const char* name;
        int folders;   // -2: no value
        int items;
        int width;
        int height;
    } cases[] = {
        {"missing values", -2, -2, 150, 150},
        {"negative folders", -1, 220, 50, 220},
        {"negative items", 180, -7, 180, 50},
        {"below the minimum", 20, 30, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The close at the end of the previous row wrote both sizes back; without this the
        // "missing values" row and the next ones would not start from their own values.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysFrameTests\\UJ_3.1_r111\\ORB Keys 3\\Global");
        if (c.folders != -2)
            AppProfile().WriteProfileInt("Global", "SplitterFolders", c.folders);
        if (c.items != -2)
            AppProfile().WriteProfileInt("Global", "SplitterItems", c.items);
        COrbKeysDoc* doc = NewDocument();
        CChildFrame* frame = FrameOf(doc);
        int width = 0, height = 0, minimum = 0;
        frame->m_outerSplitter.GetColumnInfo(0, width, minimum);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(minimum, 50);
        frame->m_innerSplitter.GetRowInfo(0, height, minimum);
        EXPECT_EQ(height, c.height);
        // Read while the frame still exists; after the close there is no window to ask.
        DWORD style = frame->GetStyle();
        doc->SetModifiedFlag(FALSE);
        doc->OnCloseDocument();
        // The corrected size is stored, not the one that was read: a stored -7 comes back as 50.
        EXPECT_EQ(Global("SplitterFolders"), static_cast<DWORD>(c.width));
        EXPECT_EQ(Global("SplitterItems"), static_cast<DWORD>(c.height));
        // The window is restored and hidden on its way out.
        const DWORD shown = WS_VISIBLE | WS_MAXIMIZE;
        EXPECT_EQ(Global("MDIStyle") & ~shown, style & ~shown);
    }
}

TEST_F(ChildFrameTest, DraggingTheBarResizesTheTreeColumn)
{
    CChildFrame* frame = FrameOf(NewDocument());
    CSplitterWnd& outer = frame->m_outerSplitter;
    int width = 0, minimum = 0;
    outer.GetColumnInfo(0, width, minimum);
    // Just past the right edge of the column, which puts the mouse on the bar.
    int barX = width + 2;
    outer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(barX, 20));
    outer.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(barX + 40, 20));
    outer.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(barX + 40, 20));
    outer.GetColumnInfo(0, width, minimum);
    // The default width of 150 plus the 40 the mouse moved.
    EXPECT_EQ(width, 190);
    outer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(width + 2, 20));
    // No mouse move comes before this release, so the button-up message itself has to carry the
    // new position. From 192 to 0 the column would shrink from 190 to -2, and it is held at 50.
    outer.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(0, 20));
    outer.GetColumnInfo(0, width, minimum);
    EXPECT_EQ(width, 50) << "never below the minimum";
}

TEST_F(ChildFrameTest, FrameRectangleGoesIntoTheDocument)
{
    COrbKeysDoc* doc = NewDocument();
    CChildFrame* frame = FrameOf(doc);
    EXPECT_EQ(doc->m_frameRect.left, -100) << "a maximised frame";

    ::SendMessageA(::GetParent(frame->m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(frame->m_hWnd), 0);
    // The frame had to be restored first: a maximised one records -100 as its left edge instead of
    // its position.
    frame->MoveWindow(CRect(6, 7, 406, 307));
    EXPECT_EQ(doc->m_frameRect.left, 6);
    EXPECT_EQ(doc->m_frameRect.top, 7);
    EXPECT_EQ(doc->m_frameRect.right, 406);
    EXPECT_EQ(doc->m_frameRect.bottom, 307);

    // A move alone records the rectangle, without the maximised mark.
    frame->SetWindowPos(nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(doc->m_frameRect.left, 20);
    // The size is kept, so the right edge is the new left edge plus the old width: 20 + 400 = 420.
    EXPECT_EQ(doc->m_frameRect.right, 420);

    // The first size message after creation changes nothing.
    frame->m_creating = 1;
    // The message uses up m_creating and records nothing. Neither message moves the window, so the
    // rectangle from the move above must still be there afterwards.
    frame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(10, 10));
    frame->SendMessage(WM_MOVE, 0, 0);
    EXPECT_EQ(frame->m_creating, 0);
    EXPECT_EQ(doc->m_frameRect.left, 20);
    // With m_creating back at 0 the same kind of message counts again and sets the maximised mark.
    frame->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(10, 10));
    EXPECT_EQ(doc->m_frameRect.left, -100);
}

TEST_F(ChildFrameTest, FrameWithoutListOrDocumentRecordsNothing)
{
    COrbKeysDoc* doc = NewDocument();
    CChildFrame* frame = FrameOf(doc);
    // A value that is neither the maximised mark nor a likely position, so that a write by either
    // message would show.
    doc->m_frameRect.left = 77;
    frame->m_previewPane = 0;   // the layout without the list
    frame->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(10, 10));
    frame->SendMessage(WM_MOVE, 0, 0);
    EXPECT_EQ(doc->m_frameRect.left, 77);
    // Put back because the window does have a list, and TearDown still has to close it in its real
    // layout.
    frame->m_previewPane = 1;
}

TEST_F(ChildFrameTest, RectangleOfAMovedFrameSurvivesSaveAndReopen)
{
    CString path = TempFile("moved.ujd");
    COrbKeysDoc* doc = NewDocument();
    CChildFrame* frame = FrameOf(doc);
    ::SendMessageA(::GetParent(frame->m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(frame->m_hWnd), 0);
    frame->MoveWindow(CRect(6, 8, 306, 208));
    ASSERT_TRUE(doc->OnSaveDocument(path));
    std::string bytes = ReadFileBytes(path);
    // Guards the reads below: the file starts with the rectangle as four ints, left, top, right
    // and bottom, 16 bytes together.
    ASSERT_GE(bytes.size(), 16u);
    const int* rect = reinterpret_cast<const int*>(bytes.data());
    EXPECT_EQ(rect[0], 6);
    EXPECT_EQ(rect[1], 8);
    EXPECT_EQ(rect[2], 306);
    EXPECT_EQ(rect[3], 208);
    doc->OnCloseDocument();

    COrbKeysDoc* reopened = OpenDocument(path);
    ASSERT_NE(reopened, nullptr);
    WINDOWPLACEMENT placement = {};
    FrameOf(reopened)->GetWindowPlacement(&placement);
    // The normal position is the rectangle the frame returns to when restored, so it can be
    // checked although the window is maximised.
    EXPECT_EQ(placement.rcNormalPosition.left, 6);
    EXPECT_EQ(placement.rcNormalPosition.top, 8);
    EXPECT_EQ(placement.rcNormalPosition.right, 306);
    EXPECT_TRUE(FrameOf(reopened)->IsZoomed()) << "the activation maximises it";
}

TEST_F(ChildFrameTest, ListStyleCommands)
{
    CChildFrame* frame = FrameOf(NewDocument());
    HWND list = frame->GetItemListView()->m_hWnd;
    // Lining up makes sense only where icons have free positions, so the command is enabled in the
    // two icon styles and disabled in list and details.
    struct Case {
        UINT command;
        DWORD style;
        bool lineUpEnabled;
    } cases[] = {
        {ID_VIEW_SMALLICON, LVS_SMALLICON, true},
        {ID_VIEW_LARGEICON, LVS_ICON, true},
        {ID_VIEW_LIST, LVS_LIST, false},
        {ID_VIEW_DETAILS, LVS_REPORT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A null second argument carries the command out; with a CCmdUI the same call only asks
        // for its state.
        frame->OnCmdMsg(c.command, nullptr);
        EXPECT_EQ(GetWindowLongPtrA(list, GWL_STYLE) & LVS_TYPEMASK, static_cast<LONG_PTR>(c.style));
        // Relies on the command ids from small icons to "by name" following one another, with
        // "line up" among them.
        for (UINT id = ID_VIEW_SMALLICON; id <= ID_VIEW_BYNAME; ++id) {
            CCmdUI ui(id);
            ASSERT_TRUE(frame->OnCmdMsg(id, &ui));
            if (id == ID_VIEW_LINEUP) {
                EXPECT_EQ(ui.m_enabled, c.lineUpEnabled ? 1 : 0);
                continue;
            }
            EXPECT_EQ(ui.m_enabled, 1);
            // The styles behave like radio buttons: one is checked, and "by name" is never the
            // checked one.
            EXPECT_EQ(ui.m_checked, id == c.command ? 1 : 0) << id;
        }
    }
    frame->OnCmdMsg(ID_VIEW_BYNAME, nullptr);
    // The last row of the table left the list in details, so that style has to be still there.
    EXPECT_EQ(GetWindowLongPtrA(list, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT) << "by name changes nothing";

    frame->m_previewPane = 0;   // no item list
    for (UINT id = ID_VIEW_SMALLICON; id <= ID_VIEW_BYNAME; ++id) {
        CCmdUI ui(id);
        frame->OnCmdMsg(id, &ui);
        EXPECT_EQ(ui.m_enabled, 0) << id;
    }
    frame->m_previewPane = 1;
}

TEST_F(ChildFrameTest, PreviewPaneCommandIsCheckedAndNeverEnabled)
{
    CChildFrame* frame = FrameOf(NewDocument());
    CCmdUI ui(ID_TOGGLE_PREVIEW_PANE);
    ASSERT_TRUE(frame->OnCmdMsg(ID_TOGGLE_PREVIEW_PANE, &ui));
    EXPECT_EQ(ui.m_checked, 1);
    EXPECT_EQ(ui.m_enabled, 0);
}

TEST_F(ChildFrameTest, CloseIsRefusedWhileLocked)
{
    COrbKeysDoc* doc = NewDocument();
    // The handle is kept, since the frame object must not be used once the window is closed, while
    // IsWindow can still be asked.
    HWND frame = FrameOf(doc)->m_hWnd;
    doc->SetModifiedFlag(FALSE);
    theApp.m_locked = TRUE;
    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame));
    // The refusal is silent: no message box and no question about saving.
    EXPECT_TRUE(g_recordedPrompts.empty());
    theApp.m_locked = FALSE;
    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame));
}

TEST_F(ChildFrameTest, SaveEntryFollowsModifiedAndNeedsSave)
{
    COrbKeysDoc* doc = NewDocument();
    CChildFrame* frame = FrameOf(doc);
    // The entry is enabled when either flag is set; the four rows are the full truth table.
    struct Case {
        BOOL modified;
        int needsSave;
        bool enabled;
    } cases[] = {{FALSE, 0, false}, {TRUE, 0, true}, {FALSE, 1, true}, {TRUE, 1, true}};
    for (const Case& c : cases) {
        doc->SetModifiedFlag(c.modified);
        frame->m_needsSave = c.needsSave;
        // Switched on before each row, so that the check below proves the focus message switches
        // it off.
        m_frame->m_bAutoMenuEnable = TRUE;
        frame->SendMessage(WM_SETFOCUS);
        EXPECT_EQ(SaveEntryEnabled(m_frame), c.enabled) << c.modified << c.needsSave;
        EXPECT_FALSE(m_frame->m_bAutoMenuEnable);
    }
    ASSERT_TRUE(doc->OnSaveDocument(TempFile("saved.ujd")));
    // The last row left m_needsSave at 1, so the save itself has to clear it.
    EXPECT_EQ(frame->m_needsSave, 0) << "a save clears it";
}

// A document changed while its window kept the focus (an item deleted from the list) gets its
// Save entry back at the next idle moment, so Ctrl+S is not swallowed by a greyed entry.
TEST_F(ChildFrameTest, SaveEntryFollowsAChangeAtIdle)
{
    COrbKeysDoc* doc = NewDocument();
    CChildFrame* frame = FrameOf(doc);
    doc->SetModifiedFlag(FALSE);
    frame->m_needsSave = 0;
    frame->SendMessage(WM_SETFOCUS);
    ASSERT_FALSE(SaveEntryEnabled(m_frame));
    doc->SetModifiedFlag(TRUE);
    // No focus message is sent after the change, so the idle pass alone can enable the entry.
    theApp.OnIdle(0);
    EXPECT_TRUE(SaveEntryEnabled(m_frame));
}

TEST_F(ChildFrameTest, TabKeyUpInTheTreeMakesTheListActive)
{
    CChildFrame* frame = FrameOf(NewDocument());
    CLeftView* tree = frame->GetFolderTreeView();
    tree->SetFocus();
    ASSERT_EQ(frame->GetActiveView(), tree);
    tree->SendMessage(WM_KEYUP, VK_TAB, 0);
    EXPECT_EQ(frame->GetActiveView(), frame->GetItemListView());
    EXPECT_EQ(GetFocus(), frame->GetItemListView()->m_hWnd);

    // F6 walks the panes: list, pane, tree again.
    frame->OnCmdMsg(ID_NEXT_PANE, nullptr);
    // The focus may sit in the pane or in a control inside it, such as its editor; either counts
    // as the pane.
    EXPECT_TRUE(IsChild(frame->GetProEPPane()->m_hWnd, GetFocus()) || GetFocus() == frame->GetProEPPane()->m_hWnd);
    frame->OnCmdMsg(ID_NEXT_PANE, nullptr);
    EXPECT_EQ(frame->GetActiveView(), tree);
    frame->OnCmdMsg(ID_PREV_PANE, nullptr);
    // Going back from the tree, the first pane, wraps round to the last one.
    EXPECT_TRUE(IsChild(frame->GetProEPPane()->m_hWnd, GetFocus()));
}

} // namespace
