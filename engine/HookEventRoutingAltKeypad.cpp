// Alt+numeric-keypad composition: the hook library types the composed character itself, so the
// program only follows the digits and tells it the code so far.

#include "engine/HookEventRouting.h"

namespace {

// Code page 437 to the ANSI code page for 127 to 255; box-drawing characters become "+", "-" or
// the broken bar.
constexpr unsigned char kOemToAnsiTable[129] = {
    166, 199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197, 201, 230, 198,
    244, 246, 242, 251, 249, 255, 214, 220, 162, 163, 165, 80,  131, 225, 237, 243, 250, 241, 209, 170,
    186, 191, 172, 172, 189, 188, 161, 171, 187, 166, 166, 166, 166, 166, 166, 166, 43,  43,  166, 166,
    43,  43,  43,  43,  43,  43,  45,  45,  43,  45,  43,  166, 166, 43,  43,  45,  45,  166, 45,  43,
    45,  45,  45,  45,  43,  43,  43,  43,  43,  43,  43,  43,  166, 95,  166, 166, 175, 97,  223, 71,
    112, 83,  115, 181, 116, 70,  84,  79,  100, 56,  102, 101, 110, 61,  177, 61,  61,  40,  41,  247,
    152, 176, 183, 183, 118, 110, 178, 166, 160,
};

// The keypad's keys as digits when Num Lock is off (their non-extended forms only: the separate
// navigation block sends the same keys with the extended bit).
int NavigationDigit(UINT vk)
{
    switch (vk) {
    case VK_INSERT: return 0;
    case VK_END: return 1;
    case VK_DOWN: return 2;
    case VK_NEXT: return 3;
    case VK_LEFT: return 4;
    case VK_CLEAR: return 5;
    case VK_RIGHT: return 6;
    case VK_HOME: return 7;
    case VK_UP: return 8;
    case VK_PRIOR: return 9;
    default: return -1;
    }
}

int Reset(AltKeypadState& state)
{
    state = AltKeypadState{};
    return -1;
}

}  // namespace

int OemToAnsi(int code)
{
    if (code < 127 || code > 255)
        return code;
    return kOemToAnsiTable[code - 127];
}

int KeypadDigit(UINT vk, LPARAM flags, bool numLockOn)
{
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return static_cast<int>(vk - VK_NUMPAD0);
    if ((flags & kKeyFlagExtended) || numLockOn)
        return -1;
    return NavigationDigit(vk);
}

std::optional<int> StepAltKeypad(AltKeypadState& state, UINT vk, LPARAM flags, int modifiers, bool numLockOn,
                                 bool recording)
{
    if (modifiers != ModAlt)
        return Reset(state);
    // While recording the releases arrive too; each digit counts once, on its release.
    if (recording && !(flags & kKeyFlagRelease))
        return std::nullopt;
    int digit = KeypadDigit(vk, flags, numLockOn);
    if (digit < 0)
        return Reset(state);
    state.digits += 1;
    if (state.digits == 1 && digit == 0)
        state.oem = 0;
    // Kept modulo 256: the composed character is the code modulo 256 anyway, and a long run of
    // digits can then never overflow.
    state.code = (state.code * 10 + digit) % 256;
    return state.oem == 1 ? OemToAnsi(state.code) : state.code;
}
