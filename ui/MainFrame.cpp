/*
 * Builds and takes down the program's main window. The constructor switches hook delivery off and
 * makes the logs, menus and recorder objects; these outlive the window and go in the destructor.
 * OnCreate makes the bars, restores the position, prepares the tray icon, joins the clipboard
 * viewer chain and fills g_mainFrame for the engine. Then it installs the hook library, and only
 * after that start the scheduler timer, event delivery and the pause hotkey. InstallHook sets
 * m_hookInstalled, by which OnDestroy picks the short or the full clean-up.
 */
#include "ui/MainFrame.h"

#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookEventRouting.h"
#include "engine/HookLibrary.h"
#include "engine/MouseGesture.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "fw/CProfile.h"
#include "fw/CWinApp.h"
#include "kit/CWorkspace.h"
#include "model/MacroLog.h"
#include "model/Settings.h"
#include "res/resource.h"
#include "ui/CommandPrompts.h"
#include "ui/OrbKeysView.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

namespace {

// The pictures of the full toolbar's bitmap, one per command in the order of the buttons.
enum MainToolbarPicture : int {
    // Each name's value is its position, from PictureNew = 0 to PictureTestShortcut = 16. A name
    // put in the middle shifts all after it, so the bitmap must change with it.
    PictureNew, PictureOpen, PictureSave, PictureCopy, PicturePaste, PictureDelete, PictureProperties,
    PictureCreateFolder, PictureCreateSubfolder, PictureMacroWizard, PictureAddMacro, PictureFromTemplate,
    PictureRun, PictureRecord, PictureSearch, PictureHelp, PictureTestShortcut,
};

// The main toolbar: a picture on every button, each button's tooltip its command's
// (UnlockedToolbarButtons).
const std::vector<CToolBar::Button> kMainToolbar = {
    {ID_FILE_NEW, PictureNew, nullptr},
    {ID_FILE_OPEN, PictureOpen, nullptr},
    {ID_FILE_SAVE, PictureSave, nullptr},
    {0, 0, nullptr},
    {ID_EDIT_COPY, PictureCopy, nullptr},
    {ID_EDIT_PASTE, PicturePaste, nullptr},
    {ID_EDIT_CLEAR, PictureDelete, nullptr},
    {0, 0, nullptr},
    {ID_EDIT_PROPERTIES, PictureProperties, nullptr},
    {0, 0, nullptr},
    {ID_INSERT_FOLDER, PictureCreateFolder, nullptr},
    {ID_INSERT_SUBFOLDER, PictureCreateSubfolder, nullptr},
    {0, 0, nullptr},
    {ID_TOOLS_MACRO_WIZARD, PictureMacroWizard, nullptr},
    {ID_INSERT_MACRO, PictureAddMacro, nullptr},
    {0, 0, nullptr},
    {ID_INSERT_FROM_TEMPLATE, PictureFromTemplate, nullptr},
    {0, 0, nullptr},
    {ID_RUN_MACRO, PictureRun, nullptr},
    {0, 0, nullptr},
    {ID_TOOLS_RECORD_MACRO, PictureRecord, nullptr},
    {0, 0, nullptr},
    {ID_EDIT_SEARCH, PictureSearch, nullptr},
    {0, 0, nullptr},
    {ID_HELP_CONTENTS, PictureHelp, nullptr},
    {ID_TEST_SHORTCUT, PictureTestShortcut, nullptr},
};

} // namespace

// The buttons with their tooltips from the string table; the texts live as long as the program.
const std::vector<CToolBar::Button>& CMainFrame::UnlockedToolbarButtons()
{
    // Owns the characters the buttons' text pointers refer to. It is declared before `buttons` so
    // that it exists when the initialiser below fills it and is destroyed after it.
    static std::vector<CString> texts;
    static std::vector<CToolBar::Button> buttons = [] {
        // The reserve keeps the strings from moving while button.text points into them. Counting
        // the separators too makes it more than large enough.
        texts.reserve(kMainToolbar.size());
        std::vector<CToolBar::Button> result = kMainToolbar;
        for (CToolBar::Button& button : result) {
            // Entries with id 0 are the separators; they have no command to look up and keep their
            // null text.
            if (button.id) {
                texts.push_back(CommandTooltip(button.id));
                button.text = texts.back();
            }
        }
        return result;
    }();
    return buttons;
}

namespace {

// Pane 0 has no indicator id and takes the free text that showStatusText writes. The count of 4
// given to SetIndicators in CreateBars must match this list.
const UINT kStatusIndicators[] = {0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

constexpr char kPauseHotkeyAtomName[] = "FileType2App";
constexpr UINT kPauseHotkeyKey = 0x50;   // P, with Ctrl+Alt+Shift

} // namespace

CMainFrame::CMainFrame()
{
    m_bAutoMenuEnable = FALSE;   // entries without a handler stay enabled
    EnableHook(0);               // nothing is delivered until the window is ready
    g_macroLog = new MacroLog("ORB Log.txt");
    g_eventLog = new MacroLog("ORB Event Log.txt");
    m_normalMenu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_ORBKEYSTYPE));
    m_lockedMenu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_LOCKED_MENU));
    CreateRecorderObjects();   // recorder: the options dialog and the Recording window's object
}

CMainFrame::~CMainFrame()
{
    DeleteRecorderObjects();   // recorder
    delete g_macroLog;
    g_macroLog = nullptr;
    delete g_eventLog;
    g_eventLog = nullptr;
    // A menu still attached to the window is destroyed with it by Windows, so only a detached one
    // is destroyed here. The normal menu must also still be ours: after AdoptDocumentMenu it
    // belongs to the document template.
    if (m_normalMenu && m_normalMenuOwned && m_normalMenu != GetMenu())
        DestroyMenu(m_normalMenu);
    if (m_lockedMenu && m_lockedMenu != GetMenu())
        DestroyMenu(m_lockedMenu);
}

// FALSE at the first bar that fails; OnCreate turns that into -1, which cancels the creation of
// the window.
BOOL CMainFrame::CreateBars()
{
    if (!m_wndMenuBar.Create(this, ID_MENUBAR))
        return FALSE;
    if (!m_wndToolBar.CreateBar(this, WS_VISIBLE | TBSTYLE_FLAT, ID_VIEW_TOOLBAR)
        || !m_wndToolBar.LoadButtons(IDR_MAINWND, UnlockedToolbarButtons(), kFullToolbarPicture))
        return FALSE;
    AddControlBar(&m_wndToolBar);
    if (!m_wndStatusBar.CreateBar(this, WS_VISIBLE, ID_VIEW_STATUS_BAR)
        || !m_wndStatusBar.SetIndicators(kStatusIndicators, 4))
        return FALSE;
    AddControlBar(&m_wndStatusBar);
    if (!m_wndInsertSyntax.CreateBar("Insert Syntax", this, CRect(0, 0, 200, 200), CInsertSyntaxBar::kBarId,
                                     WS_VISIBLE))
        return FALSE;
    // The document tabs come last: they sit right above the documents.
    return m_wndTabs.CreateBar(this, ID_MDI_TABS);
}

int CMainFrame::OnCreate(LPCREATESTRUCTA cs)
{
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!CreateBars())
        return -1;

    std::vector<BYTE> saved;
    // A value of any other size than a RECT is not read as one, and an empty rectangle is ignored:
    // left 100 with right 100 has no width, so the window keeps its default place.
    if (AppProfile().GetProfileBinary("Global", "MainWindowRect", saved) && saved.size() == sizeof(RECT)) {
        CRect rect(*reinterpret_cast<const RECT*>(saved.data()));
        if (!rect.IsRectEmpty())
            MoveWindow(rect, TRUE);
    }
    LoadBarState("Docking");
    CheckMenuItem(MenuBarPopup(m_normalMenu, 2), ID_VIEW_PREVIEW_PANE, MF_BYCOMMAND | MF_CHECKED);

    m_trayIconData.cbSize = sizeof(NOTIFYICONDATAA);
    // The window and uID together identify the icon to the shell, so later changes and the removal
    // must use the same pair.
    m_trayIconData.hWnd = m_hWnd;
    m_trayIconData.uID = 1;
    m_trayIconData.uCallbackMessage = WM_TRAY_NOTIFY;
    m_trayIconData.hIcon = LoadIconA(ResourceInstance(), MAKEINTRESOURCEA(IDR_MAINWND));
    m_trayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    lstrcpynA(m_trayIconData.szTip, "ORB Keys", sizeof(m_trayIconData.szTip));
    m_trayMenuId = IDR_TRAY_MENU;
    m_trayIconAdded = 0;
    m_trayMenu = CreatePopupMenu();
    if (GetShowSystemTray())
        AddTrayIcon();
    else
        RemoveTrayIcon();

    m_nextClipboardViewer = SetClipboardViewer(m_hWnd);
    BuildTagMaps();
    LoadGestureDeadZone();
    ResetMouseGesture();
    // Until this is set, SetMainFrameAppState only stores the state, as there is no window to show
    // it or to post to.
    g_mainFrame.window = m_hWnd;
    g_mainFrame.setAppState = &CMainFrame::SetMainFrameAppState;
    g_mainFrame.documentsChanged = RefreshMouseActivationHook;
    g_mainFrame.saveColumnLayout = SaveColumnLayout;
    g_mainFrame.showStatusText = [](const char* text) {
        // The frame is looked up on each call instead of captured, and text is dropped while there
        // is no main window or no status bar.
        if (auto* frame = dynamic_cast<CMainFrame*>(CWinApp::GetMainWnd()); frame && frame->m_wndStatusBar.m_hWnd)
            frame->m_wndStatusBar.SetPaneText(0, text);
    };

    if (!InstallHook())
        return -1;
    SetTimer(kSchedulerTimerId, kSchedulerIntervalMs);
    EmptyClipboardText();
    // Undoes the EnableHook(0) of the constructor, now that the message ids, the state and the
    // bars are in place.
    EnableHook(1);
    // The atom serves as the hotkey's id: OnHotKey compares against it and OnDestroy needs it to
    // unregister.
    m_pauseHotkeyAtom = GlobalAddAtomA(kPauseHotkeyAtomName);
    RegisterHotKey(m_hWnd, m_pauseHotkeyAtom, MOD_ALT | MOD_CONTROL | MOD_SHIFT, kPauseHotkeyKey);
    RecalcLayout();
    ApplySavedLook();
    CreateRecordingWindow();   // recorder: shown while recording
    return 0;
}

BOOL CMainFrame::InstallHook()
{
    if (!InstallHookLibrary(m_hWnd)) {
        g_prompts.messageBox(nullptr, LoadResourceString(IDS_CANNOT_INIT_DLL), kProgramCaption,
                             MB_OK | MB_TASKMODAL | MB_ICONERROR);
        return FALSE;
    }
    // The ids are known only at run time, so they are kept in members for recognising the hook
    // library's messages.
    HookMessages messages = RegisterHookMessages();
    m_keybEventMsg = messages.keybEvent;
    m_mouseEventMsg = messages.mouseEvent;
    m_shellEventMsg = messages.shellEvent;
    // Set directly, not through SetAppState, which would already switch the hook on and change the
    // title.
    g_appState = StateActive;
    m_hookInstalled = true;
    StartKeyWaitPublishing();
    return TRUE;
}

void CMainFrame::EmptyClipboardText()
{
    // A 4 KB zeroed text: the clipboard holds an empty text after every start. Without memory
    // only this step is skipped.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, 4096);
    if (!block)
        return;
    if (!OpenClipboard(m_hWnd)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    // On success the system owns the block and it must not be freed; only a refused block is still
    // ours.
    if (!SetClipboardData(CF_TEXT, block))
        GlobalFree(block);
    CloseClipboard();
}

void CMainFrame::OnDestroy()
{
    if (!m_hookInstalled) {
        // The creation failed early: nothing was set up that needs undoing or saving.
        ChangeClipboardChain(m_hWnd, m_nextClipboardViewer);
        RemoveTrayIcon();
        CMDIFrameWnd::OnDestroy();
        return;
    }
    if (GetSaveSettingsOnExit()) {
        CRect rect;
        GetWindowRect(&rect);
        // Stored as the raw RECT in screen coordinates, the form OnCreate reads back.
        AppProfile().WriteProfileBinary("Global", "MainWindowRect", &rect, sizeof(RECT));
    }
    SaveBarState("Docking");
    // Needs the handle of the next viewer, so it comes before the member is cleared; otherwise the
    // chain would be cut behind this window.
    ChangeClipboardChain(m_hWnd, m_nextClipboardViewer);
    m_nextClipboardViewer = nullptr;
    KillTimer(kSchedulerTimerId);
    CMDIFrameWnd::OnDestroy();
    if (m_trayMenu) {
        DestroyMenu(m_trayMenu);
        m_trayMenu = nullptr;
    }
    RemoveTrayIcon();
    UnregisterHotKey(m_hWnd, m_pauseHotkeyAtom);
    // Zero means the atom was never added. The hotkey goes first because the atom is its id.
    if (m_pauseHotkeyAtom)
        GlobalDeleteAtom(static_cast<ATOM>(m_pauseHotkeyAtom));
    // From here on the engine's state changes are only stored, and nothing is posted to a
    // destroyed window.
    if (g_mainFrame.window == m_hWnd) {
        g_mainFrame.window = nullptr;
        g_mainFrame.showStatusText = nullptr;
    }
    m_hookInstalled = false;
    StopKeyWaitPublishing();
    if (!UninstallHookLibrary())
        g_prompts.messageBox(nullptr, "Error in HOOK uninstallation", kProgramCaption, MB_OK | MB_TASKMODAL | MB_ICONERROR);
}

void CMainFrame::ApplySavedLook()
{
    // The stored AppLook number, 1 when none is saved, is not the look itself; LookFromAppLook
    // converts it to the value ApplyLook takes.
    ApplyLook(LookFromAppLook(GetWorkspaceInt("AppLook", 1)));
}
