/*
 * Replaces the program's input, keyboard, prompt, clock and sound calls with a simulation that
 * tests can inspect. The constructor points the seams at functions without captures, which reach
 * the live object through `current`, so only one FakeDesktop may exist at a time. Sent keys pass
 * through Record, which logs them and updates keyState; the key state seam answers from that
 * array, so the program sees the keys it has pressed. Typed later replays the log into text. Time
 * moves only when the program sleeps or waits.
 */
#include "tests/support/FakeDesktop.h"

#include <cctype>

FakeDesktop* FakeDesktop::current;

namespace {

// VkKeyScanEx of a US layout for the characters the tests use; -1 for the others.
SHORT UsKeyScan(char ch, HKL)
{
    ++FakeDesktop::current->vkScanCalls;
    unsigned char c = static_cast<unsigned char>(ch);
    // The low byte is the virtual key and the high byte the modifiers, 1 for Shift and 2 for Ctrl:
    // 'a' gives 0x41 and 'A' gives 0x141.
    if (c >= 'a' && c <= 'z')
        return static_cast<SHORT>(toupper(c));
    if (c >= 'A' && c <= 'Z')
        return static_cast<SHORT>(0x100 | c);
    if (c >= '0' && c <= '9')
        return static_cast<SHORT>(c);
    switch (c) {
    case ' ': return VK_SPACE;
    case '\r': return VK_RETURN;
    // A line feed is Ctrl+Enter, which KeyText shows as {ctrl+enter}.
    case '\n': return 0x200 | VK_RETURN;
    case '\t': return VK_TAB;
    case '!': return 0x100 | '1';
    case '(': return 0x100 | '9';
    case ')': return 0x100 | '0';
    case ',': return VK_OEM_COMMA;
    case '.': return VK_OEM_PERIOD;
    case '<': return 0x100 | VK_OEM_COMMA;
    case '>': return 0x100 | VK_OEM_PERIOD;
    case '/': return VK_OEM_2;
    case ':': return 0x100 | VK_OEM_1;
    }
    return -1;
}

// Indexed by the digit, so '0' gives ')' and '1' gives '!'. The key must be within '0' to '9'.
char ShiftedDigit(WORD vk)
{
    static const char kShifted[] = ")!@#$%^&*(";
    return kShifted[vk - '0'];
}

// Ctrl with a letter is shown with a caret, so Ctrl+V gives "^v". A key without a case of its own
// becomes its hex code, such as {25} for VK_LEFT.
std::string KeyText(WORD vk, bool shift, bool ctrl)
{
    if (vk >= 'A' && vk <= 'Z') {
        char letter = static_cast<char>(shift ? vk : tolower(vk));
        return ctrl ? std::string("^") + letter : std::string(1, letter);
    }
    if (vk >= '0' && vk <= '9')
        return std::string(1, shift ? ShiftedDigit(vk) : static_cast<char>(vk));
    switch (vk) {
    case VK_SPACE: return " ";
    case VK_RETURN: return ctrl ? "{ctrl+enter}" : "{enter}";
    case VK_TAB: return "{tab}";
    case VK_BACK: return "{back}";
    case VK_OEM_COMMA: return shift ? "<" : ",";
    case VK_OEM_PERIOD: return shift ? ">" : ".";
    case VK_OEM_2: return "/";
    case VK_OEM_1: return shift ? ":" : ";";
    }
    char hex[8];
    wsprintfA(hex, "{%02X}", vk);
    return hex;
}

bool IsModifier(WORD vk)
{
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_CAPITAL || vk == VK_NUMLOCK;
}

// Bit 0x80 means held and bit 1 is the toggle. The toggle flips only when a released key goes
// down, so repeats leave it alone: two full presses of Caps Lock go 0x00, 0x81, 0x01, 0x80, 0x00.
void SetKey(BYTE* state, WORD vk, bool up)
{
    if (!up && !(state[vk] & 0x80))
        state[vk] ^= 1;
    state[vk] = up ? (state[vk] & ~0x80) : (state[vk] | 0x80);
}

} // namespace

FakeDesktop::FakeDesktop()
{
    current = this;
    g_input.sendInput = [](UINT count, INPUT* inputs, int) -> UINT {
        // Batches count from 1, and all events of one call share a number, so tests can tell which
        // keys were sent together.
        int batch = ++current->m_batches;
        for (UINT i = 0; i < count; ++i) {
            const KEYBDINPUT& key = inputs[i].ki;
            bool unicode = key.dwFlags & KEYEVENTF_UNICODE;
            // A Unicode event carries its character in wScan, so that is what goes into the
            // event's vk.
            current->Record({unicode ? FakeEvent::Unicode : FakeEvent::Key, unicode ? key.wScan : key.wVk,
                             (key.dwFlags & KEYEVENTF_KEYUP) != 0, key.dwExtraInfo, batch, 0});
        }
        return count;
    };
    g_input.keybdEvent = [](BYTE vk, BYTE, DWORD flags, ULONG_PTR extraInfo) {
        current->Record({FakeEvent::Key, vk, (flags & KEYEVENTF_KEYUP) != 0, extraInfo, 0, flags});
    };
    g_input.mouseEvent = [](DWORD flags, DWORD, DWORD, DWORD, ULONG_PTR extraInfo) {
        current->Record({FakeEvent::Mouse, 0, false, extraInfo, 0, flags});
    };
    g_input.getCursorPos = [](POINT* point) -> BOOL {
        *point = current->cursor;
        return TRUE;
    };
    g_input.setCursorPos = [](int x, int y) -> BOOL {
        // The move is only logged; `cursor` keeps the value the test gave it.
        current->cursorMoves.push_back({x, y});
        return TRUE;
    };
    g_input.mouseButtonsSwapped = []() { return current->buttonsSwapped; };
    g_input.getForegroundWindow = []() { return current->foreground; };
    g_input.setForegroundWindow = [](HWND window) -> BOOL {
        current->foregroundCalls.push_back(window);
        return TRUE;
    };
    g_keyboard.getKeyState = [](int vk) -> SHORT {
        BYTE state = current->keyState[vk & 0xFF];
        // Rebuilds GetKeyState's format: 0x8000 for held, 1 for toggled, so 0x81 becomes 0x8001.
        return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 1));
    };
    g_keyboard.foregroundLayout = []() { return reinterpret_cast<HKL>(0x04090409); };
    g_keyboard.vkKeyScanEx = UsKeyScan;
    g_keyboard.mapVirtualKey = [](UINT code, UINT) -> UINT { return code & 0x7F; };
    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) -> int {
        current->messages.push_back({text, type});
        return IDOK;
    };
    g_clock.tickCount = []() { return current->tick; };
    g_clock.sleep = [](DWORD milliseconds) {
        // The clock advances before the callback, so onSleep sees the time after the sleep.
        current->tick += milliseconds;
        if (current->onSleep)
            current->onSleep();
    };
    g_clock.waitForMessages = [](DWORD milliseconds) -> DWORD {
        current->tick += milliseconds;
        return WAIT_TIMEOUT;
    };
    g_system.playSound = [](const char*, DWORD) -> BOOL { return TRUE; };
}

FakeDesktop::~FakeDesktop()
{
    // The seams go back first, because the fake functions dereference `current`.
    ResetSeams();
    current = nullptr;
}

void FakeDesktop::Record(FakeEvent event)
{
    events.push_back(event);
    if (event.kind == FakeEvent::Key)
        SetKey(keyState, event.vk, event.up);
}

// Replays the log from a blank keyboard, so keys a test has set directly in keyState do not affect
// the text.
std::string FakeDesktop::Typed() const
{
    std::string text;
    BYTE state[256] = {};
    for (const FakeEvent& event : events) {
        if (event.kind == FakeEvent::Unicode && !event.up) {
            char ansi = '?';
            wchar_t wide = static_cast<wchar_t>(event.vk);
            WideCharToMultiByte(1252, 0, &wide, 1, &ansi, 1, nullptr, nullptr);
            text += ansi;
        }
        if (event.kind != FakeEvent::Key)
            continue;
        // The state is updated before modifiers are skipped, so a held Shift counts for the next
        // key: Shift down, then A down gives "A".
        SetKey(state, event.vk, event.up);
        if (event.up || IsModifier(event.vk))
            continue;
        // Caps Lock is left out: the player switches it off around its typing.
        text += KeyText(event.vk, (state[VK_SHIFT] & 0x80) != 0, (state[VK_CONTROL] & 0x80) != 0);
    }
    return text;
}

std::vector<FakeEvent> FakeDesktop::KeyEvents(WORD vk) const
{
    std::vector<FakeEvent> found;
    for (const FakeEvent& event : events) {
        // The kind matters because a Unicode event's vk holds a character, and 'A' has the same
        // value as the A key.
        if (event.kind == FakeEvent::Key && event.vk == vk)
            found.push_back(event);
    }
    return found;
}
