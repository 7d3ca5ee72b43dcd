#pragma once
// Routing of the hook library's events: the decisions behind CMainFrame::WindowProc and the three
// hook handlers (OnHookKeyEvent, OnHookMouseEvent, OnHookShellEvent), as plain functions over the
// state, and the handlers' own program-wide state. The frame members (ui/MainFrameHookEvents.cpp)
// read the keyboard, call these and carry out what they decide.

#include "engine/TagTables.h"
#include "fw/CString.h"

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

class CItem;
class ItemList;
struct MatcherSettings;

// Alt+numeric-keypad composition, kept across key events.
extern int g_asciiCode;    // code so far, kept modulo 256
extern int g_asciiDigits;  // digits so far
extern int g_asciiOem;     // 1: codes above 126 are code page 437 codes, mapped to ANSI
// A clipboard change was seen while a clipboard-set wait is pending.
extern int g_clipboardSetSeen;
// The running wait's window title or key list, and whether a title must match exactly. A wait
// writes them before it sets g_waitState (atomic), and the handlers read them only while that is
// set, so a wait on a playback thread hands them over safely.
extern CString g_waitText;
extern int g_waitExact;

// Keystroke flags of "OrbKeybEvent" (lParam).
inline constexpr LPARAM kKeyFlagExtended = 1 << 24;
inline constexpr LPARAM kKeyFlagRelease = LPARAM(1) << 31;
// The numeric keypad's Enter as a key of its own.
inline constexpr UINT kKeypadEnter = 0x10D;

// Modifier flags of a HotkeyCode (high 16 bits) and of the hook's keyboard state.
enum KeyModifierBits : int {
    ModShift = 1,
    ModCtrl = 2,
    ModAlt = 4,
};

UINT EffectiveKey(UINT vk, LPARAM flags);

// The HotkeyCode of the key with the modifiers held (bits of KeyModifierBits).
DWORD PressedKeyCode(UINT vk, LPARAM flags, int modifiers);

// ExpandAfterPressing: 0 Space, 1 Tab, 2 ".", 3 ",", 4 ";" (the last three by the character typed).
bool IsExpandAfterKey(int expandAfterSetting, UINT vk, int charCount, char firstChar);

// How a key event reached the program: sent (the key waits for the answer), posted (it went on to
// the application at once) or kept (the hook swallowed it for a window of the program that is
// coming up, KeyWaitKeepTypeAhead).
enum class KeyOrigin { Sent, Posted, Kept };
KeyOrigin KeyEventOrigin(WPARAM wParam, LPARAM flags);

enum class KeyRoute { None, Matcher, Halt, Recorder };
KeyRoute RouteKeyByState(int appState);

enum class KeyWaitOutcome {
    None,          // no wait is served by this key
    Satisfied,     // the wait's condition was met
    EnterSwallowed,  // <pause> continues; the Enter goes nowhere else
    OtherKeyInPause, // a printable key during <pause>: the continue flag is cleared, the key goes on
};

// The waits served by a key event: <pause>'s Enter and <waitfor>'s key tags, characters and key
// texts (keyText: the key's shortcut text with its modifiers; keyNames: the key tags, as <name>).
KeyWaitOutcome DecideKeyWait(int waitState, bool continueSet, const CString& waitText, UINT vk, LPARAM flags,
                             int charCount, char firstChar, const CString& keyText, std::span<const KeyEntry> keyNames);

// Alt+keypad: the digit a key stands for (the keypad's navigation keys count with Num Lock off),
// or -1.
int KeypadDigit(UINT vk, LPARAM flags, bool numLockOn);

struct AltKeypadState {
    int code = 0;
    int digits = 0;
    int oem = 1;
};

// One key event for the composition; the value to hand to SetAsciiCode (-1: composition reset),
// or nothing when the event is ignored (a key press while recording).
std::optional<int> StepAltKeypad(AltKeypadState& state, UINT vk, LPARAM flags, int modifiers, bool numLockOn,
                                 bool recording);

// Code page 437 to ANSI for the composed codes 127 to 255.
int OemToAnsi(int code);

// Mouse events
bool ClickSatisfiesWait(int waitState, UINT mouseMessage);
enum class MouseRoute { None, Gesture, GestureQuickList, Recorder };
MouseRoute RouteMouseByState(int appState, bool activated, bool recordMouse, int waitState);
bool IsButtonPress(UINT mouseMessage);
bool IsButtonRelease(UINT mouseMessage);

// Shell events (kinds of HookShellCode)
bool ShellEventSatisfiesWait(int kind, int waitState, bool titleMatches);

// A clipboard change seen during a clipboard-set wait ends it at the next message, unless the right
// Ctrl key was the last Ctrl event.
bool ClipboardSetWaitDone(int waitState, bool setSeen, bool rightCtrl);

// The keyboard as it stood for a key event. The modifiers come from the hook library's own key
// state (a low-level hook runs before the system's state changes, so the system cannot show the
// modifiers of the key being delivered); the rest of the array is the system's, with the toggle
// of a Caps, Num or Scroll Lock press already applied.
struct KeyEventKeyboard {
    BYTE state[256];
    int modifiers;  // KeyModifierBits
};
KeyEventKeyboard ReadKeyEventKeyboard(UINT vk, LPARAM flags);

// The characters the key produces on the layout, with the state given (count > 0: characters).
struct KeyCharacters {
    int count;
    char chars[4];
    char First() const { return count > 0 ? chars[0] : '\0'; }
};
KeyCharacters TranslateKey(UINT vk, const BYTE* state, HKL layout);

// Windows 98 and Me: a modifier also counts as down when the system shows it down or it is the key
// itself, and the hook's modifiers are added when its code differs from pressedCode.
void CorrectLegacyModifiers(KeyEventKeyboard& keyboard, UINT vk, DWORD pressedCode);

// The keys the hook library holds for the program's answer (KeyWaitModeFor, a KeyWaitMode): the
// typing keys are kept for a QuickList or chooser that is coming up; every key waits while the
// program may take any; else Enter, Ctrl+Break and the codes of the key shortcuts and hotkeys
// (CollectKeyWaitCodes: the items', the default item's and the settings', without 0). The others
// are posted and go on to the application at once.
int KeyWaitModeFor(int appState, bool typeAheadOpen, bool typeAheadHolding, bool legacyHook);
std::vector<DWORD> CollectKeyWaitCodes(const MatcherSettings& settings, const ItemList& items,
                                       const CItem* defaultItem);
// Publishing to the library: the mode after every state change (and the chooser's opening and
// closing), the codes whenever the settings were read again; Start also files every key shortcut
// that joins an item list from then on.
void PublishKeyWaitMode();
void PublishKeyWaitCodes(const MatcherSettings& settings);
void StartKeyWaitPublishing();
void StopKeyWaitPublishing();
