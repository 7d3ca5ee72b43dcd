/*
 * Routes the main frame's commands and private messages to their handlers, and keeps the list of
 * document windows in the menu. A menu, accelerator or toolbar command meets the lock check in
 * OnCommand before anything else; OnCmdMsg then looks in the command table ahead of the base
 * class. The window list rests on m_normalMenu: BuildWindowList first adopts a template's menu and
 * writes numbered titles into it, and OnWindowListCommand reads the chosen title back from the
 * same menu. The view commands keep no flags and take the state from the bars themselves.
 */
#include "ui/MainFrame.h"

#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "model/Item.h"
#include "res/resource.h"
#include "ui/DocumentRuns.h"
#include "ui/Messages.h"
#include "ui/OrbKeysApp.h"

namespace {

// BuildWindowList and OnWindowListCommand both find the Window menu by this position, so adding or
// removing a popup before it in the menu bar means changing the number.
constexpr int kWindowMenuPosition = 5;

// A row names one id, or a range when last is given. An onRange handler receives the id, which
// OnWindowListCommand needs to tell its entries apart; that range starts at kWindowListBase + 1
// because the entries are numbered from 1.
const CommandEntry<CMainFrame> kCommands[] = {
    {.first = ID_HIDE, .onCommand = &CMainFrame::OnHideShow, .onUpdate = &CMainFrame::OnUpdateHideShow},
    {.first = ID_LOOK_CLASSIC, .onCommand = &CMainFrame::OnLookClassic, .onUpdate = &CMainFrame::OnUpdateLookClassic},
    {.first = ID_LOOK_OFFICEXP, .onCommand = &CMainFrame::OnLookOfficeXP, .onUpdate = &CMainFrame::OnUpdateLookOfficeXP},
    {.first = ID_LOOK_OFFICE2003,
     .onCommand = &CMainFrame::OnLookOffice2003,
     .onUpdate = &CMainFrame::OnUpdateLookOffice2003},
    {.first = ID_VIEW_TOOLBAR, .onCommand = &CMainFrame::OnViewToolbar, .onUpdate = &CMainFrame::OnUpdateViewToolbar},
    {.first = ID_VIEW_STATUS_BAR,
     .onCommand = &CMainFrame::OnViewStatusBar,
     .onUpdate = &CMainFrame::OnUpdateViewStatusBar},
    {.first = ID_VIEW_INSERT_SYNTAX,
     .onCommand = &CMainFrame::OnViewInsertSyntaxBar,
     .onUpdate = &CMainFrame::OnUpdateViewInsertSyntaxBar},
    {.first = kWindowListBase + 1, .last = kWindowListLast, .onRange = &CMainFrame::OnWindowListCommand},
    // The frame's own commands (ui/MainFrameOwnCommands.cpp)
    {.first = ID_TOOLS_OPTIONS, .onCommand = &CMainFrame::OnOptions},
    // Activation (ui/MainFrameAppState.cpp): the File menu's and the tray menu's switch
    {.first = ID_FILE_DEACTIVATE, .onCommand = &CMainFrame::OnDeactivate, .onUpdate = &CMainFrame::OnUpdateActivate},
    {.first = ID_TRAY_DEACTIVATE, .onCommand = &CMainFrame::OnDeactivate, .onUpdate = &CMainFrame::OnUpdateActivate},
    {.first = ID_TEST_SHORTCUT, .onCommand = &CMainFrame::OnTestShortcut},
    {.first = ID_TOOLS_SCHEDULED_TASKS, .onCommand = &CMainFrame::OnScheduledTasks},
    {.first = ID_TOOLS_TASK_PROPERTIES, .onCommand = &CMainFrame::OnTaskProperties},
    {.first = ID_TOOLS_MOUSE_ACTIVATIONS, .onCommand = &CMainFrame::OnMouseActivations},
    {.first = ID_VIEW_MACRO_LOG, .onCommand = &CMainFrame::OnViewMacroLog},
    {.first = ID_VIEW_TASK_LOG, .onCommand = &CMainFrame::OnViewTaskLog},
    {.first = ID_CONTROL_KEYBOARD, .onCommand = &CMainFrame::OnKeyboardProperties},
    {.first = ID_CONTROL_MOUSE, .onCommand = &CMainFrame::OnMouseProperties},
    {.first = ID_CONTROL_DATETIME, .onCommand = &CMainFrame::OnDateTimeProperties},
    {.first = ID_CONTEXT_HELP, .last = ID_HELP_CONTENTS, .onCommand = &CMainFrame::OnHelp},
    {.first = ID_HELP_ONLINE_SUPPORT, .onCommand = &CMainFrame::OnOnlineSupport},
    {.first = ID_HELP_HOME_PAGE, .onCommand = &CMainFrame::OnHomePage},
    {.first = ID_VIEW_PREVIEW_PANE, .onCommand = &CMainFrame::OnPreviewEditPane},
    {.first = IDW_INSERT_SYNTAX_BAR, .onUpdate = &CMainFrame::OnUpdateInsertSyntaxBarCommands},
    // File > Data
    {.first = ID_DATA_EXPORT_OPTIONS, .onCommand = &CMainFrame::OnExportOptions},
    {.first = ID_DATA_IMPORT_OPTIONS, .onCommand = &CMainFrame::OnImportOptions},
    {.first = ID_DATA_EXPORT_TEXT, .onCommand = &CMainFrame::OnExportText},
    // Recorder (ui/MainFrameRecording.cpp)
    {.first = ID_TOOLS_RECORD_MACRO,
     .onCommand = &CMainFrame::StartRecording,
     .onUpdate = &CMainFrame::OnUpdateStartRecording},
    // Lock mode and clipboard data files (ui/MainFrameLock.cpp, ui/MainFrameClipboardData.cpp)
    {.first = ID_FILE_LOCK_MODE, .onCommand = &CMainFrame::OnLockMode},
    {.first = ID_SAVE_CLIPBOARD,
     .onCommand = &CMainFrame::OnSaveClipboardData,
     .onUpdate = &CMainFrame::OnUpdateSaveClipboardData},
    {.first = ID_LOAD_CLIPBOARD, .onCommand = &CMainFrame::OnLoadClipboardData},
};

} // namespace

BOOL CMainFrame::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // The table is asked first, so a row added to it takes precedence over the base class's
    // handling of the same id. The base class sees only what the table did not handle.
    return DispatchCommand(this, kCommands, id, ui) || CMDIFrameWnd::OnCmdMsg(id, ui);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id. Menus and accelerators send lParam 0 and controls send their window
    // handle, so the toolbar has to be recognised by its handle; commands from other controls do
    // not meet the lock check.
    UINT id = LOWORD(wParam);
    // Menus, accelerators and the toolbar: while locked only the locked layout's commands run.
    bool fromCommandSource = lParam == 0 || reinterpret_cast<HWND>(lParam) == m_wndToolBar.m_hWnd;
    // TRUE reports the refused command as handled, which keeps it from the tray items and the base
    // class below.
    if (fromCommandSource && RefuseWhileLocked(id))
        return TRUE;
    // A tray item's id is its index in m_trayItemList plus the base, so kFirstTrayItemCommand + 2
    // is the third entry. The bound is the list's present size, and an entry without a document or
    // item runs nothing. The command still goes on to the base class afterwards.
    if (id >= kFirstTrayItemCommand && id < kFirstTrayItemCommand + m_trayItemList.size()) {
        const TrayItemEntry& entry = m_trayItemList[id - kFirstTrayItemCommand];
        if (entry.doc && entry.item)
            RunItemByShortcutIn(entry.doc, entry.item->GetTextShortcut());
    }
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // TRUE means the message is finished and *result holds its answer; FALSE leaves it to the
    // framework. A new branch must therefore set *result or return FALSE itself.
    if (message == WM_TRAY_NOTIFY)
        *result = OnTrayNotify(wParam, lParam);
    else if (message == WM_SECOND_INSTANCE)
        *result = OnSecondInstance(wParam, lParam);
    else if (message == WM_RUN_HELD_HAND_OVERS)
        *result = OnRunHeldHandOvers(wParam, lParam);
    else if (message == WM_MENUSELECT) {
        // The low word is the item, the high word its flags, and lParam the menu that holds it.
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return FALSE;   // the framework sees it too
    } else if (message == WM_HOTKEY)
        *result = OnHotKey(wParam, lParam);
    else if (message == ToolbarContextMenuMessage())
        *result = OnToolbarContextMenu(wParam, lParam);
    else if (message == ToolbarResetMessage())
        *result = OnToolbarReset(wParam, lParam);
    else if (message == WM_REFRESH_DOCUMENT_TABS) {
        // The tabs are refreshed before the layout, so that the layout is worked out with the new
        // tabs. OnChildFramesChanged posts this message.
        m_wndTabs.Refresh();
        RecalcLayout();
        *result = 0;
    } else {
        return FALSE;
    }
    return TRUE;
}

LRESULT CMainFrame::OnToolbarContextMenu(WPARAM, LPARAM lParam)
{
    // The popup is the first submenu of the loaded menu. The loaded menu belongs to no window, so
    // it has to be destroyed here, which also destroys the popup.
    HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_TOOLBAR_MENU));
    if (!menu)
        return 0;
    CPoint point(lParam);
    // The call returns once the menu has closed. Without TPM_RETURNCMD the choice reaches the
    // frame as an ordinary WM_COMMAND with lParam 0, so the lock check applies to it too.
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
    DestroyMenu(menu);
    return 0;
}

LRESULT CMainFrame::OnToolbarReset(WPARAM wParam, LPARAM)
{
    // wParam tells which toolbar was reset; for one other than the main toolbar nothing is done.
    if (wParam == IDR_MAINWND)
        m_wndToolBar.SetSizes(CSize(28, 26), kFullToolbarPicture);
    return 0;
}

HMENU CMainFrame::GetWindowMenuPopup(HMENU)
{
    return nullptr;   // the program keeps its own list of document windows (BuildWindowList)
}

void CMainFrame::OnChildFramesChanged()
{
    // An activated document window put its own menu up: the locked program keeps the locked one.
    if (theApp.IsLocked() && GetMenu() != m_lockedMenu)
        SetFrameMenu(m_lockedMenu);
    // Posted rather than called directly, so the tabs are refreshed from the message loop and not
    // in the middle of the window change that led here.
    PostMessage(WM_REFRESH_DOCUMENT_TABS);
}

void CMainFrame::AdoptDocumentMenu()
{
    // Every document window shows the template's copy of menu 131: that copy is the document
    // menu, so the window list and the lock switch work on the menu a person sees.
    for (POSITION pos = theApp.GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = theApp.GetNextDocTemplate(pos);
        // A template with no menu loaded has nothing to adopt, and one whose menu is already in
        // use needs no exchange.
        if (!docTemplate->m_hMenuShared || docTemplate->m_hMenuShared == m_normalMenu)
            continue;
        // Only a menu the frame owns may be destroyed, and not while it is on the frame, which
        // would be left with a dead handle.
        if (m_normalMenu && m_normalMenuOwned && m_normalMenu != GetMenu())
            DestroyMenu(m_normalMenu);
        m_normalMenu = docTemplate->m_hMenuShared;
        m_normalMenuOwned = false;   // the template destroys it
        return;
    }
}

void CMainFrame::BuildWindowList()
{
    // This may replace m_normalMenu, so it has to come before the popup is looked up.
    AdoptDocumentMenu();
    HMENU windowMenu = MenuBarPopup(m_normalMenu, kWindowMenuPosition);
    if (!windowMenu)
        return;
    AppendMenuA(windowMenu, MF_SEPARATOR, 0, nullptr);
    UINT number = 1;
    for (CMDIChildWnd* child : GetChildFrames()) {
        // The id of the last entry is kWindowListLast, the end of the range in the command table;
        // document windows beyond that get no entry.
        if (kWindowListBase + number > kWindowListLast)
            break;
        CString text;
        // The third window gets "&3 " and its title, with the id kWindowListBase + 3; the
        // ampersand makes the digit its access key. The cast is needed because Format takes
        // variable arguments and does not convert them.
        text.Format("&%u %s", number, static_cast<LPCSTR>(child->GetWindowText()));
        AppendMenuA(windowMenu, MF_STRING, kWindowListBase + number, text);
        ++number;
    }
    DrawMenuBar();
}

void CMainFrame::OnWindowListCommand(UINT id)
{
    HMENU windowMenu = MenuBarPopup(m_normalMenu, kWindowMenuPosition);
    char text[300] = {};
    // The menu text is the only link from the id to the window, so an id with no entry in the menu
    // does nothing.
    if (!windowMenu || !GetMenuStringA(windowMenu, id, text, sizeof(text), MF_BYCOMMAND))
        return;
    // The entry reads "&<n> <title>": the window is found by its title.
    CString entry(text);
    // Only the first space separates number and title: in "&2 My keys" it is at index 2, and
    // Mid(3) gives "My keys" with its own space kept. A change to the format in BuildWindowList
    // must be matched here.
    CString title = entry.Mid(entry.Find(' ') + 1);
    for (CMDIChildWnd* child : GetChildFrames()) {
        if (child->GetWindowText() == title) {
            MDIActivate(child);
            return;
        }
    }
}

void CMainFrame::OnViewToolbar()
{
    // The new state is the opposite of what the bar reports now, so the command stays right when
    // something else has shown or hidden the bar.
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.HasVisibleStyle());
}

void CMainFrame::OnUpdateViewToolbar(CCmdUI* ui)
{
    ui->SetCheck(m_wndToolBar.HasVisibleStyle() ? 1 : 0);
}

void CMainFrame::OnViewStatusBar()
{
    ShowControlBar(&m_wndStatusBar, !m_wndStatusBar.HasVisibleStyle());
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* ui)
{
    ui->SetCheck(m_wndStatusBar.HasVisibleStyle() ? 1 : 0);
}

void CMainFrame::OnViewInsertSyntaxBar()
{
    ShowControlBar(&m_wndInsertSyntax, !m_wndInsertSyntax.HasVisibleStyle());
}

void CMainFrame::OnUpdateViewInsertSyntaxBar(CCmdUI* ui)
{
    // The mark is read from the same state that OnViewInsertSyntaxBar turns round, so the two
    // cannot disagree.
    ui->SetCheck(m_wndInsertSyntax.HasVisibleStyle() ? 1 : 0);
}
