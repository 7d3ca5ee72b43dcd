#include "dialogs/pickers/HotKeyCaptureRules.h"

#include "model/HotkeyText.h"

namespace {

constexpr WORD kPrintScreen = VK_SNAPSHOT;

bool IsNamedKey(WORD key)
{
    return HotkeyNameMap.count(key) != 0;
}

bool IsRefusedKey(WORD key)
{
    return HotkeyExtraKeyMap.count(key) != 0;
}

} // namespace

HotKeyVerdict CaptureHotKey(HotKeyCapture& capture, const HotKeyEvent& event, bool modifierKeysMode)
{
    if (event.virtualKey == VK_TAB || event.virtualKey == VK_ESCAPE)
        return HotKeyVerdict::Pass;
    if (HotkeyNameMap.empty())
        BuildKeyNameMaps();
    WORD key = event.virtualKey == VK_RETURN && event.extended ? HotkeyNumEnterKey : event.virtualKey;
    if (!event.keyUp) {
        capture.complete = false;
        if (IsRefusedKey(key)) {
            capture.key = 0;
        } else {
            bool typesSomething = IsNamedKey(key) || event.hasCharacter;
            if (typesSomething != modifierKeysMode) {
                capture.key = key;
                capture.modifiers = event.modifiers;
            }
        }
    } else if (key == capture.key) {
        capture.complete = true;
    }
    // Until the key is released the modifiers follow the ones pressed; one let go before the key
    // (people, and xdotool, release Ctrl a moment before the letter) stays part of the shortcut.
    if (!capture.complete) {
        if (event.keyUp && capture.key != 0)
            capture.modifiers |= event.modifiers;
        else
            capture.modifiers = event.modifiers;
    }
    // Print Screen often arrives as a release alone: whatever the event, it is the whole shortcut.
    if (key == kPrintScreen) {
        capture.key = key;
        capture.modifiers = event.modifiers;
        capture.complete = true;
    }
    return HotKeyVerdict::Swallow;
}

WORD ModifiersAfterKey(WORD held, WORD virtualKey, bool keyUp)
{
    WORD flag = 0;
    switch (virtualKey) {
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT: flag = HotkeyShift; break;
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL: flag = HotkeyCtrl; break;
    case VK_MENU: case VK_LMENU: case VK_RMENU: flag = HotkeyAlt; break;
    default: return held;
    }
    return static_cast<WORD>(keyUp ? held & ~flag : held | flag);
}

HotKeyCapture CaptureAfterFocusLoss(const HotKeyCapture& capture)
{
    if (capture.complete)
        return capture;
    return HotKeyCapture{};
}

DWORD CapturedHotKey(const HotKeyCapture& capture)
{
    return capture.complete ? MakeHotkey(capture.modifiers, capture.key) : 0;
}

bool IsLoneModifierText(const CString& text)
{
    return text == "Shift + " || text == "Ctrl + " || text == "Alt + ";
}

bool ShowsCaptureText(const CString& text, bool complete)
{
    return complete || !IsLoneModifierText(text);
}
