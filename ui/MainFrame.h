#pragma once
// CMainFrame: the program's one main window. The multiple-document frame with the menu bar, the
// main toolbar, the status bar, the document tabs and the "Insert Syntax" docking bar; it owns the
// tray icon, the recording windows and the two logs, installs the hook library for itself, keeps
// its position in the registry and switches the visual style.
//
// The hook library sends every event to this window, so the engine's event handlers are members
// too. Every member is defined in ui/MainFrame*.cpp; the decisions they carry out are plain
// functions of the engine (engine/HookEventRouting.h, engine/AppStateSwitch.h, ...).

#include "engine/ShortcutMatcher.h"
#include "fw/CMDIFrameWnd.h"
#include "kit/CDockingBar.h"
#include "kit/CMDITabBar.h"
#include "kit/CMenuBar.h"
#include "kit/CStatusBar.h"
#include "kit/CVisualStyle.h"
#include "res/resource.h"
#include "ui/InsertSyntaxBar.h"
#include "ui/Messages.h"
#include "ui/MyToolBar.h"

#include <windows.h>

#include <shellapi.h>

#include <vector>

class CItem;
class CDocument;
class CRecordingDlg;
class CRecordMacroDlg;

// The scheduler tick (its timer and the private messages: ui/Messages.h).
constexpr UINT kSchedulerIntervalMs = 1000;

// Command ids from here up address the entries of the tray item list. They stay below 65536,
// the most a WM_COMMAND id can carry.
constexpr UINT kFirstTrayItemCommand = ID_TRAY_ITEM_FIRST;
constexpr UINT kMaxTrayItemCommands = 1000;

// The Window menu's own list of document windows: entry n (from 1) has command kWindowListBase + n.
constexpr UINT kWindowListBase = ID_WINDOW_LIST_BASE;
constexpr UINT kWindowListLast = ID_WINDOW_LIST_LAST;

// One entry of the tray's item list: run `item` of `doc`.
struct TrayItemEntry {
    CDocument* doc = nullptr;
    CItem* item = nullptr;
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    // ---- Frame: creation, position, styles, close (ui/MainFrame*.cpp) ----
    BOOL InstallHook();
    BOOL SaveWindowPosition();
    // The saved rectangle of section Window Position, corrected to the screen; `adjusted` is set
    // when a value had to be corrected (the caller clears it first).
    static void LoadWindowPosition(CRect& rect, BOOL& adjusted);
    void OnHideShow();
    // The show half of Hide/Show: back from minimised or hidden, in front.
    void ShowAgain();
    void OnUpdateHideShow(CCmdUI* ui);
    void OnLookClassic();
    void OnLookOfficeXP();
    void OnLookOffice2003();
    void OnUpdateLookClassic(CCmdUI* ui);
    void OnUpdateLookOfficeXP(CCmdUI* ui);
    void OnUpdateLookOffice2003(CCmdUI* ui);
    int GetAppLook() const { return m_appLook; }
    // The Window menu's list of document windows (command ids 1802 and up), and its selection.
    void BuildWindowList();
    // Makes the document template's menu (the one document windows show) m_normalMenu.
    void AdoptDocumentMenu();
    void OnWindowListCommand(UINT id);
    void OnViewToolbar();
    void OnUpdateViewToolbar(CCmdUI* ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);
    void OnViewInsertSyntaxBar();
    void OnUpdateViewInsertSyntaxBar(CCmdUI* ui);

    // ---- The frame's own commands of the menus and toolbar (ui/MainFrameOwnCommands.cpp) ----
    void OnOptions();
    void OnTestShortcut();
    void OnScheduledTasks();
    void OnTaskProperties();
    void OnMouseActivations();
    void OnViewMacroLog();
    void OnViewTaskLog();
    void OnKeyboardProperties();
    void OnMouseProperties();
    void OnDateTimeProperties();
    void OnHelp();
    void OnOnlineSupport();
    void OnHomePage();
    void OnPreviewEditPane();
    void OnUpdateInsertSyntaxBarCommands(CCmdUI* ui);
    // Closes every network-shared document of the template, each after the save question when it
    // is modified (Cancel keeps that one open).
    void CloseNetworkSharedDocuments();
    // The status-bar half of a command's prompt while its menu entry is highlighted.
    void OnMenuSelect(UINT id, UINT flags, HMENU menu);

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HMENU GetWindowMenuPopup(HMENU menuBar) override;
    void OnChildFramesChanged() override;

    // ---- Clipboard viewer chain (the messages arrive through WindowProc) ----
    void OnDrawClipboard();
    void OnChangeCbChain(HWND removed, HWND next);

    // ---- Tray icon, lock mode and clipboard data files (ui/MainFrameTray.cpp,
    // ui/MainFrameLock.cpp, ui/MainFrameClipboardData.cpp) ----
    // Adds the icon unless it is added; the flag is set only when the shell accepts it.
    void AddTrayIcon();
    // Removes the icon when it was added; the flag is cleared only when the shell accepts it.
    void RemoveTrayIcon();
    LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
    // The tray menu at the screen point in state 1; in any other state the pause toggle.
    void ShowTrayMenu(int x, int y);
    // The lockout dialog, modal; Cancel hidden unless allowed. TRUE when it ended with OK.
    BOOL RunLockoutDialog(BOOL cancelAllowed);
    // The toolbar and the menu of the locked or the unlocked program.
    void SetLockLayout(BOOL locked);
    void OnLockMode();
    // Whether command `id` may run now: while locked only what the locked layout carries, help,
    // Hide/Show and the pane switches may.
    bool IsCommandAllowed(UINT id) const;
    // Message 548 when command `id` may not run now; true when it was refused.
    bool RefuseWhileLocked(UINT id);
    // The clipboard holds text, items or a folder.
    BOOL HasClipboardData();
    void OnUpdateSaveClipboardData(CCmdUI* ui);
    void OnSaveClipboardData();
    void OnLoadClipboardData();
    // The main toolbar's buttons of the unlocked and the locked layout, and the size of their
    // pictures (bitmaps IDR_MAINWND and IDR_ORBKEYSTYPE).
    static const std::vector<CToolBar::Button>& UnlockedToolbarButtons();
    static const std::vector<CToolBar::Button>& LockedToolbarButtons();
    static constexpr SIZE kFullToolbarPicture = {16, 15};
    static constexpr SIZE kLockedToolbarPicture = {23, 22};

    // ---- Second start hand-over (ui/MainFrameSecondInstance.cpp) ----
    LRESULT OnSecondInstance(WPARAM wParam, LPARAM lParam);
    void BringBackForSecondStart();
    // Opens the hand-over's document and runs its item (the command line as stored).
    void RunHandOver(const CString& commandLine);
    // Called when the state is back to idle: the held hand-overs run after the current message.
    void ScheduleHeldHandOvers();
    LRESULT OnRunHeldHandOvers(WPARAM wParam, LPARAM lParam);
    // Hand-overs that arrived while a playback, recording, QuickList or pause was on.
    std::vector<CString> m_heldHandOvers;

    // ---- Engine: hook event routing, state, matcher, gestures, scheduler (ui/MainFrame*.cpp) ----
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnHookKeyEvent(WPARAM virtualKey, LPARAM keyFlags, int hookCode);
    // Routes the key events the hook library posted that are still queued, in order.
    void TakePostedKeyEvents();
    // False when `msg`, just handled, was a key the hook library posted that changed nothing the
    // idle pass shows (no state change, no toggle key) and nothing else came to this window since
    // the last pass: the pass need not run after it. Asked once after each message.
    bool IdlePassNeededAfter(const MSG& msg);
    // The keyboard layout a typed key is read with: that of the window in front, asked for again
    // only once a burst of keys paused (kFrontWindowFresh).
    HKL LayoutForTypedKey();
    LRESULT OnHookMouseEvent(WPARAM mouseMessage);
    LRESULT OnHookShellEvent(int eventKind, HWND window);
    int FeedMouseGesture(UINT mouseMessage);
    int FeedMouseGestureQuickList(UINT mouseMessage);
    // Returns 1 when the key was swallowed by a hit. `code` is the key's HotkeyCode.
    int OnKeyEventActive(BOOL expandAfter, UINT virtualKey, int charCount, const char* chars, DWORD code,
                         DWORD hookCode);
    // Hits the matcher left for the message loop (WM_DISPATCH_DEFERRED_HITS), oldest first.
    void DispatchDeferredHits();
    void RunDeferredProgramHotkey(ProgramHotkey hotkey);   // WM_RUN_PROGRAM_HOTKEY
    std::vector<DeferredHits> m_deferredHits;
    int m_sentHookEventDepth = 0;   // inside a key or window event the hook library sent
    // Inside a hook event the hook library sent while a window of our thread is in front: our
    // thread read that key itself and takes no further input until the event returns, so nothing
    // that waits for the user (a dialog, a message box, a playback) may run before then.
    bool InsideOwnInput() const;
    // showLookNow false: the tray icon, title and toolbar follow only if the state still holds a
    // moment later (a short playback repaints nothing, and no playback waits for the caption).
    void SetAppState(int state, bool showLookNow = true);
    void ShowHeldBackLook();
    int HaltPlayback(UINT virtualKey);
    void ShowHaltMessage(HWND front);   // the halt's message box, then the state back to active
    void ToggleActivation();
    void OnDeactivate();
    void OnUpdateActivate(CCmdUI* ui);
    LRESULT OnHotKey(WPARAM hotkeyId, LPARAM lParam);
    void OnTimer(UINT_PTR id) override;
    // Recorder (the recorder's members go below).
    void StartRecording();
    void StopRecording(DWORD stopKey = 0);
    void RunOwedPauseKey();   // WM_RECORD_PAUSE_KEY

    // ---- Members ----
    int m_appLook = 0;               // 10 classic, 20 flat, 30 banded; 0 until OnCreate applies one
    HMENU m_normalMenu = nullptr;    // menu 131, the document menu
    bool m_normalMenuOwned = true;   // false once it is the document template's (AdoptDocumentMenu)
    HMENU m_lockedMenu = nullptr;    // menu 531, the locked menu
    CInsertSyntaxBar m_wndInsertSyntax;
    int m_pauseHotkeyAtom = 0;
    int m_activated = 1;
    int m_trayIconAdded = 0;
    NOTIFYICONDATAA m_trayIconData = {};
    int m_trayMenuId = IDR_TRAY_MENU;
    std::vector<TrayItemEntry> m_trayItemList;
    CRecordingDlg* m_recordingDlg = nullptr;
    CRecordMacroDlg* m_recordMacroDlg = nullptr;
    CString m_recordedText;
    int m_typedCapacity = 20;
    int m_typedLength = 0;
    char m_typedText[21] = {};
    CStatusBar m_wndStatusBar;
    CMenuBar m_wndMenuBar;
    CMyToolBar m_wndToolBar;
    CMDITabBar m_wndTabs;
    HWND m_nextClipboardViewer = nullptr;
    HMENU m_trayMenu = nullptr;
    UINT m_keybEventMsg = 0;
    bool m_keyEventChangedNothing = false;
    HKL m_typedKeyLayout = nullptr;
    DWORD m_typedKeyLayoutAt = 0;
    bool m_idlePassOwed = false;   // a message other than a quiet key came since the last pass
    UINT m_mouseEventMsg = 0;
    UINT m_shellEventMsg = 0;

protected:
    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnClose() override;
    BOOL OnQueryEndSession() override;
    void OnEndSession(BOOL ending) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolbarReset(WPARAM wParam, LPARAM lParam);

private:
    BOOL CreateBars();
    void EmptyClipboardText();
    void ApplySavedLook();
    void ApplyLook(int look);
    // Whether the frame may close now: state 1 and no modal window of ours open.
    bool CanCloseNow() const;
    void SaveAtClose();

    bool m_hookInstalled = false;   // OnDestroy undoes only what OnCreate got to

    // ---- File > Data: settings file and text export (ui/MainFrameData.cpp) ----
public:
    void OnExportOptions();
    void OnImportOptions();
    // Every folder of the active document to "export.txt"; nothing without a document window.
    void OnExportText();

private:
    // ---- Engine members go below this line ----

    // Hook event routing and the application state (ui/MainFrameHookEvents*.cpp,
    // ui/MainFrameAppState.cpp)
public:
    // The pause hotkey's toggle; the tray's pause command toggles the same way.
    void TogglePause();
    // Resource id of the tray icon the state shows (0 until a state is applied).
    int m_trayIconResource = 0;
    // SetAppState on the main frame for engine code that has no frame at hand (g_mainFrame).
    static void SetMainFrameAppState(int state);

private:
    int RouteHookKeyEvent(UINT vk, LPARAM flags, int hookCode);
    void ClearTypedText();
    void ShowTrayIcon(int iconResource);
    void ReleaseHeldModifiers();
    void SetActivationMenuText(const char* text);
    bool m_halting = false;   // the halt message is up: Ctrl+Break again shows no second one
    // Where the recorder and the gesture recogniser take their events (the recorder and the gesture recogniser define them;
    // ui/MainFrameHookEventsPending.cpp holds them until then).
    bool IsRecordingMouse() const;
    void StepMouseGesture(UINT mouseMessage);
    int RecordKeyEvent(UINT vk, LPARAM flags, DWORD code, int charCount, const char* chars, int modifiers);
    BOOL RecordMouseEvent(UINT mouseMessage);
    void RefreshActiveItemList();

    // ---- Recorder: recording and the recording windows (ui/MainFrameRecording.cpp) ----
public:
    void OnUpdateStartRecording(CCmdUI* ui);
    // The KeyStartStopMacro hotkey: a start with AutoRecord skips the options dialog.
    void StartRecordingFromHotkey();
    // The KeyAutoAdd hotkey: typed characters only, into a new item.
    void StartAutoAddRecording();

    int m_autoRecordStart = 0;    // started by the hotkey with AutoRecord; its first key cannot stop it
    int m_autoAddMode = 0;        // an auto-add recording
    int m_autoAddKeyGuard = 0;    // the first key of an auto-add recording cannot stop it
    int m_recordTiming = 0;       // <wx> delays between events
    DWORD m_lastRecordTick = 0;   // tick of the last recorded event, 0 before the first
    int m_recordKeyboard = 0;
    int m_recordMouse = 0;
    int m_recordMouseMoves = 0;
    POINT m_lastMousePos = {};

private:
    void CreateRecorderObjects();
    void CreateRecordingWindow();
    void DeleteRecorderObjects();
    bool BringRecordingTarget(const CString& title);
    void ShowRecordingWindow();
    void AppendRecordedKeyText(const CString& text);
    void RecordPauseKey();
    void StoreRecording();
    void StoreInDefaultItem();
    void StoreInNewItem();
    void StoreInExistingItem();
    bool m_pauseKeyWaiting = false;   // the Pause key's pause window waits for Enter
    bool m_pauseKeyOwed = false;      // its pause window waits for the message loop (WM_RECORD_PAUSE_KEY)
    bool m_stopDuringPause = false;   // a stop came while it waited
    DWORD m_stopKeyDuringPause = 0;
};
