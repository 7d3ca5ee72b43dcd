// The commands the main frame handles itself: options, test shortcut, the task and mouse
// activation dialogs, the log files, the control-panel applets, help and the web pages.

#include "ui/MainFrame.h"

#include "engine/EngineGlobals.h"
#include "engine/MouseGesture.h"
#include "engine/ShortcutMatcher.h"
#include "fw/CDocTemplate.h"
#include "fw/FwPrompt.h"
#include "model/MacroLog.h"
#include "model/OrbKeysDoc.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "platform/AppState.h"
#include "platform/Seams.h"
#include "ui/ChildFrame.h"
#include "ui/CommandPrompts.h"
#include "ui/FrameDialogs.h"
#include "platform/HelpSeam.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"

#include <vector>

namespace {

constexpr int kViewMenuPosition = 2;

// The shared settings count as changed when sharing was switched off or the path differs in
// any way, letter case included.
bool SharedSettingsChanged(int allowedBefore, const CString& pathBefore, int allowedNow, const CString& pathNow)
{
    return (allowedBefore && !allowedNow) || pathNow != pathBefore;
}

void OpenLogInNotepad(const MacroLog* log)
{
    if (!log)
        return;
    // The program folder may hold blanks: the path goes quoted.
    CString parameters = "\"" + log->m_path + "\"";
    g_system.shellExecute(nullptr, "open", "notepad.exe", parameters, GetProgramDirectory(), SW_SHOWNORMAL);
}

void OpenControlPanel(const char* applet)
{
    g_system.shellExecute(nullptr, "open", "control.exe", applet, nullptr, SW_SHOWNORMAL);
}

void OpenWebPage(UINT stringId)
{
    // A missing string opens an empty address; the shell says nothing on failure.
    g_system.shellExecute(nullptr, "open", LoadResourceString(stringId), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

void CMainFrame::OnOptions()
{
    if (theApp.IsLocked()) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_PROGRAM_LOCKED), kProgramCaption,
                             MB_OK | MB_ICONWARNING);
        return;
    }
    SetAppState(StateDialog);
    int allowedBefore = GetAllowSharedItems();
    CString pathBefore = GetSharedFilesPath();
    g_frameDialogs.options();

    // Whatever the sheet's end: it may have saved the settings the engine keeps in memory.
    LoadGestureDeadZone();
    ResetMouseGesture();
    ForgetMatcherSettings();

    int allowedNow = GetAllowSharedItems();
    CString pathNow = GetSharedFilesPath();
    if (SharedSettingsChanged(allowedBefore, pathBefore, allowedNow, pathNow))
        CloseNetworkSharedDocuments();
    if (allowedNow && !pathNow.IsEmpty()) {
        // Opening an open document brings its window to the front.
        if (auto* shared = dynamic_cast<COrbKeysDoc*>(theApp.OpenDocumentFile(pathNow)))
            shared->SetNetworkShared(TRUE);
    }
    SetAppState(StateActive);
}

void CMainFrame::CloseNetworkSharedDocuments()
{
    // Closing deletes documents: the walk goes over a copy of the lists.
    std::vector<COrbKeysDoc*> shared;
    for (POSITION templatePos = theApp.GetFirstDocTemplatePosition(); templatePos;) {
        CDocTemplate* docTemplate = theApp.GetNextDocTemplate(templatePos);
        for (POSITION pos = docTemplate->GetFirstDocPosition(); pos;) {
            auto* doc = dynamic_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(pos));
            if (doc && doc->m_networkShared)
                shared.push_back(doc);
        }
    }
    for (COrbKeysDoc* doc : shared) {
        // A modified shared document is not thrown away: Cancel keeps it open.
        if (doc->SaveModified())
            doc->OnCloseDocument();
    }
}

void CMainFrame::OnTestShortcut()
{
    // The expand-after character goes in as if typed, so the text shortcut typed into the test
    // pad is a word of its own. A setting outside 0 to 4 adds nothing.
    TypedTextBuffer buffer(m_typedText, m_typedLength, m_typedCapacity);
    if (char expandAfter = ExpandAfterChar(GetExpandAfterPressing()))
        buffer.Append(expandAfter);
    g_testingShortcut = TRUE;
    g_frameDialogs.testShortcut();
    g_testingShortcut = FALSE;
}

void CMainFrame::OnScheduledTasks()
{
    g_frameDialogs.scheduledTasks(this, g_scheduledTasksDlg);
    g_scheduledTasksDlg = nullptr;
}

void CMainFrame::OnTaskProperties()
{
    g_frameDialogs.taskProperties();
}

void CMainFrame::OnMouseActivations()
{
    CMDIChildWnd* child = MDIGetActive();
    if (!child)
        return;
    // The dialog starts at the item selected in the window's list, and names the list's document.
    auto* frame = dynamic_cast<CChildFrame*>(child);
    COrbKeysView* list = frame ? frame->GetItemListView() : nullptr;
    CItem* preset = list ? list->GetSelectedItem() : nullptr;
    CDocument* doc = list && list->GetDocument() ? list->GetDocument() : child->GetActiveDocument();
    g_frameDialogs.mouseActivations(preset, doc ? doc->GetTitle() : CString());
}

void CMainFrame::OnViewMacroLog()
{
    OpenLogInNotepad(g_macroLog);
}

void CMainFrame::OnViewTaskLog()
{
    OpenLogInNotepad(g_eventLog);
}

void CMainFrame::OnKeyboardProperties()
{
    OpenControlPanel("keyboard");
}

void CMainFrame::OnMouseProperties()
{
    OpenControlPanel("mouse");
}

void CMainFrame::OnDateTimeProperties()
{
    OpenControlPanel("timedate.cpl");
}

void CMainFrame::OnHelp()
{
    g_help.htmlHelp(nullptr, g_helpFilePath, kHelpDisplayTopic, 0);
}

void CMainFrame::OnOnlineSupport()
{
    OpenWebPage(IDS_SUPPORT_ADDRESS);
}

void CMainFrame::OnHomePage()
{
    OpenWebPage(IDS_HOME_PAGE_ADDRESS);
}

void CMainFrame::OnPreviewEditPane()
{
    // Only the no-document menu has this entry; the check it toggles sits in the document menu,
    // which has none, so the command changes nothing a person sees.
    HMENU view = MenuBarPopup(m_normalMenu, kViewMenuPosition);
    UINT state = view ? GetMenuState(view, ID_VIEW_PREVIEW_PANE, MF_BYCOMMAND) : static_cast<UINT>(-1);
    if (state == static_cast<UINT>(-1))
        return;
    CheckMenuItem(view, ID_VIEW_PREVIEW_PANE, MF_BYCOMMAND | ((state & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED));
}

void CMainFrame::OnUpdateInsertSyntaxBarCommands(CCmdUI*)
{
    // Left as it is: the bar's own commands stay enabled.
}

void CMainFrame::OnMenuSelect(UINT id, UINT flags, HMENU menu)
{
    if (!m_wndStatusBar.m_hWnd)
        return;
    if (flags == 0xFFFF && !menu) {
        m_wndStatusBar.SetPaneText(0, "Ready");   // the menu closed: the idle text again
        return;
    }
    bool command = !(flags & (MF_POPUP | MF_SEPARATOR)) && id != 0;
    m_wndStatusBar.SetPaneText(0, command ? CommandStatusText(id) : CString());
}
