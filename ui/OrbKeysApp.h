#pragma once
// COrbKeysApp: the application object. Start-up (single instance, main window, settings source,
// lock mode, command line, start-up documents, default item, window placement, templates),
// shutdown, the document commands New and Open, and the help entry point.
//
// The program-wide item lists (GlobalItemList, ItemTemplateList, FoundItemList,
// g_gestureCandidates) live in model/ItemRegistries.h so that the model and the engine reach them
// without this layer.

#include "fw/CWinApp.h"
#include "platform/MainFrameLink.h"

#include <vector>

class CMainFrame;
class COrbKeysDoc;
class CMyCommandLineInfo;

// Help context id to topic number of the help file.
struct HelpTopic {
    int helpId;
    int topic;
};
extern const HelpTopic HelpTopicTable[59];
// The topic of a help context id, or 0 when the table has none.
int FindHelpTopic(int helpId);

// Program-wide values set up at start.
extern int g_columnOrder[7];       // display position to item-list column id, -1 for none

class COrbKeysApp : public CWinApp {
public:
    COrbKeysApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG count) override;
    BOOL IsIdleMessage(const MSG* msg) override;
    CDocument* OpenDocumentFile(LPCSTR path) override;
    void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT) override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnFileNew() override;
    void OnFileOpen() override;
    void OnAppAbout();
    void OnSaveWithoutDocument();   // Save with no document: the item list's column layout

    BOOL RegisterClipboardFormats();
    CString GetRecentFile();
    CMainFrame* GetMainFrame() const;
    CDocTemplate* GetDocTemplate() const { return m_docTemplate; }

    // Registered clipboard formats.
    UINT m_cfFolder = 0;         // "ORB_CFolder"
    UINT m_cfScheduleItem = 0;   // "ORB_CScheduleItem"
    UINT m_cfItem = 0;           // "ORB_CItem"

    // Start-up steps, exposed for tests.
    // The running instance named by Settings\ThisInstance, when it is a live window of ours:
    // its title begins with "ORB Keys" and it has the main frame's window class.
    static HWND FindRunningInstance();
    // Hands the command line over to `running` (Settings\CommandLine, then WM_SECOND_INSTANCE).
    static void HandOver(HWND running, LPCSTR commandLine);
    static void LoadColumnOrder();
    // Opens the '|'-separated start-up documents, each followed by a short pumped wait and the
    // run of OpenItem in it.
    void OpenStartupDocuments(const CString& paths, const CString& openItem);

    // ---- Command line (ui/OrbKeysAppCommandLine.cpp) ----
    // Processes the parsed shell command, then runs the item m_extraText names in the document
    // the command line named; FALSE ends the start.
    BOOL ProcessCommandLine(CMyCommandLineInfo& info);
    // A batch start: opens its documents and runs its items by name; the start ends afterwards.
    BOOL RunBatchCommandLine(const CString& commandLine);
    // Start-up's choice of the shared settings file, read through g_readSharedOptions; the result
    // goes into g_sharedOptions. FALSE (after message 61450) when a network start found none.
    BOOL ApplySharedSettings(const CString& commandLine);

    bool m_startupComplete = false;   // ExitInstance writes LastDirectory only then

    // ---- Document windows (child frame and folder tree) ----
    // File New (declared above) also marks the new document's window as needing a save.
    // In the active document window: the tree's root selected when asked, the list repainted,
    // the focus to the pane's editor when it shows, then to the folder tree.
    void FocusDocumentWindow(bool selectRoot);
    // ---- Lock mode (ui/OrbKeysAppLock.cpp) ----
    // Editing commands refuse while it is on. The state is read from Settings\Locked at start
    // (LoadLockState) and kept here; SetLocked writes it back.
    BOOL IsLocked() const { return m_locked; }
    BOOL m_locked = FALSE;
    // Settings\Locked: locked exactly when it unscrambles to the locked marker word.
    static BOOL ReadLockState();
    void LoadLockState() { m_locked = ReadLockState(); }
    // Switches the main window's layout when the state changes, then stores the state.
    void SetLocked(BOOL locked);
    // Locked with HideMainScreenWhenLockoutIsOn: the main window stays hidden behind the lockout
    // dialog.
    BOOL HidesWhileLocked() const;
    // Start-up's unlock loop: while the main window hides behind it, the lockout dialog (without
    // Cancel) until it ends otherwise than OK or the program is unlocked; then the window shows.
    void RunStartupUnlock();
    // The lock password, kept scrambled in Settings\Lockout (missing: the empty password).
    static CString GetLockoutPassword();
    static void SetLockoutPassword(const CString& password);

private:
    void PlaceMainWindow(BOOL hidden);
    void InitGlobals();

    CDocTemplate* m_docTemplate = nullptr;
};

extern COrbKeysApp theApp;

// Reads a shared settings file into the settings store; tests put their own in place.
extern BOOL (*g_readSharedOptions)(LPCSTR path);
