/*
 * Translates between the wait-for tag's words, the positions in the dialog's lists and the names
 * shown there. WaitForWords is one flat table in which an object's event words sit at fixed
 * offsets, and WaitForEventIndex and FormatWaitFor share those offsets. Reading turns words into
 * positions, with -1 for an unknown object; FormatWaitFor goes the other way and writes an empty
 * word for a position out of range.
 */
#include "dialogs/commands/WaitForRules.h"

// Order matters: the object words stand at their enum values 0 to 3, then come the events grouped
// by object, then the button names from 12 on.
const char* const WaitForWords[15] = {
    "WIN", "CLIP", "KEY", "MOUSE",
    "OPEN", "CLOSE", "ACT", "NOACT",
    "EMPTY", "SET",
    "Press",
    "Click",
    "Mouse left button", "Mouse middle button", "Mouse right button",
};

const char* const kWaitForObjectNames[WaitForObjectCount] = {"Window", "Clipboard", "Key", "Mouse"};

namespace {

// First index and number of an object's event words in WaitForWords. For the window, event 2 is
// word 4 + 2 = 6, "ACT", which the list shows as "Activate", so WaitForEventNames must keep the
// same order.
constexpr int kFirstEventWord[WaitForObjectCount] = {4, 8, 10, 11};
constexpr int kEventCount[WaitForObjectCount] = {4, 2, 1, 1};
constexpr int kFirstButtonName = 12;
const char* const kButtonWords[3] = {"<mlbu>", "<mmbu>", "<mrbu>"};

bool IsObject(int object)
{
    return object >= 0 && object < WaitForObjectCount;
}

} // namespace

std::vector<const char*> WaitForEventNames(int object)
{
    switch (object) {
    case WaitForWindow:
        return {"Open", "Close", "Activate", "DeActivate"};
    case WaitForClipboard:
        return {"Empty", "Set"};
    case WaitForKey:
        return {"Press"};
    case WaitForMouse:
        return {"Click"};
    default:
        return {};
    }
}

std::vector<const char*> WaitForMouseButtonNames()
{
    return {WaitForWords[kFirstButtonName], WaitForWords[kFirstButtonName + 1], WaitForWords[kFirstButtonName + 2]};
}

bool WaitForUsesParameter(int object)
{
    return object != WaitForClipboard;
}

int WaitForObjectIndex(const CString& objectWord)
{
    for (int object = 0; object < WaitForObjectCount; ++object)
        if (objectWord == WaitForWords[object])
            return object;
    return -1;
}

int WaitForEventIndex(int object, const CString& eventWord)
{
    // With a single event there is nothing to compare: whatever word the tag held, position 0 is
    // chosen.
    if (object == WaitForKey || object == WaitForMouse)
        return 0;
    if (!IsObject(object))
        return -1;
    for (int event = 0; event < kEventCount[object]; ++event)
        if (eventWord == WaitForWords[kFirstEventWord[object] + event])
            return event;
    return -1;
}

int WaitForMouseButtonIndex(const CString& buttonWord)
{
    if (buttonWord == kButtonWords[0])
        return 0;
    if (buttonWord == kButtonWords[1])
        return 1;
    return 2;
}

CString FormatWaitFor(const WaitForValues& v)
{
    const char* objectWord = "";
    const char* eventWord = "";
    // The object is checked before it indexes a table, and the event against that object's own
    // count: the clipboard with event 2 gives an empty word and not the key's "Press" at 8 + 2 =
    // 10.
    if (IsObject(v.object)) {
        objectWord = WaitForWords[v.object];
        if (v.event >= 0 && v.event < kEventCount[v.object])
            eventWord = WaitForWords[kFirstEventWord[v.object] + v.event];
    }
    CString parameter = v.parameter;
    // Only an exact button name is replaced; other text, such as a button word typed directly,
    // goes out unchanged.
    if (v.object == WaitForMouse)
        for (int button = 0; button < 3; ++button)
            if (parameter == WaitForWords[kFirstButtonName + button])
                parameter = kButtonWords[button];
    CString result;
    result.Format("<waitfor>(\"%s\",\"%s\",\"%s\", %d, %d)", objectWord, eventWord, parameter.GetString(), v.timeout,
                  v.exactMatch);
    return result;
}
