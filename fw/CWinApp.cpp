/*
 * Runs the program from start to exit and connects its documents, settings and commands.
 * RunApplication fills in the start values, calls InitInstance and enters Run, which alternates
 * idle passes with messages until the loop ends in ExitInstance. File commands arrive through
 * OnCmdMsg and go to the first document template, while saving and closing visit all of them. The
 * profile methods hand their work to AppProfile, and the recent-file list exists only after
 * LoadStdProfileSettings was called with a nonzero size.
 */
#include "fw/CWinApp.h"

#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CProfile.h"
#include "fw/CWnd.h"

#include <commdlg.h>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

CWinApp* g_runningApp = nullptr;

} // namespace

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName)
{
    // The object constructed last becomes the running application; the destructor clears the
    // pointer only if it still names the object being destroyed.
    g_runningApp = this;
}

CWinApp::~CWinApp()
{
    // The templates are owned here: each must come from new and be added only once, or it would be
    // deleted twice.
    for (CDocTemplate* t : m_templates)
        delete t;
    if (g_runningApp == this)
        g_runningApp = nullptr;
}

CWinApp* CWinApp::GetApp()
{
    return g_runningApp;
}

CWnd* CWinApp::GetMainWnd()
{
    return g_runningApp ? g_runningApp->m_pMainWnd : nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    return 0;
}

// TRUE asks Run for another pass with a higher count; FALSE lets it wait for the next message.
BOOL CWinApp::OnIdle(LONG)
{
    return FALSE;
}

BOOL CWinApp::IsIdleMessage(const MSG*)
{
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg)
{
    // TRUE means the message was used up, and the loops then neither translate nor dispatch it.
    return CWnd::WalkPreTranslateTree(msg);
}

// Waits while the queue is empty and makes no idle pass, so a loop built on it must do its own
// idle work.
BOOL CWinApp::PumpMessage()
{
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
        if (msg.message == WM_QUIT)
            PostQuitMessage(static_cast<int>(msg.wParam));   // leave it for the outer loop
        return FALSE;
    }
    if (!PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return TRUE;
}

int CWinApp::Run()
{
    LONG idleCount = 0;
    bool idlePending = true;
    for (;;) {
        MSG msg;
        // The message is only looked at and stays queued for GetMessageA below. If OnIdle returns
        // TRUE, TRUE, FALSE on an empty queue, it is called with 0, 1 and 2, and then the loop
        // blocks without using the processor.
        while (idlePending && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idlePending = false;
        }
        int got = GetMessageA(&msg, nullptr, 0, 0);
        // Both WM_QUIT (0) and an error (-1) end the loop.
        if (got <= 0)
            return ExitInstance();
        if (!PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Asked after the dispatch, so the idle pass sees what the message changed. The count
        // starts again at 0.
        if (IsIdleMessage(&msg)) {
            idlePending = true;
            idleCount = 0;
        }
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    m_templates.push_back(docTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // A position is the template's index plus one, which keeps null free to mean the end.
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(size_t{1});
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    // With two templates the positions run 1, 2, null. A null position wraps to the largest size_t
    // here and is caught by the range check.
    size_t index = reinterpret_cast<size_t>(pos) - 1;
    if (index >= m_templates.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = index + 1 < m_templates.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_templates[index];
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR path)
{
    if (m_templates.empty())
        return nullptr;
    // The first template opens every path, whatever its extension.
    return m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::AddToRecentFileList(LPCSTR path)
{
    if (!m_pRecentFileList)
        return;
    m_pRecentFileList->Add(path);
    m_pRecentFileList->WriteList();
}

BOOL CWinApp::SaveAllModified()
{
    // Stops at the first template that refuses; what earlier templates saved stays saved.
    for (CDocTemplate* t : m_templates) {
        if (!t->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    for (CDocTemplate* t : m_templates)
        t->CloseAllDocuments(endSession);
}

BOOL CWinApp::DoPromptFileName(CString& path, LPCSTR title, BOOL open, CDocTemplate* docTemplate)
{
    CString filterName = "All Files (*.*)";
    CString ext;
    CString filter;
    if (docTemplate && docTemplate->GetDocString(filterName, CDocTemplate::filterName)
        && docTemplate->GetDocString(ext, CDocTemplate::filterExt)) {
        // Newlines stand for the zero bytes the dialog wants between its parts, since a zero would
        // end a C string early. A template named "Notes" with ".nt" gives "Notes\n*.nt\nAll Files
        // (*.*)\n*.*\n\n", and the Replace below turns each newline into a zero; the last two
        // close the list.
        filter = filterName + '\n' + "*" + ext + '\n';
    }
    filter += CString("All Files (*.*)\n*.*\n\n");
    filter.Replace('\n', '\0');
    char buffer[MAX_PATH];
    // The incoming path is the name the dialog proposes; it is cut to fit the buffer.
    lstrcpynA(buffer, path, sizeof(buffer));
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof(buffer);
    ofn.lpstrTitle = title;
    // The dialog wants the extension without its dot: ".nt" is passed as "nt".
    ofn.lpstrDefExt = ext.IsEmpty() ? nullptr : static_cast<LPCSTR>(ext) + 1;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    BOOL ok = open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    if (ok)
        path = buffer;
    return ok;
}

void CWinApp::SetRegistryKey(LPCSTR key)
{
    // Both parts of the settings' location are set here, so this call belongs before any that read
    // or write settings.
    AppProfile().SetRegistryKey(key);
    AppProfile().SetProfileName(m_pszAppName);
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles)
{
    // Zero leaves the list null, which the methods using it test for.
    if (maxRecentFiles == 0)
        return;
    m_pRecentFileList = std::make_unique<CRecentFileList>("Recent File List", static_cast<int>(maxRecentFiles));
    m_pRecentFileList->ReadList();
}

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue)
{
    return AppProfile().GetProfileInt(section, entry, defaultValue);
}

CString CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue)
{
    return AppProfile().GetProfileString(section, entry, defaultValue ? defaultValue : "");
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value)
{
    return AppProfile().WriteProfileInt(section, entry, value);
}

BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value)
{
    return AppProfile().WriteProfileString(section, entry, value);
}

BOOL CWinApp::GetProfileBinary(LPCSTR section, LPCSTR entry, std::vector<BYTE>& data)
{
    return AppProfile().GetProfileBinary(section, entry, data);
}

BOOL CWinApp::WriteProfileBinary(LPCSTR section, LPCSTR entry, const void* data, UINT size)
{
    return AppProfile().WriteProfileBinary(section, entry, data, size);
}

namespace {

void SetClassesValue(const CString& key, LPCSTR value)
{
    HKEY h;
    CString path = "Software\\Classes\\" + key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) != ERROR_SUCCESS)
        return;
    // The null name sets the key's default value, and the size counts the terminating zero, as
    // REG_SZ requires.
    RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), lstrlenA(value) + 1);
    RegCloseKey(h);
}

} // namespace

void CWinApp::RegisterShellFileTypes(BOOL)
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, sizeof(exe));
    for (CDocTemplate* t : m_templates) {
        CString ext, typeId, typeName;
        // A template without both an extension and a type id is skipped. The extension key points
        // to the type id, whose own key holds the name, icon and open command.
        if (!t->GetDocString(ext, CDocTemplate::filterExt) || !t->GetDocString(typeId, CDocTemplate::regFileTypeId))
            continue;
        t->GetDocString(typeName, CDocTemplate::regFileTypeName);
        SetClassesValue(ext, typeId);
        SetClassesValue(typeId, typeName);
        SetClassesValue(typeId + "\\DefaultIcon", CString(exe) + ",0");
        // The quotes around %1 keep a path with spaces together as one argument.
        SetClassesValue(typeId + "\\shell\\open\\command", "\"" + CString(exe) + "\" \"%1\"");
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    // Index 0 is the program itself. "/x" reaches the parser as "x" with flag TRUE, and the last
    // argument is marked as such.
    for (int i = 1; i < __argc; ++i) {
        LPCSTR param = __argv[i];
        BOOL flag = param[0] == '-' || param[0] == '/';
        info.ParseParam(flag ? param + 1 : param, flag, i == __argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
    case CCommandLineInfo::FileDDE:
        return TRUE;
    default:
        return FALSE;
    }
}

void CWinApp::WinHelp(DWORD_PTR, UINT)
{
}

BOOL CWinApp::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // The whole recent-file range is claimed here, even when there is no list. A null ui runs the
    // command; otherwise only its menu state is asked for.
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16) {
        if (ui && !ui->m_probeOnly)
            OnUpdateRecentFileMenu(ui);
        else if (!ui)
            OnOpenRecentFile(id);
        return TRUE;
    }
    if (id != ID_FILE_NEW && id != ID_FILE_OPEN && id != ID_APP_EXIT)
        return FALSE;
    if (ui)
        return TRUE;
    if (id == ID_FILE_NEW)
        OnFileNew();
    else if (id == ID_FILE_OPEN)
        OnFileOpen();
    else
        OnAppExit();
    return TRUE;
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString path;
    if (DoPromptFileName(path, "Open", TRUE, m_templates.empty() ? nullptr : m_templates.front()))
        OpenDocumentFile(path);
}

void CWinApp::OnAppExit()
{
    // Goes through the window's own close handling, so that it can still refuse.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile(UINT id)
{
    if (!m_pRecentFileList)
        return;
    int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    // A copy is taken because opening a file may change the list. An entry that fails to open is
    // removed and the shorter list saved.
    CString path = (*m_pRecentFileList)[index];
    if (!path.IsEmpty() && !OpenDocumentFile(path)) {
        m_pRecentFileList->Remove(index);
        m_pRecentFileList->WriteList();
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    // Only the first id triggers the rebuild, which covers the whole block; the other recent-file
    // entries would repeat it.
    if (!m_pRecentFileList || !ui->m_hMenu || ui->m_nID != ID_FILE_MRU_FILE1)
        return;
    m_pRecentFileList->UpdateMenu(ui->m_hMenu, ID_FILE_MRU_FILE1);
}

int RunApplication(CWinApp& application, HINSTANCE instance, LPSTR commandLine, int showCmd)
{
    CWinApp* app = &application;
    app->m_hInstance = instance;
    app->m_lpCmdLine = commandLine;
    app->m_nCmdShow = showCmd;
    // A failed start never enters the message loop, but ExitInstance still runs after the main
    // window is gone.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
