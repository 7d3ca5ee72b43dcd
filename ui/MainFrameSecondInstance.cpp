#include "ui/MainFrame.h"

#include "engine/MacroPlayer.h"
#include "engine/WindowMatch.h"
#include "ui/DocumentRuns.h"
#include "fw/CProfile.h"
#include "ui/OrbKeysApp.h"

LRESULT CMainFrame::OnSecondInstance(WPARAM, LPARAM)
{
    CString commandLine = AppProfile().GetProfileString("Settings", "CommandLine", "");
    if (commandLine.IsEmpty())
        return 0;
    int run = commandLine.Find(" /run:");
    if (run < 0) {
        if (!SetForegroundWindow())
            ForceForegroundWindow(m_hWnd);
        return 0;
    }
    CString rest = commandLine.Mid(run + 6);
    int blank = rest.Find(' ');
    if (blank < 0)
        return 0;
    CString shortcut = rest.Left(blank);
    shortcut.Trim();
    CString path = rest.Mid(blank + 1);
    path.Trim();
    if (path.IsEmpty())
        return 0;
    CDocument* doc = theApp.OpenDocumentFile(path);
    WaitWithPump(200);
    if (doc)
        RunItemByShortcutIn(doc, shortcut);
    return 0;
}
