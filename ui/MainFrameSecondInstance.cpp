// The running instance's side of a second start: the command line the second start left in
// Settings\CommandLine either brings this window to the front or opens a document and runs one
// of its items. A run never nests inside a playback, recording, QuickList or pause: it waits
// until the program is idle again.
#include "ui/MainFrame.h"

#include "engine/MacroPlayer.h"
#include "engine/WindowMatch.h"
#include "fw/CProfile.h"
#include "platform/AppState.h"
#include "ui/CommandLineRules.h"
#include "ui/DocumentRuns.h"
#include "ui/OrbKeysApp.h"
#include "ui/WindowPosition.h"

namespace {

bool MayRunHandOverNow(int state)
{
    return state == StateActive || state == StateDialog;
}

} // namespace

LRESULT CMainFrame::OnSecondInstance(WPARAM, LPARAM)
{
    CString commandLine = AppProfile().GetProfileString("Settings", "CommandLine", "");
    HandOverRequest request = ParseHandOver(commandLine);
    if (request.kind == HandOverRequest::BringToFront) {
        BringBackForSecondStart();
        return 0;
    }
    if (request.kind != HandOverRequest::RunItem)
        return 0;
    if (!MayRunHandOverNow(g_appState)) {
        m_heldHandOvers.push_back(commandLine);
        return 0;
    }
    RunHandOver(commandLine);
    return 0;
}

// A window in view only comes to the front; a minimised one (or one hidden to the tray) is
// restored, or the second start would seem to have done nothing.
void CMainFrame::BringBackForSecondStart()
{
    switch (DecideBringBack(IsWindowVisible() != FALSE, IsIconic() != FALSE, theApp.HidesWhileLocked() != FALSE)) {
    case BringBack::Front:
        if (!SetForegroundWindow())
            ForceForegroundWindow(m_hWnd);
        break;
    case BringBack::ShowAgain:
        ShowAgain();
        break;
    case BringBack::StayHidden:
        break;
    }
}

void CMainFrame::RunHandOver(const CString& commandLine)
{
    HandOverRequest request = ParseHandOver(commandLine);
    int stateBefore = g_appState;
    CDocument* doc = theApp.OpenDocumentFile(request.document);
    WaitWithPump(200);
    if (!doc)
        return;
    RunItemByShortcutIn(doc, request.shortcut);
    // A configuration window is still open: the run must not leave the shortcuts live under it.
    if (stateBefore == StateDialog && g_appState == StateActive)
        SetAppState(StateDialog);
}

void CMainFrame::ScheduleHeldHandOvers()
{
    if (!m_heldHandOvers.empty() && m_hWnd)
        PostMessage(WM_RUN_HELD_HAND_OVERS);
}

LRESULT CMainFrame::OnRunHeldHandOvers(WPARAM, LPARAM)
{
    // Each run may start a playback; the rest wait for the state to come back to idle again.
    while (!m_heldHandOvers.empty() && g_appState == StateActive) {
        CString commandLine = m_heldHandOvers.front();
        m_heldHandOvers.erase(m_heldHandOvers.begin());
        RunHandOver(commandLine);
    }
    return 0;
}
