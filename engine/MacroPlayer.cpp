// PlayMacro: one playback of an item's macro, from the start steps through the repetitions to the
// end steps that give the keyboard, mouse, foreground window and cursor back.
#include "engine/MacroPlayer.h"

#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/FocusHandBack.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "hookdll/HookProtocol.h"
#include "model/Item.h"
#include "model/MacroLog.h"
#include "model/Settings.h"
#include "res/resource.h"

#include <mmsystem.h>

#include <cstring>
#include <string>

namespace {

constexpr int kPauseStep = 200;
constexpr int kKeyTagPause = 30;
constexpr UINT kPaintBroadcastTimeout = 200;

// Depth of nested playbacks (<run>, <extmacro>, <actwin>, QuickLists) and the mark that a halt or
// <exitmacro> cut one of them short: every enclosing playback ends too. One playback runs at a
// time, on the user-interface thread or on the thread of a separate-process item.
std::atomic<int> s_depth{0};
std::atomic<bool> s_aborted{false};

class DepthGuard {
public:
    DepthGuard()
    {
        if (s_depth >= kMaxPlaybackDepth)
            throw kErrorPlaybackTooDeep;
        ++s_depth;
    }
    ~DepthGuard()
    {
        if (--s_depth == 0)
            s_aborted = false;
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

CString LoadMessage(UINT id)
{
    char text[512] = "";
    LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof(text));
    return text;
}

// The taskbar and the desktop take no keys.
bool CanTakeKeys(HWND target)
{
    if (!target || !IsWindow(target))
        return false;
    char className[64] = "";
    GetClassNameA(target, className, sizeof(className));
    return strcmp(className, "Shell_TrayWnd") != 0 && strcmp(className, "Progman") != 0;
}

void SendLockKeyToggle(WORD vk)
{
    KeyboardInputArray batch;
    batch.Add(vk, 0).Add(vk, KEYEVENTF_KEYUP).Send();
}

bool NeedsNumLockOff(const CString& macro)
{
    static const char* const kNavigationTags[] = {"<pgup>", "<pgdn>", "<end>", "<home>",
                                                  "<left>", "<up>",   "<right>", "<down>"};
    if (macro.Find("<shift>") < 0)
        return false;
    for (const char* tag : kNavigationTags) {
        if (macro.Find(tag) > 0)
            return true;
    }
    return false;
}

bool IsModifierDown(int generic, int left, int right)
{
    return (g_keyboard.getKeyState(generic) & 0x8000) || (g_keyboard.getKeyState(left) & 0x8000)
        || (g_keyboard.getKeyState(right) & 0x8000);
}

bool IsMouseTag(const char* name)
{
    static const char* const kMouseTags[] = {"mlbd", "mlbu", "mmbd", "mmbu", "mrbd", "mrbu"};
    for (const char* tag : kMouseTags) {
        if (strncmp(name, tag, 4) == 0)
            return true;
    }
    return false;
}

// Windows that a mouse tag uncovered repaint; a hung one is skipped, never waited for.
void BroadcastPaint()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(HWND_BROADCAST, WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, kPaintBroadcastTimeout, &result);
}

// True when the main window was minimised here and the system is to bring the window behind it
// forward.
bool MinimizeMainWindow()
{
    HWND main = g_mainFrame.window;
    if (!g_minimizeOnPlay || g_testingShortcut || !main || !IsWindowVisible(main) || IsIconic(main))
        return false;
    // From the thread of a separate-process item the main window's own thread must not be waited on.
    // On its own thread it is minimised before the macro goes on: a window of ours that the macro
    // opens (a QuickList, a chooser) would be hidden along with its owner by a later minimise.
    if (GetWindowThreadProcessId(main, nullptr) == GetCurrentThreadId())
        ShowWindow(main, SW_MINIMIZE);
    else
        ShowWindowAsync(main, SW_MINIMIZE);
    return true;
}

bool IsMainWindowOrOwned(HWND window, HWND main)
{
    return window && (window == main || GetAncestor(window, GA_ROOTOWNER) == main);
}

constexpr int kHandOverSteps = 50;
constexpr int kHandOverStepMs = 10;

// A macro started from the program's own window (the list's Run, a toolbar button) types into the
// window that comes forward once the program is minimised. The system moves the foreground a
// moment after the minimise, and that window's thread handles the activation later still; keys
// sent before would reach no control or be selected over, so the playback waits for both, a
// bounded time.
HWND WaitForWindowBehind(HWND main)
{
    for (int step = 0; step < kHandOverSteps; ++step) {
        HWND front = g_input.getForegroundWindow();
        if (front && !IsMainWindowOrOwned(front, main)) {
            WaitForActivationHandled(front);
            return front;
        }
        WaitWithPump(kHandOverStepMs);
    }
    return nullptr;
}

class Playback {
public:
    Playback(CItem* item, HWND target) : m_item(item), m_target(target) {}

    void Run(int eraseAbbreviation);

private:
    void Start(int eraseAbbreviation);
    void Repeat();
    bool Interrupted();
    void WaitWhilePaused();
    bool PasteRepetition();
    bool TypeRepetition();
    void Walk();
    bool RunExecutor(const TagHandlerEntry& entry, int& position);
    void ShowError(UINT id, UINT type);
    void End();
    void ReleaseMouseButtons();

    CItem* m_item;
    HWND m_target;
    std::string m_text;  // a private copy: nothing during the playback can change what plays
    bool m_restoreCursor = false;
    POINT m_cursor = {};
    bool m_interrupted = false;
    bool m_paste = false;
    bool m_numLockOff = false;
};

void Playback::Run(int eraseAbbreviation)
{
    Start(eraseAbbreviation);
    Repeat();
    End();
}

void Playback::Start(int eraseAbbreviation)
{
    m_text.assign(m_item->m_macro.GetString(), static_cast<size_t>(m_item->m_macro.GetLength()));
    g_currentItem = m_item;
    ForgetTypingLayout();
    if (GetLogMacroExecution() && g_macroLog)
        g_macroLog->WriteItemLine("Expanding macro", m_item);
    if (GetPlaySound())
        g_system.playSound(GetPlaySoundFileName(), SND_FILENAME | SND_ASYNC);
    if (eraseAbbreviation)
        EraseAbbreviation(m_item);
    g_leftHeld = g_rightHeld = g_middleHeld = 0;
    g_cancelFlag = 0;
    if (!m_target) {
        HWND pending = g_pendingTarget.exchange(nullptr);
        m_target = pending ? pending : g_input.getForegroundWindow();
    }
    if (m_item->m_macro.Find("<qlist>") < 0)
        m_restoreCursor = g_input.getCursorPos(&m_cursor) != FALSE;
    HWND main = g_mainFrame.window;
    const bool fromOurWindow = IsMainWindowOrOwned(m_target, main);
    if (MinimizeMainWindow() && fromOurWindow) {
        if (HWND behind = WaitForWindowBehind(main))
            m_target = behind;
    }
    m_item->ShouldPassTextThroughClipboard();
    m_paste = m_item->m_passTextThroughClipboard != 0;
    if (g_capsLockOn && !m_paste)
        SendLockKeyToggle(VK_CAPITAL);
    m_numLockOff = g_numLockOn && !m_paste && NeedsNumLockOff(m_item->m_macro);
    if (m_numLockOff)
        SendLockKeyToggle(VK_NUMLOCK);
}

void Playback::Repeat()
{
    for (int i = 0; i < m_item->m_repeatCount; ++i) {
        if (Interrupted())
            return;
        bool goOn = m_paste ? PasteRepetition() : TypeRepetition();
        if (!goOn)
            return;
    }
}

constexpr int kFocusBackSteps = 50;
constexpr int kFocusBackStepMs = 10;

// A pause toggled from the tray icon puts the shell's tray in front (a click activates it): the
// window the macro types into comes back before the macro goes on.
void Playback::WaitWhilePaused()
{
    if (!g_pauseFlag)
        return;
    while (g_pauseFlag && !g_stopFlag)
        WaitWithPump(kPauseStep);
    HWND actWindow = g_lastActivatedWindow.load();
    HWND back = actWindow ? actWindow : m_target;
    if (g_stopFlag || !back || g_input.getForegroundWindow() == back)
        return;
    HandFocusBack(back);
    // The switch may take a moment under load: a key sent before it lands goes to the tray.
    for (int step = 0; step < kFocusBackSteps && g_input.getForegroundWindow() != back; ++step)
        WaitWithPump(kFocusBackStepMs);
}

bool Playback::Interrupted()
{
    WaitWhilePaused();
    if (g_stopFlag || CurrentAppState() == StateActive || s_aborted) {
        m_interrupted = true;
        s_aborted = true;
    }
    return m_interrupted;
}

// The whole text as it stands, tags included, through the clipboard and one Ctrl+V. The clipboard
// keeps the text afterwards.
bool Playback::PasteRepetition()
{
    if (!CanTakeKeys(m_target)) {
        ShowError(IDP_NO_KEY_FOCUS, MB_OK | MB_SYSTEMMODAL | MB_ICONERROR | TopmostMessageBoxFlag());
        return false;
    }
    HWND parent = g_mainFrame.window ? g_mainFrame.window : HWND_MESSAGE;
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_MULTILINE, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PASTE_EDIT)),
                                GetModuleHandleA(nullptr), nullptr);
    if (!edit)
        return true;
    SetWindowTextA(edit, m_text.c_str());
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_COPY, 0, 0);
    KeyboardInputArray batch;
    batch.AddCtrlV().Send();
    DestroyWindow(edit);
    return true;
}

bool Playback::TypeRepetition()
{
    if (!CanTakeKeys(m_target) && HasNoCommandTags(m_item)) {
        ShowError(IDP_NO_KEY_FOCUS, MB_OK);
        return false;
    }
    Walk();
    return true;
}

void Playback::Walk()
{
    const char* text = m_text.c_str();
    int length = static_cast<int>(m_text.size());
    int position = 0;
    while (position < length && text[position] != '\0') {
        WaitWhilePaused();
        if (g_stopFlag) {
            g_stopFlag = 0;
            return;
        }
        if (s_aborted)
            return;
        if (text[position] != '<') {
            TypeChar(text[position++]);
            continue;
        }
        ++position;
        const char* close = static_cast<const char*>(memchr(text + position, '>', length - position));
        TagLookupResult tag = close ? LookupTagName(text + position, close - (text + position)) : TagLookupResult{};
        if (tag.handler) {
            position = static_cast<int>(close - text) + 1;
            ForgetTypingLayout();
            if (!RunExecutor(*tag.handler, position))
                return;
            ForgetTypingLayout();
        } else if (tag.key) {
            position = static_cast<int>(close - text) + 1;
            PressKeyTag(*tag.key);
            WaitWithPump(kKeyTagPause);
            ForgetTypingLayout();
        } else {
            TypeChar('<');
        }
    }
}

// False when the repetition ends here: the executor threw, or asked for it with the length -1.
bool Playback::RunExecutor(const TagHandlerEntry& entry, int& position)
{
    char output[kTagOutputSize];
    int outputLength = 0;
    try {
        entry.handler(m_text.c_str(), position, output, outputLength, 0);
    } catch (...) {
        ShowError(IDP_EXPANSION_ERROR, MB_OK);
        m_restoreCursor = false;
        return false;
    }
    if (IsMouseTag(entry.name))
        BroadcastPaint();
    if (outputLength == -1) {
        m_restoreCursor = false;
        return false;
    }
    if (outputLength > kTagOutputSize)
        outputLength = kTagOutputSize;
    TypeText(output, outputLength);
    return true;
}

void Playback::ShowError(UINT id, UINT type)
{
    g_errorText = LoadMessage(id);
    g_prompts.messageBox(nullptr, g_errorText, kProgramCaption, type);
}

void Playback::End()
{
    if (g_capsLockOn && !m_paste)
        SendLockKeyToggle(VK_CAPITAL);
    if (m_numLockOff)
        SendLockKeyToggle(VK_NUMLOCK);
    ReleaseMouseButtons();
    if (GetLogMacroExecution() && g_macroLog)
        g_macroLog->WriteLine("Expansion done");
    if (IsModifierDown(VK_MENU, VK_LMENU, VK_RMENU))
        SendKeyEvent(VK_MENU, KEYEVENTF_KEYUP);
    if (IsModifierDown(VK_CONTROL, VK_LCONTROL, VK_RCONTROL))
        SendKeyEvent(VK_CONTROL, KEYEVENTF_KEYUP);
    if (IsModifierDown(VK_SHIFT, VK_LSHIFT, VK_RSHIFT))
        SendKeyEvent(VK_SHIFT, KEYEVENTF_KEYUP);
    if (m_interrupted)
        g_input.setForegroundWindow(m_target);
    if (g_pendingTarget) {
        HWND activated = g_lastActivatedWindow.exchange(nullptr);
        if (activated)
            g_input.setForegroundWindow(activated);
        else if (!g_openFailed)
            g_input.setForegroundWindow(m_target);
    }
    if (m_restoreCursor)
        g_input.setCursorPos(m_cursor.x, m_cursor.y);
    // A halt or <exitmacro> ends every enclosing playback as well, even when it came in the last
    // repetition of a nested one.
    if (g_stopFlag || CurrentAppState() == StateActive)
        s_aborted = true;
    g_stopFlag = 0;
}

void Playback::ReleaseMouseButtons()
{
    bool swapped = g_mouseSwapped != 0;
    if (g_leftHeld.exchange(0))
        g_input.mouseEvent(swapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, kOrbInputTag);
    if (g_rightHeld.exchange(0))
        g_input.mouseEvent(swapped ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, 0, 0, 0, kOrbInputTag);
    if (g_middleHeld.exchange(0))
        g_input.mouseEvent(MOUSEEVENTF_MIDDLEUP, 0, 0, 0, kOrbInputTag);
}

} // namespace

void PlayMacro(CItem* item, int eraseAbbreviation, HWND target)
{
    DepthGuard depth;
    g_mouseSwapped = g_input.mouseButtonsSwapped() ? 1 : 0;
    if (!item)
        return;
    Playback playback(item, target);
    playback.Run(eraseAbbreviation);
}

bool IsPlaybackRunning()
{
    return s_depth > 0;
}
