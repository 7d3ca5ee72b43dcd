#include "ui/FrameMatcherHost.h"

#include "engine/DuplicateItemsDlg.h"
#include "engine/FocusHandBack.h"
#include "engine/HookLibrary.h"
#include "engine/ItemFinders.h"
#include "engine/MacroPlayer.h"
#include "platform/AppState.h"
#include "platform/Seams.h"
#include "model/ItemRegistries.h"
#include "res/resource.h"
#include "ui/MainFrame.h"

#include <commctrl.h>

void (*g_startAutoAddRecording)(CMainFrame& frame) = nullptr;

namespace {

bool HasClass(HWND window, const char* className)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof(name));
    return lstrcmpA(name, className) == 0;
}

}  // namespace

void FrameMatcherHost::ReplyToHook(LRESULT result)
{
    ReplyMessage(result);
}

bool FrameMatcherHost::IsActivated()
{
    return m_frame.m_activated != 0;
}

void FrameMatcherHost::RunProgramHotkey(ProgramHotkey hotkey)
{
    switch (hotkey) {
    // The hotkeys do what their menu commands do, through the frame's command routing.
    case ProgramHotkey::FindDialog:
        SendCommandToActiveDocument(ID_EDIT_SEARCH);
        break;
    case ProgramHotkey::HideRestore:
        m_frame.SendMessage(WM_COMMAND, ID_HIDE);
        break;
    case ProgramHotkey::ActivateOrb:
        m_frame.SendMessage(WM_COMMAND, ID_FILE_DEACTIVATE);
        break;
    case ProgramHotkey::MacroWizard:
        SendCommandToActiveDocument(ID_TOOLS_MACRO_WIZARD);
        break;
    case ProgramHotkey::StartStopMacro:
        m_frame.StartRecordingFromHotkey();
        break;
    case ProgramHotkey::AutoAdd:
        // An auto-add recording adds an item as Macro Recording does: refused with it while locked.
        if (m_frame.RefuseWhileLocked(ID_TOOLS_RECORD_MACRO))
            break;
        ::ReleaseHeldKeys();
        if (g_startAutoAddRecording)
            g_startAutoAddRecording(m_frame);
        break;
    case ProgramHotkey::None:
        break;
    }
}

void FrameMatcherHost::SendCommandToActiveDocument(UINT command)
{
    if (m_frame.MDIGetActive())
        m_frame.SendMessage(WM_COMMAND, command);
}

// Some programs take keyboard input in a child window of their main window; the playback must go
// there, or its keys are lost.
HWND FrameMatcherHost::TakeTarget()
{
    HWND target = g_input.getForegroundWindow();
    if (!target || !HasClass(target, "UIMainClass"))
        return target;
    HWND capture = FindInputCaptureWindow(target);
    if (!capture)
        return target;
    g_input.setForegroundWindow(capture);
    return capture;
}

CItem* FrameMatcherHost::ChooseDuplicate(HWND parent)
{
    // In a window of ours the control the user typed into gets the keyboard back, not the window.
    HWND focus = ::GetFocus();
    if (focus && parent && ::GetAncestor(focus, GA_ROOT) == ::GetAncestor(parent, GA_ROOT))
        m_focusBeforeChooser = focus;
    // Typed into the main window itself (the pane's editor), the shortcut stays where it was typed:
    // a minimised window takes no keys, so its erasing would go nowhere. The chooser stands on top
    // of it, and the playback then minimises it as every playback does.
    const bool typedIntoMainWindow = parent && ::GetAncestor(parent, GA_ROOT) == m_frame.m_hWnd;
    if (!m_frame.IsIconic() && !typedIntoMainWindow)
        m_frame.ShowWindow(SW_MINIMIZE);
    CDuplicateItemsDlg dialog(parent ? CWnd::FromHandle(parent) : nullptr);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return dialog.m_chosenItem;
}

void FrameMatcherHost::RestoreTarget(HWND target)
{
    if (!target)
        return;
    ::SetFocus(m_focusBeforeChooser && ::IsWindow(m_focusBeforeChooser) ? m_focusBeforeChooser : target);
    HandFocusBack(target);
}

void FrameMatcherHost::ReleaseHotkeyKeys(DWORD code)
{
    ::ReleaseHotkeyKeys(code);
}

void FrameMatcherHost::EraseAbbreviation(CItem* item)
{
    ::EraseAbbreviation(item);
}

void FrameMatcherHost::ReleaseModifiers()
{
    if (g_keyboard.getKeyState(VK_SHIFT) & 0x8000)
        SendKeyEvent(VK_SHIFT, KEYEVENTF_KEYUP);
    ::ReleaseHeldKeys();
}

void FrameMatcherHost::SetAppState(int state)
{
    // A playback starts right after this: its first keys go out before the caption repaints.
    m_frame.SetAppState(state, state != StatePlaying);
}

void FrameMatcherHost::SetDllExpanding(int on)
{
    ::SetDllExpanding(on);
}

void FrameMatcherHost::WaitWithPump(int milliseconds)
{
    ::WaitWithPump(milliseconds);
}

void FrameMatcherHost::PlayItem(CItem* item, HWND target)
{
    PlayMacro(item, 0, target);
}

bool FrameMatcherHost::StartItemThread(CItem* item)
{
    return StartPlayMacroThread(item);
}

// Only the item list itself, focused in the active document window of the main window in front:
// a space typed into the editor, the property grid or a label edit plays nothing. The row's data
// is trusted only when it is an item the program knows.
CItem* FrameMatcherHost::GetFocusedListItem()
{
    if (g_input.getForegroundWindow() != m_frame.m_hWnd)
        return nullptr;
    CMDIChildWnd* child = m_frame.MDIGetActive();
    HWND focus = GetFocus();
    if (!child || !focus || !IsChild(child->m_hWnd, focus) || !HasClass(focus, WC_LISTVIEWA))
        return nullptr;
    const int selected = ListView_GetNextItem(focus, -1, LVNI_SELECTED);
    if (selected < 0)
        return nullptr;
    LVITEMA row = {};
    row.mask = LVIF_PARAM;
    row.iItem = selected;
    if (!ListView_GetItem(focus, &row))
        return nullptr;
    CItem* item = reinterpret_cast<CItem*>(row.lParam);
    return GlobalItemList.Contains(item) ? item : nullptr;
}

ItemFilter FrameMatcherHost::GetFolderFilter()
{
    return PassesFolderWindowFilter;
}

bool FrameMatcherHost::InsideOwnInput()
{
    return m_frame.InsideOwnInput();
}

void FrameMatcherHost::DeferHits(DeferredHits hits)
{
    m_frame.m_deferredHits.push_back(std::move(hits));
    m_frame.PostMessage(WM_DISPATCH_DEFERRED_HITS);
}

void FrameMatcherHost::DeferProgramHotkey(ProgramHotkey hotkey)
{
    m_frame.PostMessage(WM_RUN_PROGRAM_HOTKEY, static_cast<WPARAM>(hotkey));
}
