#pragma once
// Which keys the keyboard hook holds until the main window has decided, as plain functions.
//
// Waiting for the main window costs every key a round trip through the system to our
// user-interface thread and back before the application in front gets it; while that thread is
// busy, the key waits the whole reply time. Only a key the program may swallow needs the answer:
// the program publishes which keys those are (the codes of its key shortcuts and hotkeys, or every
// key while it is in a state that may take any key), and the hook posts the others, so that the
// program still sees every key, in order, without holding it.

#include "hookdll/HookProtocol.h"

#include <windows.h>

#include <cstdint>

// Key codes as the program compares them: virtual key (the keypad's Enter as 0x10D) with the
// modifier bits (HookModifierBits) above bit 16.
constexpr DWORD kKeyWaitKeys = 0x200;
constexpr DWORD kKeyWaitCodes = kKeyWaitKeys * 8;
constexpr DWORD kKeyWaitWords = kKeyWaitCodes / 32;

constexpr DWORD KeyWaitCode(DWORD vk, bool extended, int modifiers)
{
    DWORD key = vk == VK_RETURN && extended ? 0x10D : vk;
    return key | static_cast<DWORD>(modifiers & 7) << 16;
}

// The bit of a code in the published set, or -1 for a code outside it (such a code always waits).
constexpr int KeyWaitBit(DWORD code)
{
    DWORD key = code & 0xFFFF;
    DWORD modifiers = code >> 16;
    if (key >= kKeyWaitKeys || modifiers > 7)
        return -1;
    return static_cast<int>(modifiers * kKeyWaitKeys + key);
}

enum class KeyDelivery {
    Pass,  // not for the program: straight on
    Post,  // the program is told, the key goes on at once
    Send,  // the key waits for the program's answer (nonzero: swallowed)
    Keep,  // swallowed at once and posted to the program, for a window of it that is coming up
};

struct KeyDeliveryFacts {
    bool ownInput = false;     // the program's own synthesized input
    bool enabled = false;      // EnableHook
    bool hasWindow = false;    // a main window to tell
    bool up = false;           // a release
    bool recording = false;    // releases are delivered too
    bool waitEveryKey = true;  // the program may take any key now
    bool keepTypeAhead = false;  // a window of the program that takes keys is coming up
    int modifiers = 0;           // HookModifierBits held with the key
    bool listed = false;       // the key's code is in the published set
    // A window of the program is in front. The key goes to the program's own thread then, and a
    // posted key read there later would have it bring its key state up to the system's newer one
    // before its own key messages (Ctrl+S would reach the window without the Ctrl): such keys wait.
    bool ownWindowInFront = false;
    DWORD vk = 0;
};

constexpr KeyDelivery DecideKeyDelivery(const KeyDeliveryFacts& key)
{
    if (key.ownInput || !key.enabled || !key.hasWindow || (key.up && !key.recording))
        return KeyDelivery::Pass;
    if (key.keepTypeAhead && !key.up && IsTypeAheadKey(key.vk, key.modifiers))
        return KeyDelivery::Keep;
    // Enter ends a <pause> and is swallowed there; Ctrl+Break halts a playback. Both are rare
    // enough in typing to wait always, whatever the program published.
    if (key.up || key.waitEveryKey || key.listed || key.ownWindowInFront || key.vk == VK_RETURN ||
        key.vk == VK_CANCEL)
        return KeyDelivery::Send;
    return KeyDelivery::Post;
}
