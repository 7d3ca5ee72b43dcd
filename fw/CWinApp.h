#pragma once
// CWinApp: the application object. One static instance of a derived class exists; its
// constructor makes it the running application (CWinApp::GetApp). The program's entry point
// calls RunApplication with it, which runs InitInstance, the message loop (Run) and ExitInstance.
//
// Settings: SetRegistryKey names HKCU\Software\<key>\<application name> for the profile
// functions (fw/CProfile.h). Documents: document templates, OpenDocumentFile, the recent-file
// list (section "Recent File List", values File1..FileN), New and Open commands.

#include "fw/CCmdTarget.h"
#include "fw/CCommandLineInfo.h"
#include "fw/CRecentFileList.h"
#include "fw/CString.h"
#include "fw/FrameworkIds.h"

#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;
class CWnd;

using POSITION = struct PositionTag*;


class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    static CWinApp* GetApp();
    static CWnd* GetMainWnd();

    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;   // the arguments after the program path
    int m_nCmdShow = SW_SHOWNORMAL;
    CString m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL OnIdle(LONG count);
    // FALSE for a message after which the idle pass need not run again (it changed nothing the
    // pass shows).
    virtual BOOL IsIdleMessage(const MSG* msg);
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Takes one message from the queue and handles it; FALSE when WM_QUIT came.
    BOOL PumpMessage();

    // Documents.
    void AddDocTemplate(CDocTemplate* docTemplate);   // the application deletes it at the end
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCSTR path);
    virtual void AddToRecentFileList(LPCSTR path);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);
    // Asks for one file to open (or save); FALSE on Cancel.
    BOOL DoPromptFileName(CString& path, LPCSTR title, BOOL open, CDocTemplate* docTemplate);

    // Settings.
    void SetRegistryKey(LPCSTR key);
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
    CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr);
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);
    BOOL GetProfileBinary(LPCSTR section, LPCSTR entry, std::vector<BYTE>& data);
    BOOL WriteProfileBinary(LPCSTR section, LPCSTR entry, const void* data, UINT size);

    // Shell integration: the document type of each template under HKCU\Software\Classes, opened
    // by starting this program with the path.
    void RegisterShellFileTypes(BOOL compatibility = FALSE);
    void EnableShellOpen() {}

    // Command line: every argument after the program path to the parser; then the command.
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    virtual void OnFileNew();
    virtual void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(UINT id);
    void OnUpdateRecentFileMenu(CCmdUI* ui);

protected:
    std::vector<CDocTemplate*> m_templates;
};

// The entry point's body: InitInstance, Run, ExitInstance of the application object.
int RunApplication(CWinApp& app, HINSTANCE instance, LPSTR commandLine, int showCmd);
