#include "ui/MainFrame.h"

#include "platform/AppState.h"
#include "fw/CDialog.h"
#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CProfile.h"
#include "model/MacroLog.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "model/TemplatesFile.h"
#include "ui/OrbKeysApp.h"
#include "ui/ShutdownTasks.h"

namespace {

// Saves, without asking, every open document that has a file.
void SaveAllDocumentsWithPath()
{
    CWinApp* app = CWinApp::GetApp();
    POSITION tpos = app->GetFirstDocTemplatePosition();
    while (tpos) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(tpos);
        POSITION pos = docTemplate->GetFirstDocPosition();
        auto* doc = pos ? dynamic_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(pos)) : nullptr;
        if (doc)
            doc->SaveAllDocuments();   // every document of its template
    }
}

int OpenDocumentCount()
{
    int count = 0;
    CWinApp* app = CWinApp::GetApp();
    POSITION tpos = app->GetFirstDocTemplatePosition();
    while (tpos)
        count += app->GetNextDocTemplate(tpos)->GetDocumentCount();
    return count;
}

} // namespace

bool CMainFrame::CanCloseNow() const
{
    // A disabled frame means one of our modal windows (a dialog or a message box) is open.
    return g_appState == StateActive && CDialog::GetModalDepth() == 0 && IsWindowEnabled();
}

void CMainFrame::SaveAtClose()
{
    if (GetSaveSettingsOnExit() && OpenDocumentCount() > 0)
        SaveAllDocumentsWithPath();
    SaveItemTemplates();   // a failure is reported and the close goes on
    SaveWindowPosition();
}

void CMainFrame::OnClose()
{
    if (!CanCloseNow())
        return;
    SaveAtClose();
    CMDIFrameWnd::OnClose();
}

BOOL CMainFrame::OnQueryEndSession()
{
    if (!CanCloseNow())
        return FALSE;
    SaveItemTemplates();
    SaveWindowPosition();
    RunShutdownTasks();
    return TRUE;
}

void CMainFrame::OnEndSession(BOOL ending)
{
    if (!ending)
        return;
    // The process ends without a close: keep what a normal close would have kept.
    if (GetSaveSettingsOnExit()) {
        CRect rect;
        GetWindowRect(&rect);
        AppProfile().WriteProfileBinary("Global", "MainWindowRect", &rect, sizeof(RECT));
    }
    SaveBarState("Docking");
    if (theApp.m_startupComplete)
        AppProfile().WriteProfileString("Settings", "LastDirectory", g_lastDirectory);
    delete g_macroLog;
    g_macroLog = nullptr;
    delete g_eventLog;
    g_eventLog = nullptr;
}
