#pragma once
// The wait-for command dialog's words: the objects, the events of each object, the mouse buttons,
// reading a tag's words back into list positions, and the tag written.

#include "fw/CString.h"

#include <vector>

enum WaitForObject { WaitForWindow, WaitForClipboard, WaitForKey, WaitForMouse, WaitForObjectCount };

// The words the tag holds: the objects "WIN", "CLIP", "KEY", "MOUSE"; the window events "OPEN",
// "CLOSE", "ACT", "NOACT"; the clipboard events "EMPTY", "SET"; the key event "Press"; the mouse
// event "Click"; then the names of the three mouse buttons.
extern const char* const WaitForWords[15];

// What the object list shows, in the order of WaitForObject.
extern const char* const kWaitForObjectNames[WaitForObjectCount];

// The event list shown for an object (empty for no object).
std::vector<const char*> WaitForEventNames(int object);
// The names the parameter list offers for the mouse, in button order (left, middle, right).
std::vector<const char*> WaitForMouseButtonNames();
// "Exact match" and the parameter are used by every object but the clipboard.
bool WaitForUsesParameter(int object);

// The object word's position in the list; -1 when it is none of them (exact comparison).
int WaitForObjectIndex(const CString& objectWord);
// The event word's position among the object's events; -1 when none. Key and mouse have one event.
int WaitForEventIndex(int object, const CString& eventWord);
// The mouse list position for a tag's button word: left for "<mlbu>", middle for "<mmbu>", right
// for anything else.
int WaitForMouseButtonIndex(const CString& buttonWord);

struct WaitForValues {
    int object = -1;
    int event = -1;
    CString parameter;   // the parameter combo box's text as typed or chosen
    int timeout = 0;
    int exactMatch = 0;
};

// The tag: object and event words (empty when none is chosen), the parameter (a mouse button's
// name becomes its word), the timeout and exact match.
CString FormatWaitFor(const WaitForValues& values);
