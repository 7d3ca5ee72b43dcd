// The hook library's events as the main frame receives them. The handlers read the keyboard and
// the state, ask the routing decisions (HookEventRouting.cpp) and carry them out.

#include "ui/MainFrame.h"

#include "platform/AppState.h"
#include "engine/AppStateSwitch.h"
#include "engine/ChooserTypeAhead.h"
#include "engine/EngineGlobals.h"
#include "platform/OsVersion.h"
#include "engine/HookEventRouting.h"
#include "engine/HookLibrary.h"
#include "engine/ShortcutMatcher.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "hookdll/HookTimings.h"
#include "engine/WindowMatch.h"
#include "model/HotkeyText.h"
#include "model/Settings.h"

namespace {

void SatisfyWait()
{
    g_continueFlag = 1;
}

// Step of the Alt+keypad composition on the program-wide composition state.
void FollowAltKeypad(UINT vk, LPARAM flags, int modifiers)
{
    AltKeypadState state{g_asciiCode, g_asciiDigits, g_asciiOem};
    std::optional<int> code =
        StepAltKeypad(state, vk, flags, modifiers, g_numLockOn != 0, g_appState == StateRecording);
    g_asciiCode = state.code;
    g_asciiDigits = state.digits;
    g_asciiOem = state.oem;
    if (code)
        SetAsciiCode(*code);
}

// Counts the hook events being handled that the hook library sent (rather than posted).
class SentHookEventScope {
public:
    SentHookEventScope(int& depth, bool sent) : m_depth(depth), m_sent(sent)
    {
        if (m_sent)
            ++m_depth;
    }
    ~SentHookEventScope()
    {
        if (m_sent)
            --m_depth;
    }
    SentHookEventScope(const SentHookEventScope&) = delete;
    SentHookEventScope& operator=(const SentHookEventScope&) = delete;

private:
    int& m_depth;
    bool m_sent;
};

}  // namespace

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A clipboard change seen during a clipboard-set wait ends it at whatever message comes next;
    // the clipboard viewer's own message may arrive while the clipboard is still open.
    if (ClipboardSetWaitDone(g_waitState, g_clipboardSetSeen != 0, g_rightCtrl != 0)) {
        SatisfyWait();
        g_clipboardSetSeen = 0;
    }
    if (message != 0 && message == m_keybEventMsg) {
        // A key the hook library posted carries its modifiers and did not wait; its code is that
        // of a key. A key it sent waits for this answer, and the keys posted before it are still in
        // the queue behind this call: they come first, so the matcher sees the keys in their order.
        const bool posted = CarriedModifiers(lParam) >= 0;
        const int stateBefore = g_appState;
        const UINT vk = static_cast<UINT>(wParam & 0xFFFF);
        const bool plainPost = KeyEventOrigin(wParam, lParam) == KeyOrigin::Posted;
        SentHookEventScope sent(m_sentHookEventDepth, !posted);
        if (!posted && (lParam & kEventFollowsPostedKeys)) {
            lParam &= ~kEventFollowsPostedKeys;
            TakePostedKeyEvents();
        }
        LRESULT result = OnHookKeyEvent(wParam, lParam, posted ? HC_ACTION : GetHookProcCode());
        m_keyEventChangedNothing = plainPost && g_appState == stateBefore && vk != VK_CAPITAL &&
                                   vk != VK_NUMLOCK && vk != VK_SCROLL;
        m_idlePassOwed = m_idlePassOwed || !m_keyEventChangedNothing;
        return result;
    }
    // Sent here from elsewhere (another program, the hook thread), a message is handled inside the
    // wait for the next one: the key that comes after it must not skip the idle pass it needs.
    m_idlePassOwed = true;
    if (message != 0 && message == m_mouseEventMsg)
        return OnHookMouseEvent(wParam);
    if (message != 0 && message == m_shellEventMsg) {
        SentHookEventScope sent(m_sentHookEventDepth, true);
        // An activation empties the typed text: the keys typed before it come first.
        if (lParam & kEventFollowsPostedKeys) {
            int kind = GetHookProcCode();
            TakePostedKeyEvents();
            return OnHookShellEvent(kind, reinterpret_cast<HWND>(wParam));
        }
        return OnHookShellEvent(GetHookProcCode(), reinterpret_cast<HWND>(wParam));
    }
    switch (message) {
    case WM_DESTROYCLIPBOARD:
        if (g_waitState == WaitClipboardEmpty)
            SatisfyWait();
        break;
    case WM_DRAWCLIPBOARD:
        if (g_waitState == WaitClipboardSet)
            g_clipboardSetSeen = 1;
        OnDrawClipboard();
        break;
    case WM_CHANGECBCHAIN:
        OnChangeCbChain(reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_SET_APP_STATE:
        SetAppState(static_cast<int>(wParam));
        return 0;
    case WM_DISPATCH_DEFERRED_HITS:
        DispatchDeferredHits();
        return 0;
    case WM_RUN_PROGRAM_HOTKEY:
        RunDeferredProgramHotkey(static_cast<ProgramHotkey>(wParam));
        return 0;
    case WM_SHOW_HALT_MESSAGE:
        ShowHaltMessage(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_STOP_RECORDING:
        StopRecording(static_cast<DWORD>(wParam));
        return 0;
    case WM_RECORD_PAUSE_KEY:
        RunOwedPauseKey();
        return 0;
    default:
        break;
    }
    // The Window menu's entries (kWindowListBase + 1 to kWindowListLast) go on to the frame's command table, which selects
    // the document window.
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

// Our thread reads the input of the windows it owns. A key event the hook sent while one of them
// is in front arrived inside that read: the thread takes no further input until it returns.
bool CMainFrame::InsideOwnInput() const
{
    if (m_sentHookEventDepth == 0)
        return false;
    HWND front = g_input.getForegroundWindow();
    return front && GetWindowThreadProcessId(front, nullptr) == GetCurrentThreadId();
}

bool CMainFrame::IdlePassNeededAfter(const MSG& msg)
{
    const bool quiet = msg.hwnd == m_hWnd && msg.message != 0 && msg.message == m_keybEventMsg &&
                       m_keyEventChangedNothing && !m_idlePassOwed;
    if (!quiet)
        m_idlePassOwed = false;
    return !quiet;
}

void CMainFrame::TakePostedKeyEvents()
{
    // Posted messages only: under Wine a peek that may take input reads the display's next key
    // events on this thread, and their hook would wait on the hook thread, which waits here.
    MSG msg;
    while (PeekMessageA(&msg, m_hWnd, m_keybEventMsg, m_keybEventMsg, PM_REMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE))
        OnHookKeyEvent(msg.wParam, msg.lParam, HC_ACTION);
}

LRESULT CMainFrame::OnHookKeyEvent(WPARAM virtualKey, LPARAM keyFlags, int hookCode)
{
    try {
        return RouteHookKeyEvent(static_cast<UINT>(virtualKey), keyFlags, hookCode);
    } catch (...) {
        // A failing handler (a full input batch of the matcher, say) must not keep the key.
        return 0;
    }
}

int CMainFrame::RouteHookKeyEvent(UINT vk, LPARAM flags, int hookCode)
{
    const KeyOrigin origin = KeyEventOrigin(vk, flags);
    vk &= 0xFFFF;
    if (g_osVersion == 3 && vk == VK_CANCEL && g_appState == StatePlaying) {
        HaltPlayback(vk);
        return 0;
    }
    bool extended = (flags & kKeyFlagExtended) != 0;
    if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU)
        g_rightAlt = extended;
    if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL)
        g_rightCtrl = extended;

    KeyEventKeyboard keyboard = ReadKeyEventKeyboard(vk, flags);
    flags &= ~kKeyFlagCarriedBits;
    DWORD code = PressedKeyCode(vk, flags, keyboard.modifiers);
    DWORD keyTextCode = vk | static_cast<DWORD>(keyboard.modifiers) << 16;
    int recorderModifiers = keyboard.modifiers;
    if (g_osVersion == 1 || g_osVersion == 2) {
        // The hook of Windows 98 and Me sees modifiers the system's state misses.
        CorrectLegacyModifiers(keyboard, vk, code);
        code = keyTextCode = vk | static_cast<DWORD>(GetDllKeybState()) << 16;
        recorderModifiers = GetDllKeybState();
    }
    g_altDown = (keyboard.modifiers & ModAlt) != 0;
    g_ctrlDown = (keyboard.modifiers & ModCtrl) != 0;
    g_shiftDown = (keyboard.modifiers & ModShift) != 0;
    if (g_appState != StatePlaying) {
        g_capsLockOn = keyboard.state[VK_CAPITAL] & 1;
        g_numLockOn = keyboard.state[VK_NUMLOCK] & 1;
    }

    if (g_appState == StateRecording && g_ctrlDown) {
        // The recorder writes Ctrl as a tag of its own and wants the plain character.
        keyboard.state[VK_CONTROL] = keyboard.state[VK_LCONTROL] = keyboard.state[VK_RCONTROL] = 0;
    }
    KeyCharacters typed = TranslateKey(vk, keyboard.state, LayoutForTypedKey());
    // A QuickList or the chooser coming up (or in front) takes the key. A posted key went on to
    // the application already: it is not the window's to take.
    if (origin != KeyOrigin::Posted &&
        TakeChooserTypeAhead({vk, typed.First()}, keyboard.modifiers, origin == KeyOrigin::Kept)) {
        if (origin == KeyOrigin::Sent)
            ReplyMessage(1);
        return 1;
    }
    bool expandAfter = IsExpandAfterKey(ReadMatcherSettings().expandAfterPressing, vk, typed.count, typed.First());

    // The key's name matters only to a wait for keys (and costs a look at the window in front).
    CString keyText = g_waitState == WaitKey && !g_continueFlag ? HotkeyToText(keyTextCode) : CString();
    switch (DecideKeyWait(g_waitState, g_continueFlag != 0, g_waitText, vk, flags, typed.count, typed.First(),
                          keyText, std::span<const KeyEntry>(g_keyTable, g_keyTableCount))) {
    case KeyWaitOutcome::EnterSwallowed:
        g_continueFlag = 1;
        ReplyMessage(1);
        return 1;
    case KeyWaitOutcome::OtherKeyInPause:
        g_continueFlag = 0;
        break;
    case KeyWaitOutcome::Satisfied:
        g_continueFlag = 1;
        break;
    case KeyWaitOutcome::None:
        break;
    }
    FollowAltKeypad(vk, flags, keyboard.modifiers);

    switch (RouteKeyByState(g_appState)) {
    case KeyRoute::Matcher:
        OnKeyEventActive(expandAfter, vk, typed.count, typed.chars, code, static_cast<DWORD>(hookCode));
        break;
    case KeyRoute::Halt:
        HaltPlayback(vk);
        break;
    case KeyRoute::Recorder:
        RecordKeyEvent(vk, flags, code, typed.count, typed.chars, recorderModifiers);
        break;
    case KeyRoute::None:
        break;
    }
    return 0;
}

HKL CMainFrame::LayoutForTypedKey()
{
    // Asking for the layout of the window in front costs three round trips to the system on every
    // key (under Wine to its server, which also carries the keys on to the application); keys in a
    // burst reuse the answer, as the hook library reuses its look at the window in front.
    const DWORD now = g_clock.tickCount();
    if (!m_typedKeyLayout || now - m_typedKeyLayoutAt >= kFrontWindowFresh) {
        m_typedKeyLayout = g_keyboard.foregroundLayout();
        m_typedKeyLayoutAt = now;
    }
    return m_typedKeyLayout;
}

LRESULT CMainFrame::OnHookMouseEvent(WPARAM wParam)
{
    UINT mouseMessage = static_cast<UINT>(wParam);
    if (ClickSatisfiesWait(g_waitState, mouseMessage))
        SatisfyWait();
    switch (RouteMouseByState(g_appState, m_activated != 0, IsRecordingMouse(), g_waitState)) {
    case MouseRoute::Gesture:
        FeedMouseGesture(mouseMessage);
        break;
    case MouseRoute::GestureQuickList:
        FeedMouseGestureQuickList(mouseMessage);
        break;
    case MouseRoute::Recorder:
        RecordMouseEvent(mouseMessage);
        break;
    case MouseRoute::None:
        break;
    }
    return 0;
}

int CMainFrame::FeedMouseGesture(UINT mouseMessage)
{
    // A click elsewhere ends the word being typed: a text shortcut cannot span it.
    if (IsButtonPress(mouseMessage))
        ClearTypedText();
    StepMouseGesture(mouseMessage);
    return 1;
}

int CMainFrame::FeedMouseGestureQuickList(UINT mouseMessage)
{
    return FeedMouseGesture(mouseMessage);
}

LRESULT CMainFrame::OnHookShellEvent(int kind, HWND window)
{
    if (kind == HookShellActivated)
        ClearTypedText();
    bool matches = MatchWindowTitle(window, g_waitText, g_waitExact) != FALSE;
    if (ShellEventSatisfiesWait(kind, g_waitState, matches))
        SatisfyWait();
    return 0;
}

void CMainFrame::ClearTypedText()
{
    m_typedLength = 0;
    m_typedText[0] = '\0';
}
