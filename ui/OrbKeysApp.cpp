/*
 * Carries the application from start to exit. A second start finds the running window through the
 * handle kept in the settings, leaves its command line there and ends; a first start builds the
 * frame, reads the command line, opens the documents and only then publishes its own handle.
 * Afterwards the same object opens documents, moves the focus into the active document window, and
 * answers the commands and help requests that reach the application. The order inside InitInstance
 * matters, because opening a document already needs the template and the main frame.
 */
#include "ui/OrbKeysApp.h"

#include "dialogs/AboutDlg.h"
#include "dialogs/pickers/ClashPromptDialogs.h"
#include "dialogs/small/ExportFieldsDlg.h"
#include "dialogs/search/SearchDlg.h"
#include "dialogs/quicklist/ListBoxWizShet.h"
#include "dialogs/wizards/WAddMacroSheet.h"
#include "ui/SearchResultDisplay.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "platform/HelpSeam.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CProfile.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/PathHelpers.h"
#include "model/TemplatesFile.h"
#include "model/Settings.h"
#include "res/resource.h"
#include "ui/CommandLineRules.h"
#include "ui/DocumentRuns.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentTemplate.h"
#include "ui/ItemListDialogs.h"
#include "ui/ItemWizardLink.h"
#include "ui/LeftView.h"
#include "ui/MainFrame.h"
#include "ui/MyCommandLineInfo.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"
#include "ui/ProEPPaneEditor.h"

#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>

COrbKeysApp theApp;

// Indexed by place on screen, holding the id of the column shown there; -1 marks an empty place.
int g_columnOrder[7] = {-1, -1, -1, -1, -1, -1, -1};

namespace {

constexpr char kRegistryKey[] = "Velmora\\UJ_3.1_r111";
// Eight characters, the length FindRunningInstance compares. The title InitInstance gives the
// frame must begin with this text, or a second start will not recognise the window.
constexpr char kInstancePrefix[] = "ORB Keys";

} // namespace

COrbKeysApp::COrbKeysApp() : CWinApp(kProgramCaption)
{
    // The framework's own boxes go through the program's prompts like every other box.
    g_fwMessageBox = [](HWND owner, const char* text, const char* caption, UINT type) {
        return g_prompts.messageBox(owner, text, caption, type);
    };
}

// Null until InitInstance has stored the frame, so callers that may run earlier test the result.
CMainFrame* COrbKeysApp::GetMainFrame() const
{
    return static_cast<CMainFrame*>(m_pMainWnd);
}

// Trusts the stored handle only after three checks: it still names a window, the title begins with
// the program's prefix, and the window class is the main frame's.
HWND COrbKeysApp::FindRunningInstance()
{
    // The handle is stored as 32 bits; window handles are sign-extended values.
    auto stored = static_cast<INT32>(AppProfile().GetProfileInt("Settings", "ThisInstance", 0));
    if (stored == 0)
        return nullptr;
    // On a 64-bit build a stored 0xFFFF0012 is negative as INT32 and widens to 0xFFFFFFFFFFFF0012;
    // an unsigned widening would give a different value.
    auto window = reinterpret_cast<HWND>(static_cast<INT_PTR>(stored));
    if (!IsWindow(window))
        return nullptr;
    char title[261] = {};
    if (GetWindowTextA(window, title, sizeof(title)) < 1 || strncmp(title, kInstancePrefix, 8) != 0)
        return nullptr;
    // A recycled handle may name another program's window with a similar title.
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    char ours[32];
    wsprintfA(ours, "OrbFrame%u", IDR_MAINWND);
    return lstrcmpA(className, ours) == 0 ? window : nullptr;
}

// The text goes into the settings because a posted message cannot carry a pointer into another
// process. It is written first, since the running instance reads it when the message arrives.
void COrbKeysApp::HandOver(HWND running, LPCSTR commandLine)
{
    AppProfile().WriteProfileString("Settings", "CommandLine", commandLine);
    PostMessageA(running, WM_SECOND_INSTANCE, 0, 0);
}

BOOL COrbKeysApp::RegisterClipboardFormats()
{
    // Windows gives the same id for the same name in every process, so these names are what lets
    // two instances recognise each other's data.
    m_cfFolder = RegisterClipboardFormatA("ORB_CFolder");
    m_cfItem = RegisterClipboardFormatA("ORB_CItem");
    m_cfScheduleItem = RegisterClipboardFormatA("ORB_CScheduleItem");
    if (m_cfFolder != 0)
        return TRUE;
    g_prompts.messageBox(nullptr, LoadResourceString(IDS_CLIPBOARD_REGISTER_FAILED), kProgramCaption, MB_OK | MB_ICONERROR);
    return FALSE;
}

CString COrbKeysApp::GetRecentFile()
{
    return AppProfile().GetProfileString("Recent File List", "File1", "");
}

// Turns the stored table round: the settings give a position for each column id, the array gives
// an id for each position. An entry "2" with the value 0 makes g_columnOrder[0] equal 2. If two
// ids claim one position, the higher id wins because it is read later.
void COrbKeysApp::LoadColumnOrder()
{
    for (int& slot : g_columnOrder)
        slot = -1;
    for (int id = 0; id < 7; ++id) {
        CString entry;
        entry.Format("%d", id);
        int position = static_cast<int>(AppProfile().GetProfileInt("Columns", entry, -1));
        // A position outside the seven columns counts as "not shown".
        if (position >= 0 && position < 7)
            g_columnOrder[position] = id;
    }
}

void COrbKeysApp::InitGlobals()
{
    // The low bit of GetKeyState is the toggle state; the high bit would tell whether the key is
    // held down.
    g_capsLockOn = (GetKeyState(VK_CAPITAL) & 1) != 0;
    g_numLockOn = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    // Joined to file names without a separator, here and in OpenDocumentFile, so the folder has to
    // end in one.
    CString folder = GetProgramDirectory();
    g_helpFilePath = folder + "orbkeys3.chm";
    g_lastDirectory = AppProfile().GetProfileString("Settings", "LastDirectory", folder);
    LoadColumnOrder();
}

// Opens a list of paths separated by bars and runs the given item in each document that opens.
// "a.ujd|| b.ujd" gives a.ujd, an empty part that is skipped, and b.ujd without its leading space.
void COrbKeysApp::OpenStartupDocuments(const CString& paths, const CString& openItem)
{
    CString rest = paths;
    rest.TrimLeft();
    while (!rest.IsEmpty()) {
        int bar = rest.Find('|');
        CString part = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
        part.TrimLeft();
        if (part.IsEmpty())
            continue;
        CDocument* doc = OpenDocumentFile(part);
        WaitWithPump(50);
        if (doc && !openItem.IsEmpty())
            RunItemByShortcutIn(doc, openItem);
    }
}

// Chooses between maximised, normal and minimised from the hidden flag and the stored NonRestore
// value. A hidden start with a NonRestore other than 0 leaves the frame as it is.
void COrbKeysApp::PlaceMainWindow(BOOL hidden)
{
    CMainFrame* frame = GetMainFrame();
    int nonRestore = static_cast<int>(AppProfile().GetProfileInt("Window Position", "NonRestore", 0));
    CRect rect;
    BOOL adjusted = FALSE;
    CMainFrame::LoadWindowPosition(rect, adjusted);
    WINDOWPLACEMENT wp = {};
    // SetWindowPlacement fails unless the length is filled in.
    wp.length = sizeof(wp);
    // Given even for a maximised window, so that restoring it later lands on the remembered
    // rectangle.
    wp.rcNormalPosition = rect;
    if (!hidden && nonRestore == 1) {
        wp.showCmd = SW_SHOWMAXIMIZED;
        frame->SetWindowPlacement(&wp);
    } else if (!hidden) {
        // A DDE start gets its size and place here but is not shown or activated.
        if (g_startedByDde) {
            frame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
            return;
        }
        frame->MoveWindow(rect);
        frame->ShowWindow(SW_SHOW);
    } else if (nonRestore == 0) {
        wp.showCmd = SW_SHOWMINIMIZED;
        frame->SetWindowPlacement(&wp);
    }
}

// Returning FALSE ends the program without entering the message loop. That is the normal end for a
// second start and for a batch command line, not just for a failure.
BOOL COrbKeysApp::InitInstance()
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc),
                                ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&icc);
    OleInitialize(nullptr);
    SetRegistryKey(kRegistryKey);

    // Looked for before any document, hook or window is set up, so a second start leaves nothing
    // behind but the handed-over command line.
    HWND running = FindRunningInstance();
    if (running) {
        HandOver(running, GetCommandLineA());
        return FALSE;
    }

    LoadStdProfileSettings(4);
    RegisterClipboardFormats();
    InstallClashPromptDialogs();
    InstallExportFieldsDialog();
    InstallSearchDialog(&DisplaySearchResult);
    InstallItemWizardHost();
    InstallMacroWizard();
    InstallItemTemplateSheet();
    InstallQuickListWizard();
    // Has to exist before the command line is parsed, because parsing can already open documents.
    m_docTemplate = CreateOrbKeysDocTemplate();
    if (m_docTemplate) {
        AddDocTemplate(m_docTemplate);
        RegisterShellFileTypes(TRUE);
        EnableShellOpen();
    }

    LoadLockState();
    if (!IsHookLibraryLoaded())
        LoadHookLibrary();
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINWND, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN)) {
        // A frame that was bound to a window is deleted by the framework when that window goes;
        // deleting it here as well would free it twice.
        if (!CWnd::LastCreationWasBound())
            delete frame;
        return FALSE;
    }
    // GetMainFrame reads this pointer, and opening a document uses it to set the focus, so it is
    // stored before any document opens.
    m_pMainWnd = frame;
    frame->DragAcceptFiles();

    InitGlobals();
    CString commandLine(GetCommandLineA());
    if (!ApplySharedSettings(commandLine))
        return FALSE;
    RunStartupUnlock();
    g_startedByDde = 0;
    if (IsBatchCommandLine(commandLine)) {
        // The start ends here with m_startupComplete still false, so ExitInstance leaves the
        // stored LastDirectory alone.
        RunBatchCommandLine(commandLine);
        return FALSE;
    }
    // Called during ParseCommandLine for the second and later document paths.
    CMyCommandLineInfo info([this](LPCSTR path) { return OpenDocumentFile(path); });
    ParseCommandLine(info);
    if (info.m_nShellCommand == CCommandLineInfo::FileDDE) {
        ProcessShellCommand(info);
        // Set after the shell command has been processed; from here on it keeps the startup, last
        // and shared documents from opening and PlaceMainWindow from showing the frame.
        g_startedByDde = 1;
    } else {
        bool startupDocs = GetLoadUJDFilesOnStartup() && !GetOpenUJDFileName().IsEmpty();
        bool lastDoc = GetLoadLastUJDFile() && !GetRecentFile().IsEmpty();
        bool plainNew = info.m_nShellCommand == CCommandLineInfo::FileNew;
        // A plain start would create an empty document. That is skipped when startup documents or
        // the last file will be opened below: with the last-file option on and a recent file
        // stored, ProcessCommandLine is not called.
        if (!(plainNew && (startupDocs || lastDoc)) && m_docTemplate && !ProcessCommandLine(info))
            return FALSE;
    }

    BOOL hidden = GetLoadOrbKeysHidden() || HidesWhileLocked();
    if (hidden)
        m_nCmdShow = SW_HIDE;
    frame->UpdateWindow();

    if (!g_startedByDde) {
        if (GetLoadUJDFilesOnStartup() && !GetOpenUJDFileName().IsEmpty())
            OpenStartupDocuments(GetOpenUJDFileName(), GetOpenItem());
        CString last = GetRecentFile();
        if (GetLoadLastUJDFile() && !last.IsEmpty()) {
            OpenDocumentFile(last);
            WaitWithPump(200);
        }
        if (GetAllowSharedItems() && !GetSharedFilesPath().IsEmpty()) {
            // The cast also covers a failed open: a null document stays null and is not marked as
            // shared.
            auto* shared = dynamic_cast<COrbKeysDoc*>(OpenDocumentFile(GetSharedFilesPath()));
            WaitWithPump(200);
            if (shared)
                shared->SetNetworkShared(1);
        }
    }
    frame->BuildWindowList();

    // Owned by the application and freed in ExitInstance.
    DefaultItem = new CItem;
    LoadDefaultItem();
    PlaceMainWindow(hidden);
    // Written near the end, so later starts find this instance once its documents are open. The
    // handle is cut to 32 bits here and widened again in FindRunningInstance.
    AppProfile().WriteProfileInt("Settings", "ThisInstance",
                                 static_cast<int>(reinterpret_cast<INT_PTR>(frame->m_hWnd)));
    frame->SetLockLayout(IsLocked());
    frame->SetWindowText("ORB Keys");
    LoadItemTemplates();
    FocusDocumentWindow(true);
    m_startupComplete = true;
    return TRUE;
}

// The framework also calls this after InitInstance has returned FALSE, so it must cope with a
// start that stopped halfway.
int COrbKeysApp::ExitInstance()
{
    delete DefaultItem;
    DefaultItem = nullptr;
    // Without this test, a second start, which ends before InitGlobals reads the folder, would
    // overwrite the stored one.
    if (m_startupComplete)
        AppProfile().WriteProfileString("Settings", "LastDirectory", g_lastDirectory);
    OleUninitialize();
    return CWinApp::ExitInstance();
}

BOOL COrbKeysApp::OnIdle(LONG count)
{
    CMainFrame* frame = GetMainFrame();
    // The framework raises the count with each further pass of the same idle period, so this work
    // is done once per period.
    if (count == 0 && frame && frame->m_hWnd) {
        frame->m_wndToolBar.UpdateButtons(frame);
        frame->m_wndStatusBar.UpdateIndicators();
        frame->m_wndInsertSyntax.UpdateTreeEnabled();
        // A change made since the document window had the focus (an item deleted, say) must not
        // leave Ctrl+S meeting a greyed Save entry, which the system would not send.
        if (auto* child = dynamic_cast<CChildFrame*>(frame->MDIGetActive())) {
            child->UpdateSaveEntry();
            // The editor's save button follows the item's text, also when it changed elsewhere.
            CProEPPane* pane = child->GetProEPPane();
            CProEPPaneEditor* editor = pane ? pane->GetEditor() : nullptr;
            if (editor && editor->m_hWnd && editor->IsWindowVisible())
                editor->UpdateToolBar();
        }
    }
    return CWinApp::OnIdle(count);
}

BOOL COrbKeysApp::IsIdleMessage(const MSG* msg)
{
    // Every key typed anywhere reaches the main window; most change nothing the idle pass shows,
    // and the pass asks the system a good deal (clipboard, lock keys, windows) at each.
    CMainFrame* frame = GetMainFrame();
    // FALSE means the message does not start a new idle pass. Before the frame has a window, the
    // framework's own rule applies.
    if (frame && frame->m_hWnd && !frame->IdlePassNeededAfter(*msg))
        return FALSE;
    return CWinApp::IsIdleMessage(msg);
}

CDocument* COrbKeysApp::OpenDocumentFile(LPCSTR path)
{
    // "macros.ujd" gets the program folder in front; "sub\a.ujd" and "C:a.ujd" contain a separator
    // or colon and stay as given.
    CString full(path);
    // A bare file name is taken from the program folder.
    if (full.FindOneOf("\\/:") < 0)
        full = GetProgramDirectory() + full;
    CDocument* document = CWinApp::OpenDocumentFile(full);
    if (document)
        FocusDocumentWindow(true);
    return document;
}

void COrbKeysApp::OnFileNew()
{
    SaveColumnLayout();
    CWinApp::OnFileNew();
    CMainFrame* frame = GetMainFrame();
    auto* child = frame ? dynamic_cast<CChildFrame*>(frame->MDIGetActive()) : nullptr;
    if (!child)
        return;
    // The new document counts as unmodified, so this flag is what keeps the toolbar's Save button
    // enabled.
    child->m_needsSave = 1;
    FocusDocumentWindow(false);
}

// Does nothing unless the active window is a document window with both its folder tree and its
// item list. Opened documents also get their root folder selected; a new one keeps its selection.
void COrbKeysApp::FocusDocumentWindow(bool selectRoot)
{
    CMainFrame* frame = GetMainFrame();
    auto* child = frame ? dynamic_cast<CChildFrame*>(frame->MDIGetActive()) : nullptr;
    CLeftView* tree = child ? child->GetFolderTreeView() : nullptr;
    COrbKeysView* list = child ? child->GetItemListView() : nullptr;
    if (!tree || !list)
        return;
    if (selectRoot)
        tree->GetTree().SelectItem(tree->GetTree().GetRootItem());
    list->Invalidate();
    CProEPPane* pane = child->GetProEPPane();
    CView* editor = pane ? pane->GetActiveTabView() : nullptr;
    if (editor && editor->IsKindOf(RUNTIME_CLASS(CProEPPaneEditor)) && editor->IsWindowVisible())
        editor->SetFocus();
    // Comes after the editor's SetFocus, so the focus ends on the tree even when the editor is
    // visible.
    tree->SetFocus();
}

void COrbKeysApp::WinHelp(DWORD_PTR data, UINT command)
{
    HWND caller = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (command == HELP_CONTEXT) {
        // The low word carries the id to look up: 0x00020065 gives 0x65, or 101. A result of 0
        // means no topic is known, and the help file opens without one.
        int topic = FindHelpTopic(static_cast<int>(LOWORD(data)));
        if (topic)
            g_help.htmlHelp(caller, g_helpFilePath, kHelpContext, static_cast<DWORD_PTR>(topic));
        else
            g_help.htmlHelp(caller, g_helpFilePath, kHelpDisplayTopic, 0);
        return;
    }
    if (command == HELP_FINDER)
        g_help.htmlHelp(caller, g_helpFilePath, kHelpDisplayTopic, 0);
}

BOOL COrbKeysApp::OnCmdMsg(UINT id, CCmdUI* ui)
{
    static const CommandEntry<COrbKeysApp> kCommands[] = {
        {.first = ID_FILE_NEW, .onCommand = &COrbKeysApp::OnFileNew},
        {.first = ID_FILE_OPEN, .onCommand = &COrbKeysApp::OnFileOpen},
        // Reached only when no document took Save.
        {.first = ID_FILE_SAVE, .onCommand = &COrbKeysApp::OnSaveWithoutDocument},
        {.first = ID_APP_ABOUT, .onCommand = &COrbKeysApp::OnAppAbout},
    };
    // The table is tried first; an id it handles does not go on to the framework's handler.
    return DispatchCommand(this, kCommands, id, ui) || CWinApp::OnCmdMsg(id, ui);
}

void COrbKeysApp::OnSaveWithoutDocument()
{
    // Through the frame link, as the document save stores it.
    SaveListColumnLayout();
}

void COrbKeysApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

void COrbKeysApp::OnFileOpen()
{
    SaveColumnLayout();
    CString folder = g_lastDirectory;
    int slash = folder.ReverseFind('\\');
    folder = slash >= 0 ? folder.Left(slash) : CString();
    // A multiple selection returns all its names in this one buffer, hence the size. The starting
    // text shows as the file name and limits the first listing to *.ujd.
    std::vector<char> buffer(32768, '\0');
    lstrcpynA(buffer.data(), "*.ujd", static_cast<int>(buffer.size()));
    // Pairs of label and pattern, closed by an empty string: the last written zero and the
    // literal's own terminator form that end, so the final \0 must stay.
    const char filter[] = "ORB Keys Files (*.ujd)\0*.ujd\0All Files (*.*)\0*.*\0";
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrInitialDir = folder;
    ofn.lpstrDefExt = "ujd";
    ofn.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // Cancelling and a failed dialog both end here, with g_lastDirectory unchanged.
    if (!GetOpenFileNameA(&ofn))
        return;
    // One file: the full path. Several: the folder, then each name, each ending in a zero.
    std::vector<CString> chosen;
    CString first(buffer.data());
    // Steps over the first zero. After a single file the next character is zero too; after several
    // it is the first name.
    const char* next = buffer.data() + first.GetLength() + 1;
    if (!*next) {
        chosen.push_back(first);
        g_lastDirectory = first;
    } else {
        g_lastDirectory = first;
        // With "C:\M", "a.ujd" and "b.ujd" in the buffer, the list becomes C:\M\a.ujd and
        // C:\M\b.ujd; the empty string after the last name ends the loop.
        for (; *next; next += lstrlenA(next) + 1)
            chosen.push_back(first + "\\" + next);
    }
    for (const CString& path : chosen) {
        // The "All Files" filter lets other types be chosen. Each is reported in a box of its own,
        // and the remaining files are still opened.
        int dot = path.ReverseFind('.');
        if (dot >= 0 && path.Mid(dot + 1).CompareNoCase("ujd") == 0) {
            OpenDocumentFile(path);
            continue;
        }
        g_prompts.messageBox(ofn.hwndOwner, "Could not open the " + path + " file", kProgramCaption, MB_OK);
    }
}
