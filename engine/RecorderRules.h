#pragma once
// The macro recorder's decisions, as plain functions over explicit arguments: which key event ends
// a recording, the text a key or mouse event adds, the delay and window-capture texts, the stop
// key's trim and the filters a new item's text goes through. The main frame
// (ui/MainFrameRecording.cpp) reads the keyboard, the pointer, the clock and the windows, asks
// these and carries out what they decide.

#include "engine/TagTables.h"
#include "fw/CString.h"

#include <windows.h>

#include <atomic>

// Set while the Recording window's Pause holds the recording: nothing is recorded meanwhile.
extern std::atomic<int> g_recordingPaused;

// Which window a recording activates first (the options' activation choice).
enum RecordActivation {
    ActivationNone = 0,
    ActivationDefaultTitle = 1,
    ActivationCapture = 2,   // the window in front at the first key is written as an <actwin>
    ActivationSelectTitle = 3,
};

// Where a recording is stored (the options' save-as choice).
enum RecordSaveAs {
    SaveAsDefaultItem = 0,
    SaveAsNewItem = 1,
    SaveAsExistingItem = 2,
};

// Coordinate mode of the recorded positions.
enum RecordMouseMode {
    MouseModeAbsolute = 0,
    MouseModeWindow = 1,   // relative to the window in front
};

// The key event's facts the stop test looks at.
struct RecordStopFacts {
    UINT vk = 0;
    DWORD code = 0;              // HotkeyCode of the event
    DWORD startStopHotkey = 0;   // KeyStartStopMacro
    DWORD autoAddHotkey = 0;     // KeyAutoAdd
    bool autoRecordStart = false;
    bool autoAddMode = false;
    bool autoAddKeyGuard = false;
    bool ownWindowInFront = false;   // the program's own active window is the foreground window
};

struct RecordStop {
    bool stops = false;
    DWORD stopKey = 0;   // what StopRecording is given: the start/stop hotkey's code, else 0
};

// The stop tests in their order: Ctrl+Break, the start/stop hotkey (not as the first key of an
// AutoRecord start), the auto-add hotkey in auto-add mode (not as its first key), Esc alone in the
// program's own window.
RecordStop DecideRecordingStop(const RecordStopFacts& facts);

// One key event for the text.
struct RecordKeyFacts {
    UINT vk = 0;
    LPARAM flags = 0;        // keystroke flags of the hook library (release, extended)
    int modifiers = 0;       // Shift 1, Ctrl 2, Alt 4, as they stand after this event
    int charCount = 0;
    const char* chars = "";
    bool autoAddMode = false;
};

// The text the event adds: modifier toggles (their held marks in g_shiftKey, g_ctrlKey and g_altKey
// follow the text), a key tag or the typed character; auto-add mode keeps single characters only.
CString RecordedKeyText(const RecordKeyFacts& key);

// "<wx>(n)" with the milliseconds from `last` to `now`.
CString RecordedDelay(DWORD now, DWORD last);
// The capture choice's <actwin> of the window in front, or the warning comment for an empty title.
CString WindowCaptureText(const CString& title);
// The <actwin> that starts a recording into a chosen window.
CString TargetActivationText(const CString& title);
// The coordinate-mode tag written at the start of a recording with the mouse.
CString CoordinateModeTag(int mouseMode);

// The button tag of a mouse message ("" for a movement or another message).
const char* MouseButtonTag(UINT mouseMessage);
// The recorded position of the pointer: the screen point, or in window mode relative to the window
// in front (`window` null when its rectangle could not be read; a left edge outside 0 to 2000
// keeps the screen point).
POINT RecordedPosition(POINT cursor, int mouseMode, const RECT* window);
CString MousePositionTag(POINT position);

// The stop key's modifier toggles and everything after the earliest of them are cut off; a modifier
// whose toggle is not in the text is passed over. `stopKeyText` is the key's shortcut text.
CString TrimStopKeyToggles(const CString& text, const CString& stopKeyText);

// Every "<numpad" followed by one character and ">" becomes that character.
CString ReplaceNumpadTags(const CString& text);

// A trailing "<mlbd>" goes when movements were recorded (it is the click on the Stop button).
CString DropTrailingLeftDown(const CString& text, bool movesRecorded);
