// Reading the keyboard for one key event of the hook library.

#include "engine/HookEventRouting.h"

#include "engine/HookLibrary.h"
#include "platform/Seams.h"

#include <cstring>

namespace {

constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;
constexpr LPARAM kKeyFlagWasDown = LPARAM(1) << 30;

void SetDown(BYTE* state, int vk, bool down)
{
    state[vk] = down ? (state[vk] | kDown) : (state[vk] & ~kDown);
}

bool IsToggleKey(UINT vk)
{
    return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL;
}

}  // namespace

// The modifiers of the event win over the thread's array: the three generic modifier entries are
// set or cleared to agree with keyboard.modifiers, while the left and right entries stay as the
// system gave them.
KeyEventKeyboard ReadKeyEventKeyboard(UINT vk, LPARAM flags)
{
    KeyEventKeyboard keyboard{};
    // Asking for one key first brings the thread's keyboard array up to date.
    g_keyboard.getKeyState(VK_CAPITAL);
    g_keyboard.getKeyboardState(keyboard.state);
    // A posted key brings the modifiers held with it; the library's state may have moved on since.
    int carried = CarriedModifiers(flags);
    keyboard.modifiers = carried >= 0 ? carried : GetDllKeybState() & (ModShift | ModCtrl | ModAlt);
    SetDown(keyboard.state, VK_SHIFT, keyboard.modifiers & ModShift);
    SetDown(keyboard.state, VK_CONTROL, keyboard.modifiers & ModCtrl);
    SetDown(keyboard.state, VK_MENU, keyboard.modifiers & ModAlt);
    // Only the first press flips the lock bit; an auto-repeat, which has bit 30 set, or the
    // release would flip it back.
    bool firstPress = !(flags & kKeyFlagRelease) && !(flags & kKeyFlagWasDown);
    if (IsToggleKey(vk) && firstPress)
        keyboard.state[vk] ^= kToggled;
    return keyboard;
}

KeyCharacters TranslateKey(UINT vk, const BYTE* state, HKL layout)
{
    KeyCharacters result{};
    WORD buffer[2] = {};
    int count = g_keyboard.toAsciiEx(vk, 0, state, buffer, 0, layout);
    // The characters come packed as bytes; a dead key gives a negative count.
    result.count = count > 0 ? (count > 2 ? 2 : count) : 0;
    // Both words, four bytes, are copied, so chars needs room for them; the terminator then cuts
    // the text at count. A dead key or a key without a character ends as count 0 and an empty
    // string.
    memcpy(result.chars, buffer, sizeof(buffer));
    result.chars[result.count] = '\0';
    return result;
}

namespace {

struct ModifierKeys {
    int bit;
    int generic, left, right;
};
constexpr ModifierKeys kModifierKeys[] = {
    {ModAlt, VK_MENU, VK_LMENU, VK_RMENU},
    {ModCtrl, VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
    {ModShift, VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
};

bool SystemShowsDown(const ModifierKeys& keys)
{
    for (int vk : {keys.generic, keys.left, keys.right}) {
        // The high bit means the key is down; the low bit is only the toggle.
        if (g_keyboard.getKeyState(vk) & 0x8000)
            return true;
    }
    return false;
}

}  // namespace

// Modifiers are only added here, never cleared, so the keyboard must already be filled in. The
// event's own key counts as down whatever the system shows.
void CorrectLegacyModifiers(KeyEventKeyboard& keyboard, UINT vk, DWORD pressedCode)
{
    for (const ModifierKeys& keys : kModifierKeys) {
        bool isThisKey = vk == static_cast<UINT>(keys.generic) || vk == static_cast<UINT>(keys.left) ||
                         vk == static_cast<UINT>(keys.right);
        if (!SystemShowsDown(keys) && !isThisKey)
            continue;
        SetDown(keyboard.state, keys.generic, true);
        keyboard.modifiers |= keys.bit;
    }
    int hookModifiers = GetDllKeybState();
    // With vk 0x41 and hook modifiers 2 the code is 0x20041. If pressedCode is the same, the
    // hook's modifiers are not merged, and only those found by the loop above are added.
    if ((vk | static_cast<DWORD>(hookModifiers) << 16) == pressedCode)
        return;
    for (const ModifierKeys& keys : kModifierKeys) {
        if (!(hookModifiers & keys.bit))
            continue;
        SetDown(keyboard.state, keys.generic, true);
        keyboard.modifiers |= keys.bit;
    }
}
