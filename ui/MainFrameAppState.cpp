// The application state as the main frame shows it: hook switch, tray icon, title and the
// recording blink; the pause hotkey, the halt key and the activation switch.

#include "ui/MainFrame.h"

#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "engine/AppStateSwitch.h"
#include "engine/EngineGlobals.h"
#include "engine/FocusHandBack.h"
#include "engine/HookEventRouting.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "fw/CWnd.h"
#include "dialogs/recording/RecordingDlg.h"
#include "res/resource.h"

#include <shellapi.h>

namespace {

void CALLBACK BlinkTimerProc(HWND window, UINT, UINT_PTR, DWORD)
{
    auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(window));
    if (!frame)
        return;
    frame->SetAppState(StateRecording);
    if (frame->m_recordingDlg)
        frame->m_recordingDlg->StayOnTop();
}

// A look held back shows once the state has lasted this long: most expansions are over sooner.
constexpr UINT kHeldLookDelayMs = 500;

void CALLBACK HeldLookTimerProc(HWND window, UINT, UINT_PTR id, DWORD)
{
    KillTimer(window, id);
    if (auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(window)))
        frame->ShowHeldBackLook();
}

bool OnWindowThread(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

// What the frame shows for the state it last switched to. The matcher sets the active state again
// after every key it passes on; showing the same title, icon and buttons again would repaint the
// caption, the tray and the toolbar for each key typed anywhere.
struct ShownLook {
    bool valid = false;
    HWND frame = nullptr;
    int state = -1;
    int trayIcon = 0;
    CString title;
};
ShownLook s_shown;
// A look that a switch held back for a moment; a switch since replaces it.
ShownLook s_heldBack;

}  // namespace

void CMainFrame::SetAppState(int state, bool showLookNow)
{
    if (m_hWnd && !OnWindowThread(m_hWnd)) {
        // The tray, the title and the timer belong to the window's thread.
        PostMessage(WM_SET_APP_STATE, static_cast<WPARAM>(state));
        return;
    }
    g_appState = state;
    PublishKeyWaitMode();
    // Back to idle: a pause toggled meanwhile (from the tray, say) must not hold the next playback.
    if (state == StateActive)
        g_pauseFlag = 0;
    int blinkCount = g_blinkCount;
    if (state != StateRecording)
        g_blinkCount = blinkCount = 0;
    if (g_blinkTimer) {
        KillTimer(kBlinkTimerId);
        g_blinkTimer = 0;
    }
    StateLook look = LookForState(state, m_activated != 0, blinkCount);
    EnableHook(look.hookOn ? 1 : 0);
    if (look.blinks) {
        g_blinkCount = blinkCount + 1;
        g_blinkTimer = SetTimer(kBlinkTimerId, kBlinkIntervalMs, BlinkTimerProc);
    }
    bool shown = m_hWnd && s_shown.valid && s_shown.frame == m_hWnd && s_shown.state == state &&
                 s_shown.trayIcon == look.trayIcon && s_shown.title == look.title;
    if (s_heldBack.valid && m_hWnd)
        KillTimer(kHeldLookTimerId);
    s_heldBack = {};
    if (!shown) {
        s_heldBack = {true, m_hWnd, state, look.trayIcon, look.title};
        if (showLookNow || !m_hWnd || !SetTimer(kHeldLookTimerId, kHeldLookDelayMs, HeldLookTimerProc))
            ShowHeldBackLook();
    }
    if (state == StateActive)
        ScheduleHeldHandOvers();
}

void CMainFrame::ShowHeldBackLook()
{
    if (!s_heldBack.valid || s_heldBack.frame != m_hWnd)
        return;
    ShownLook look = s_heldBack;
    s_heldBack = {};
    ShowTrayIcon(look.trayIcon);
    SetWindowText(look.title);
    if (m_wndToolBar.m_hWnd)
        m_wndToolBar.UpdateButtons(this);
    s_shown = look;
}

void CMainFrame::ShowTrayIcon(int iconResource)
{
    m_trayIconResource = iconResource;
    HICON icon = LoadIconA(ResourceInstance(), MAKEINTRESOURCEA(iconResource));
    if (!icon)
        return;
    m_trayIconData.hIcon = icon;
    m_trayIconData.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    if (m_trayIconAdded)
        Shell_NotifyIconA(NIM_MODIFY, &m_trayIconData);
}

LRESULT CMainFrame::OnHotKey(WPARAM id, LPARAM)
{
    if (static_cast<int>(id) == m_pauseHotkeyAtom)
        TogglePause();
    return 0;
}

void CMainFrame::TogglePause()
{
    PauseStep step = DecidePauseToggle(g_appState, g_pauseFlag != 0, g_savedAppState);
    g_savedAppState = step.savedState;
    g_pauseFlag = step.pauseFlag ? 1 : 0;
    if (step.newState >= 0)
        SetAppState(step.newState);
}

int CMainFrame::HaltPlayback(UINT vk)
{
    if (vk != VK_CANCEL || m_halting)
        return 1;
    // The key passes on: let the hook library go before the message box holds this thread.
    ReplyMessage(0);
    m_halting = true;
    HWND front = nullptr;
    try {
        front = g_input.getForegroundWindow();
        // Only a playback takes the stop request and clears it when it ends. In state 4 between
        // playbacks (the pumped wait after one, the duplicate chooser) nobody would, and the next
        // playback would stop before typing anything.
        if (IsPlaybackRunning())
            g_stopFlag = 1;
        ReleaseHeldModifiers();
    } catch (...) {
        // Runs inside a hook message, often inside a playback's wait: nothing may escape.
    }
    if (InsideOwnInput()) {
        // Over a window of ours the box would wait inside our own reading of this key, where no
        // click or key reaches it: the playback stops now, the box follows from the message loop.
        PostMessage(WM_SHOW_HALT_MESSAGE, reinterpret_cast<WPARAM>(front));
        return 1;
    }
    ShowHaltMessage(front);
    return 1;
}

void CMainFrame::ShowHaltMessage(HWND front)
{
    m_halting = true;
    try {
        CString text = LoadResourceString(IDS_PLAYBACK_HALTED);
        UINT type = MB_OK | MB_SYSTEMMODAL | MB_ICONINFORMATION | TopmostMessageBoxFlag();
        // This thread may be inside the hook's message: the box asks for the keyboard with a current time.
        RefreshMessageTime(m_hWnd);
        g_prompts.messageBox(m_hWnd, text, kProgramCaption, type);
        HandFocusBack(front);
        SetAppState(StateActive);
    } catch (...) {
        // Often inside a playback's wait: nothing may escape.
    }
    m_halting = false;
}

void CMainFrame::ReleaseHeldModifiers()
{
    struct Modifier {
        int generic, left, right;
    };
    const Modifier modifiers[] = {
        {VK_MENU, VK_LMENU, VK_RMENU}, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}, {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}};
    for (const Modifier& m : modifiers) {
        bool down = (g_keyboard.getKeyState(m.generic) | g_keyboard.getKeyState(m.left) |
                     g_keyboard.getKeyState(m.right)) & 0x8000;
        if (!down)
            continue;
        // Right-hand Ctrl and Alt are extended keys; releasing the left one would leave them held.
        bool rightHand = m.generic != VK_SHIFT && (g_keyboard.getKeyState(m.right) & 0x8000) &&
                         !(g_keyboard.getKeyState(m.left) & 0x8000);
        SendKeyEvent(static_cast<WORD>(m.generic), KEYEVENTF_KEYUP | (rightHand ? KEYEVENTF_EXTENDEDKEY : 0));
    }
}

void CMainFrame::ToggleActivation()
{
    ActivationLook look = ToggledActivation(m_activated != 0);
    SetActivationMenuText(look.menuText);
    m_activated = look.activated ? 1 : 0;
    // The hook follows the state alone, also while deactivated (the activation hotkey and
    // Ctrl+Break need its events): re-applying the state switches it as the state wants.
    SetAppState(g_appState);
    SetWindowText(look.title);
    ShowTrayIcon(look.trayIcon);
    s_shown = {};  // shown by the activation's look: the next state switch shows its own
    RefreshActiveItemList();
}

void CMainFrame::OnDeactivate()
{
    ToggleActivation();
}

void CMainFrame::OnUpdateActivate(CCmdUI* ui)
{
    ui->SetText(m_activated ? kMenuTextDeactivate : kMenuTextActivate);
}

void CMainFrame::SetActivationMenuText(const char* text)
{
    // The menu up now, and the document menu that comes up with the next document.
    for (HMENU menu : {GetMenu(), m_normalMenu}) {
        HMENU first = MenuBarPopup(menu, 0);
        if (first)
            ModifyMenuA(first, ID_FILE_DEACTIVATE, MF_BYCOMMAND | MF_STRING, ID_FILE_DEACTIVATE, text);
    }
    DrawMenuBar();
}

void CMainFrame::SetMainFrameAppState(int state)
{
    HWND window = g_mainFrame.window;
    if (!window) {
        g_appState = state;
        return;
    }
    // From a playback thread the window map is not ours to read: the window's thread does it.
    if (!OnWindowThread(window)) {
        ::PostMessageA(window, WM_SET_APP_STATE, static_cast<WPARAM>(state), 0);
        return;
    }
    if (auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(window)))
        frame->SetAppState(state);
}
