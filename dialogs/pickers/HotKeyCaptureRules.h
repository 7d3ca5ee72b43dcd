#pragma once
// What the key-shortcut edit does with each key event that reaches it while it has the focus:
// the capture state before, the event, the state after, and whether the key is swallowed.
// CHotKeyEdit gathers the event from its keyboard hook and applies the verdict.

#include "fw/CString.h"

#include <windows.h>

// The capture of one control. The value is modifiers << 16 | key, read only once complete.
struct HotKeyCapture {
    WORD key = 0;          // the virtual key; 269 for the Enter key of the numeric keypad
    WORD modifiers = 0;    // Shift 1, Ctrl 2, Alt 4
    bool complete = false; // the key was pressed and released
};

// One key event as the thread keyboard hook saw it.
struct HotKeyEvent {
    WORD virtualKey = 0;
    bool extended = false;     // lParam bit 24
    bool keyUp = false;        // lParam bit 31
    WORD modifiers = 0;        // held now (GetKeyState), as above
    bool hasCharacter = false; // the key types a character in the foreground window's layout
};

enum class HotKeyVerdict {
    Pass,     // the key does its usual work (Tab moves the focus, Esc cancels)
    Swallow,  // the control took it, captured or refused
};

// Updates the capture for one event. In modifier-keys mode only keys without a name or a
// character are accepted, which is how Shift, Ctrl and Alt themselves become the key.
HotKeyVerdict CaptureHotKey(HotKeyCapture& capture, const HotKeyEvent& event, bool modifierKeysMode);

// The modifiers held once this key went down or up (the others stay as they were).
WORD ModifiersAfterKey(WORD held, WORD virtualKey, bool keyUp);

// The capture left when the focus goes: an incomplete one is discarded.
HotKeyCapture CaptureAfterFocusLoss(const HotKeyCapture& capture);

// The value a complete capture gives (0 while incomplete).
DWORD CapturedHotKey(const HotKeyCapture& capture);

// A single modifier prefix alone ("Ctrl + ") is not shown: the control keeps its previous text.
bool IsLoneModifierText(const CString& text);
// Whether the control puts the text of its capture up. A lone prefix is held back only while the
// modifier is still down; as a whole value (Ctrl captured in modifier-keys mode, or a stored
// shortcut set into the control) it is that value's text and is shown.
bool ShowsCaptureText(const CString& text, bool complete);
