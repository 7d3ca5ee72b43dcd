#include "hookdll/KeyboardHook.h"

#include "hookdll/HookProtocol.h"
#include "hookdll/HookState.h"
#include "hookdll/HookTick.h"
#include "hookdll/HookTimings.h"
#include "hookdll/KeyTiming.h"
#include "hookdll/WindowEvents.h"

namespace {

// Only the hook thread touches it. A low-level hook runs before the system's key state changes,
// so the system's own state cannot tell which modifiers are down with the current key.
BYTE s_keyState[256];

bool IsDown(int vk)
{
    return (s_keyState[vk] & 0x80) != 0;
}

void SetKey(int vk, bool down)
{
    s_keyState[vk] = down ? (s_keyState[vk] | 0x80) : (s_keyState[vk] & ~0x80);
}

struct SidePair {
    int generic, left, right;
};
constexpr SidePair kSidePairs[] = {
    {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}, {VK_MENU, VK_LMENU, VK_RMENU}};

void UpdateKeyState(DWORD vk, bool up)
{
    if (vk > 0xFF)
        return;
    if (!up && !IsDown(vk))
        s_keyState[vk] ^= 0x01;  // toggle bit, as Caps Lock shows it
    SetKey(vk, !up);
    // The left and right keys also move their generic key, as the system's key state does.
    for (const SidePair& pair : kSidePairs) {
        if (static_cast<int>(vk) == pair.left || static_cast<int>(vk) == pair.right)
            SetKey(pair.generic, IsDown(pair.left) || IsDown(pair.right));
    }
    int modifiers = 0;
    if (IsDown(VK_SHIFT))
        modifiers |= HookShiftBit;
    if (IsDown(VK_CONTROL))
        modifiers |= HookCtrlBit;
    if (IsDown(VK_MENU))
        modifiers |= HookAltBit;
    g_hook.modifiers = modifiers;
}

// The keystroke flags of a WM_KEYDOWN/WM_KEYUP lParam: repeat count 1, scan code, extended (bit
// 24), context (29), previous state (30), release (31).
LPARAM KeystrokeFlags(const KBDLLHOOKSTRUCT& info, bool up, bool wasDown)
{
    LPARAM flags = 1 | (static_cast<LPARAM>(info.scanCode & 0xFF) << 16);
    if (info.flags & LLKHF_EXTENDED)
        flags |= LPARAM(1) << 24;
    if (info.flags & LLKHF_ALTDOWN)
        flags |= LPARAM(1) << 29;
    if (wasDown)
        flags |= LPARAM(1) << 30;
    if (up)
        flags |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return flags;
}

// The window in front, and whether it is one of the program's. Asking the system is a round trip
// to the Wine server, which also carries every key of the hook: while the user types, the answer is
// taken again only when kFrontWindowFresh went by (a window that came in front since costs at most
// that long of keys posted rather than sent, or reported late).
struct FrontWindow {
    HWND window = nullptr;
    bool own = false;
};

const FrontWindow& WindowInFront()
{
    static FrontWindow s_front;
    static bool s_known;
    static DWORD s_askedAt;
    const DWORD now = GetTickCount();
    if (s_known && now - s_askedAt < kFrontWindowFresh)
        return s_front;
    s_known = true;
    s_askedAt = now;
    HWND front = GetForegroundWindow();
    if (front != s_front.window) {
        DWORD process = 0;
        GetWindowThreadProcessId(front, &process);
        s_front = {front, front && process == GetCurrentProcessId()};
    }
    return s_front;
}

// Where the platform reports no activations (Wine), the window poll finds them, up to a poll
// interval late, and later still on a busy machine: a shortcut typed right after a window came in
// front would have its first characters emptied out of the typed text by the activation reported
// after them. So a changed foreground is reported before the key.
void ReportFrontBeforeKey()
{
    static const bool s_polled = WindowPollNeeded();
    if (s_polled)
        ReportForeground(WindowInFront().window);
}

bool IsOwnInput(ULONG_PTR extraInfo, DWORD flags)
{
    return extraInfo == kOrbInputTag || (g_hook.expanding && (flags & LLKHF_INJECTED));
}

// True when the main window answers nonzero: the key is swallowed.
bool SendKey(DWORD vk, LPARAM flags)
{
    DWORD_PTR reply = 0;
    g_hook.hookCode = HC_ACTION;
    return SendToMainWindow(g_hook.keybEventMessage, vk, flags, reply) && reply != 0;
}

// Tells the main window without waiting; false when its queue would not take the message (full),
// and the key is then sent instead rather than lost to the program. A key kept for a window of the
// program (KeyWaitKeepTypeAhead) goes the same way: the program hands it on, however long it takes
// to answer, whereas a key that waited longer than the reply time would pass to the window in front.
bool PostKey(DWORD vk, LPARAM flags)
{
    HWND window = g_hook.mainWindow;
    if (!window || !PostMessageA(window, g_hook.keybEventMessage, vk, flags))
        return false;
    g_hook.postedSinceSent = true;
    return true;
}

} // namespace

void ResetKeyState()
{
    for (BYTE& key : s_keyState)
        key = 0;
    g_hook.modifiers = 0;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code != HC_ACTION)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    ORB_TIME_THIS_KEY();
    NoteHookSawInput();
    const auto& info = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    // Unicode key-ups lack the up flag in the hook data: the message tells.
    bool up = wParam == WM_KEYUP || wParam == WM_SYSKEYUP;
    bool wasDown = info.vkCode <= 0xFF && IsDown(info.vkCode);
    UpdateKeyState(info.vkCode, up);

    if (IsOwnInput(info.dwExtraInfo, info.flags))
        return CallNextHookEx(nullptr, code, wParam, lParam);
    NoteUserInput();
    WakeHookTick();
    KeyDeliveryFacts facts;
    facts.enabled = g_hook.enabled != 0;
    facts.hasWindow = g_hook.mainWindow.load() != nullptr;
    facts.up = up;
    facts.recording = g_hook.recording != 0;
    facts.waitEveryKey = g_hook.waitEveryKey != 0;
    facts.keepTypeAhead = g_hook.keepTypeAhead != 0;
    facts.vk = info.vkCode;
    const int modifiers = g_hook.modifiers;
    facts.modifiers = modifiers;
    facts.listed = IsKeyWaitListed(KeyWaitCode(info.vkCode, (info.flags & LLKHF_EXTENDED) != 0, modifiers));
    KeyDelivery delivery = DecideKeyDelivery(facts);
    if (delivery == KeyDelivery::Post) {
        facts.ownWindowInFront = WindowInFront().own;
        delivery = DecideKeyDelivery(facts);
    }
    if (delivery == KeyDelivery::Pass)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    ReportFrontBeforeKey();
    const LPARAM flags = KeystrokeFlags(info, up, wasDown);
    if (delivery == KeyDelivery::Post && PostKey(info.vkCode, CarryModifiers(flags, modifiers)))
        return CallNextHookEx(nullptr, code, wParam, lParam);
    if (delivery == KeyDelivery::Keep && PostKey(info.vkCode | kKeyKeptForProgram, CarryModifiers(flags, modifiers)))
        return 1;
    if (SendKey(info.vkCode, flags))
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
