/*
 * Decides what a hook event means without acting on it: who takes a key or mouse message in the
 * present program state, and whether an event ends the running wait. The functions here work from
 * their arguments alone and return a verdict for the caller to carry out; they leave the globals
 * defined beside them untouched.
 */
#include "engine/HookEventRouting.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "hookdll/HookProtocol.h"

int g_asciiCode = 0;
int g_asciiDigits = 0;
int g_asciiOem = 1;
int g_clipboardSetSeen = 0;
CString g_waitText;
int g_waitExact = 0;

UINT EffectiveKey(UINT vk, LPARAM flags)
{
    // Windows reports both Enter keys as VK_RETURN and sets the extended flag for the keypad's, so
    // that one becomes 0x10D and the main one stays 0x0D.
    return vk == VK_RETURN && (flags & kKeyFlagExtended) ? kKeypadEnter : vk;
}

DWORD PressedKeyCode(UINT vk, LPARAM flags, int modifiers)
{
    // Ctrl+Shift+A has modifiers 3 and key 0x41, giving 0x00030041. Even 0x10D stays below bit 16,
    // so key and modifiers cannot overlap.
    return EffectiveKey(vk, flags) | static_cast<DWORD>(modifiers) << 16;
}

bool IsExpandAfterKey(int expandAfterSetting, UINT vk, int charCount, char firstChar)
{
    switch (expandAfterSetting) {
    case 0:
        return vk == VK_SPACE;
    case 1:
        return vk == VK_TAB;
    case 2:
        return charCount > 0 && firstChar == '.';
    case 3:
        return charCount > 0 && firstChar == ',';
    case 4:
        return charCount > 0 && firstChar == ';';
    default:
        return false;
    }
}

KeyOrigin KeyEventOrigin(WPARAM wParam, LPARAM flags)
{
    // Tested first, so a kept key is Kept whatever modifiers its flags carry.
    if (wParam & kKeyKeptForProgram)
        return KeyOrigin::Kept;
    return CarriedModifiers(flags) >= 0 ? KeyOrigin::Posted : KeyOrigin::Sent;
}

KeyRoute RouteKeyByState(int appState)
{
    switch (appState) {
    case StateActive:
        return KeyRoute::Matcher;
    case StatePlaying:
        return KeyRoute::Halt;
    case StateRecording:
        return KeyRoute::Recorder;
    default:
        return KeyRoute::None;
    }
}

namespace {

// Each key tag of the wait text that names this key satisfies the wait; every key tag found is
// taken out of the text, so the letters of "<enter>" cannot be matched as typed characters later.
// The keypad's Enter answers both to its own tag and to "<enter>".
bool MatchKeyTags(CString& waitText, UINT vk, LPARAM flags, std::span<const KeyEntry> keyNames)
{
    UINT effective = EffectiveKey(vk, flags);
    bool satisfied = false;
    for (const KeyEntry& key : keyNames) {
        CString tag = CString("<") + key.name + ">";
        int at = waitText.Find(tag);
        if (at < 0)
            continue;
        UINT keyVk = static_cast<UINT>(key.virtualKey);
        if (keyVk == vk || keyVk == effective)
            satisfied = true;
        waitText.Delete(at, tag.GetLength());
    }
    return satisfied;
}

KeyWaitOutcome DecidePauseEnter(UINT vk, int charCount)
{
    // Keys that produce no character, such as Shift or the arrows, leave the pause alone. Enter
    // gets past this test because it produces a carriage return.
    if (charCount <= 0)
        return KeyWaitOutcome::None;
    return vk == VK_RETURN ? KeyWaitOutcome::EnterSwallowed : KeyWaitOutcome::OtherKeyInPause;
}

}  // namespace

KeyWaitOutcome DecideKeyWait(int waitState, bool continueSet, const CString& waitText, UINT vk, LPARAM flags,
                             int charCount, char firstChar, const CString& keyText, std::span<const KeyEntry> keyNames)
{
    if (waitState == WaitEnter)
        return DecidePauseEnter(vk, charCount);
    // Once the continue flag is set the wait has been met, and further keys are not claimed for
    // it.
    if (waitState != WaitKey || continueSet)
        return KeyWaitOutcome::None;
    // Tags are cut from a copy, because the key text below is looked up in the whole waitText.
    // With "<enter>x", typing e searches only "x" and fails, while typing x succeeds.
    CString rest = waitText;
    if (MatchKeyTags(rest, vk, flags, keyNames))
        return KeyWaitOutcome::Satisfied;
    if (charCount > 0 && firstChar != '\0' && rest.Find(firstChar) >= 0)
        return KeyWaitOutcome::Satisfied;
    if (!keyText.IsEmpty() && waitText.Find(keyText) >= 0)
        return KeyWaitOutcome::Satisfied;
    return KeyWaitOutcome::None;
}

bool ClickSatisfiesWait(int waitState, UINT mouseMessage)
{
    // A click counts at its release, or at the double-click message that stands for a second
    // press. The NC messages cover title bars and borders.
    switch (waitState) {
    case WaitLeftClick:
        return mouseMessage == WM_LBUTTONUP || mouseMessage == WM_LBUTTONDBLCLK ||
               mouseMessage == WM_NCLBUTTONUP || mouseMessage == WM_NCLBUTTONDBLCLK;
    case WaitMiddleClick:
        return mouseMessage == WM_MBUTTONUP || mouseMessage == WM_MBUTTONDBLCLK ||
               mouseMessage == WM_NCMBUTTONUP || mouseMessage == WM_NCMBUTTONDBLCLK;
    case WaitRightClick:
        return mouseMessage == WM_RBUTTONUP || mouseMessage == WM_RBUTTONDBLCLK ||
               mouseMessage == WM_NCRBUTTONUP || mouseMessage == WM_NCRBUTTONDBLCLK;
    default:
        return false;
    }
}

MouseRoute RouteMouseByState(int appState, bool activated, bool recordMouse, int waitState)
{
    if (appState == StateActive && activated)
        return MouseRoute::Gesture;
    if (appState == StateQuickList && activated)
        return MouseRoute::GestureQuickList;
    // Recording takes the mouse only while no wait is running; the two gesture routes ignore the
    // wait state and depend on activated instead.
    if (appState == StateRecording && recordMouse && waitState == WaitNone)
        return MouseRoute::Recorder;
    return MouseRoute::None;
}

bool IsButtonPress(UINT mouseMessage)
{
    return mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN || mouseMessage == WM_MBUTTONDOWN ||
           mouseMessage == WM_NCLBUTTONDOWN || mouseMessage == WM_NCRBUTTONDOWN ||
           mouseMessage == WM_NCMBUTTONDOWN;
}

bool IsButtonRelease(UINT mouseMessage)
{
    return mouseMessage == WM_LBUTTONUP || mouseMessage == WM_RBUTTONUP || mouseMessage == WM_MBUTTONUP ||
           mouseMessage == WM_NCLBUTTONUP || mouseMessage == WM_NCRBUTTONUP || mouseMessage == WM_NCMBUTTONUP;
}

bool ShellEventSatisfiesWait(int kind, int waitState, bool titleMatches)
{
    switch (kind) {
    case HookShellCreated:
        return waitState == WaitWindowOpen && titleMatches;
    case HookShellDestroyed:
        return waitState == WaitWindowClose && titleMatches;
    case HookShellActivated:
        // A window going inactive is inferred from another one being activated: a title that does
        // not match means something else is now in front.
        return (waitState == WaitWindowActive && titleMatches) ||
               (waitState == WaitWindowInactive && !titleMatches);
    default:
        return false;
    }
}

bool ClipboardSetWaitDone(int waitState, bool setSeen, bool rightCtrl)
{
    // Nothing is cleared here, so while setSeen stays true a later call can still end the wait
    // once rightCtrl is false.
    return waitState == WaitClipboardSet && setSeen && !rightCtrl;
}
