// The application's command-line operations: the shell command with the item to run, the batch
// start and the choice of the shared settings file.
#include "ui/OrbKeysApp.h"

#include "engine/ItemFinders.h"
#include "engine/MacroPlayer.h"
#include "engine/MouseGesture.h"
#include "fw/CDocument.h"
#include "fw/CWnd.h"
#include "fw/FwPrompt.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "model/SettingsFile.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/CommandLineRules.h"
#include "ui/DocumentRuns.h"
#include "ui/MyCommandLineInfo.h"

namespace {

constexpr char kRunMissing[] =
    "The command line for batch processing must be /run:macro_name1;macro_name2; file name 1,file name 2 - The "
    "/run is missing";
constexpr char kFileNotFound[] = "The file could not be found";

void ShowBatchMessage(const char* text)
{
    HWND owner = CWinApp::GetMainWnd() ? CWinApp::GetMainWnd()->m_hWnd : nullptr;
    g_prompts.messageBox(owner, text, kProgramCaption, MB_OK);
}

} // namespace

BOOL (*g_readSharedOptions)(LPCSTR path) = &ReadSharedOptions;

BOOL COrbKeysApp::ProcessCommandLine(CMyCommandLineInfo& info)
{
    if (info.m_nShellCommand == CCommandLineInfo::FileNothing && !info.m_strFileName.IsEmpty()) {
        info.m_strFileName.Empty();
        info.m_nShellCommand = CCommandLineInfo::FileNew;
    }
    if (!info.m_strFileName.IsEmpty())
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    // "m:" without a document asks to open nothing: a new document, not a failed open.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && info.m_strFileName.IsEmpty())
        info.m_nShellCommand = CCommandLineInfo::FileNew;

    CDocument* opened = nullptr;
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        opened = OpenDocumentFile(info.m_strFileName);
        if (!opened)
            return FALSE;
    } else if (!ProcessShellCommand(info)) {
        return FALSE;
    }
    // The item runs in the document the open produced (an open document of that path, letter
    // case aside, or the one a bare name found in the program folder).
    if (opened && !info.m_extraText.IsEmpty()) {
        RunItemByShortcutIn(opened, info.m_extraText);
        // The main window comes up right after this. Under Wine the keys still waiting in the
        // target's queue would go to it: give the target time to take them in.
        WaitWithPump(1000);
    }
    return TRUE;
}

BOOL COrbKeysApp::RunBatchCommandLine(const CString& commandLine)
{
    BatchCommand batch = ParseBatchCommandLine(commandLine);
    if (batch.refusal == BatchCommand::RunMissing) {
        ShowBatchMessage(kRunMissing);
        return FALSE;
    }
    if (batch.refusal == BatchCommand::NoDocument) {
        ShowBatchMessage(kFileNotFound);
        return FALSE;
    }
    for (const CString& path : batch.documents) {
        if (!OpenDocumentFile(path)) {
            ShowBatchMessage(kFileNotFound);
            return FALSE;
        }
    }
    for (const CString& name : batch.items)
        RunItemByName(name);
    return TRUE;
}

BOOL COrbKeysApp::ApplySharedSettings(const CString& commandLine)
{
    SharedSettingsChoice choice = ChooseSharedSettings(commandLine);
    if (!choice.read)
        return TRUE;
    BOOL read = FALSE;
    if (!choice.path.IsEmpty())
        read = g_readSharedOptions(choice.path);
    if (!read)
        read = g_readSharedOptions(GetProgramDirectory() + "orbkeys3.reg");
    g_sharedOptions = read ? 1 : 0;
    if (!read && choice.network) {
        HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
        g_prompts.messageBox(owner, LoadResourceString(IDS_NO_SHARED_OPTIONS), kProgramCaption,
                             MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    if (read) {
        // The main window's creation read these from the registry.
        LoadGestureDeadZone();
        ResetMouseGesture();
    }
    return TRUE;
}
