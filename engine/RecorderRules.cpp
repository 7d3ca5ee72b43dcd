/*
 * Turns key and mouse events into pieces of macro text and decides which key event ends a
 * recording. The functions hand back text, a point or a decision and leave joining the pieces to
 * their caller. The one state touched here is the held mark of the Shift, Ctrl and Alt entries,
 * which carries over from one key event to the next, so events must arrive in the order they
 * happened. The last three functions work on text already recorded and cut or rewrite tags in it.
 */
#include "engine/RecorderRules.h"

#include "engine/HookEventRouting.h"
#include "model/PathHelpers.h"

#include <algorithm>
#include <cstring>

std::atomic<int> g_recordingPaused{0};

namespace {

bool IsModifierVk(UINT vk)
{
    switch (vk) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
        return true;
    default:
        return false;
    }
}

struct ModifierToggle {
    KeyEntry* entry;
    int bit;
    const char* tag;
};

// Shift, Ctrl and Alt in the order their toggles are written.
void ToggleModifiers(CString& text, int modifiers, bool release)
{
    // Press and release write the same tag, so the held mark alone tells whether the next one
    // opens or closes. An entry may be null and is then skipped.
    const ModifierToggle toggles[] = {
        {g_shiftKey, ModShift, "<shift>"}, {g_ctrlKey, ModCtrl, "<ctrl>"}, {g_altKey, ModAlt, "<alt>"}};
    for (const ModifierToggle& toggle : toggles) {
        if (!toggle.entry)
            continue;
        bool down = (modifiers & toggle.bit) != 0;
        bool marked = toggle.entry->held != 0;
        // A press writes a tag only for a modifier that is down and unmarked, so auto-repeat of a
        // held Shift adds nothing. A release closes every marked modifier that is no longer down,
        // whichever key was released.
        if (release ? (marked && !down) : (!marked && down)) {
            text += toggle.tag;
            toggle.entry->held = release ? 0 : 1;
        }
    }
}

} // namespace

RecordStop DecideRecordingStop(const RecordStopFacts& facts)
{
    // Zero means no hotkey is set; without that test an event with code 0 would end the recording.
    bool startStopKey = facts.code == facts.startStopHotkey && facts.startStopHotkey != 0 && !facts.autoRecordStart;
    // Ctrl+Break is tested by virtual key, so modifiers don't matter. Esc is tested by code, which
    // carries modifiers in its high word, so Shift+Esc (0x1001B) does not stop.
    bool stops = facts.vk == VK_CANCEL || startStopKey
                 || (facts.autoAddMode && facts.autoAddHotkey != 0 && facts.code == facts.autoAddHotkey
                     && !facts.autoAddKeyGuard)
                 || (facts.code == VK_ESCAPE && facts.ownWindowInFront);
    if (!stops)
        return {};
    return {true, startStopKey ? facts.code : 0};
}

CString RecordedKeyText(const RecordKeyFacts& key)
{
    CString text;
    bool release = (key.flags & kKeyFlagRelease) != 0;
    bool oneChar = !release && key.charCount == 1;
    // Returns before the toggles, so the held marks stay untouched in this mode.
    if (key.autoAddMode) {
        if (oneChar)
            text += key.chars[0];
        return text;
    }
    // Toggles come before the key's own text, and a release adds nothing else.
    ToggleModifiers(text, key.modifiers, release);
    if (release || key.vk == VK_PAUSE)
        return text;
    auto found = g_keyVkMap.find(static_cast<WORD>(EffectiveKey(key.vk, key.flags)));
    // A tag wins over the typed character. Modifiers are kept out because their toggle is already
    // written.
    if (found != g_keyVkMap.end() && !IsModifierVk(key.vk) && !IsModifierVk(found->second->virtualKey))
        text += CString("<") + found->second->name + ">";
    else if (oneChar)
        text += key.chars[0];
    return text;
}

CString RecordedDelay(DWORD now, DWORD last)
{
    CString text;
    // Unsigned subtraction survives a wrap of the counter: last 0xFFFFFFF0 and now 0x10 give 32.
    text.Format("<wx>(%d)", static_cast<int>(now - last));
    return text;
}

CString WindowCaptureText(const CString& title)
{
    if (title.IsEmpty())
        return "<'>Warning: Failed to capture window title<'>";
    CString text;
    text.Format("<actwin>(\"%s\", 0, 0, \"\")", static_cast<LPCSTR>(title));
    return text;
}

CString TargetActivationText(const CString& title)
{
    CString text;
    text.Format("<actwin>(\"%s\", 0, 3, \"\")", static_cast<LPCSTR>(title));
    return text;
}

CString CoordinateModeTag(int mouseMode)
{
    return mouseMode == MouseModeAbsolute ? "<mousemove_absolute>" : "<mousemove_relative_win>";
}

const char* MouseButtonTag(UINT mouseMessage)
{
    // Windows sends a double-click message in place of the second press, so it counts as a button
    // down.
    switch (mouseMessage) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return "<mlbd>";
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        return "<mlbu>";
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        return "<mrbd>";
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
        return "<mrbu>";
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        return "<mmbd>";
    case WM_MBUTTONUP:
    case WM_NCMBUTTONUP:
        return "<mmbu>";
    default:
        return "";
    }
}

POINT RecordedPosition(POINT cursor, int mouseMode, const RECT* window)
{
    // The null test must precede the reads of the rectangle. With the window at (100,50), a cursor
    // at (350,240) becomes (250,190).
    if (mouseMode != MouseModeWindow || !window || window->left < 0 || window->left > 2000)
        return cursor;
    return POINT{cursor.x - window->left, cursor.y - window->top};
}

CString MousePositionTag(POINT position)
{
    CString text;
    text.Format("<mm>(%d,%d)", static_cast<int>(position.x), static_cast<int>(position.y));
    return text;
}

CString TrimStopKeyToggles(const CString& text, const CString& stopKeyText)
{
    const struct {
        const char* modifier;
        const char* toggle;
    } modifiers[] = {{"Ctrl", "<ctrl>"}, {"Alt", "<alt>"}, {"Shift", "<shift>"}};
    // Holds the smallest of the last positions found, -1 for none. For "abc<ctrl><alt>" and a key
    // with Ctrl and Alt, 9 gives way to 3 and "abc" remains.
    int cut = -1;
    for (const auto& modifier : modifiers) {
        if (stopKeyText.Find(modifier.modifier) < 0)
            continue;
        int at = FindLastSubstring(text, modifier.toggle);
        if (at >= 0 && (cut < 0 || at < cut))
            cut = at;
    }
    return cut < 0 ? text : text.Left(cut);
}

CString ReplaceNumpadTags(const CString& text)
{
    static constexpr char kPrefix[] = "<numpad";
    constexpr int kPrefixLength = sizeof(kPrefix) - 1;
    CString result;
    int length = text.GetLength();
    for (int i = 0; i < length;) {
        // The length test comes first and keeps both index reads inside the text. "<numpad5>" is 7
        // + 2 characters and becomes "5"; a longer name such as "<numpadenter>" fails the ">" test
        // and is copied unchanged.
        if (i + kPrefixLength + 2 <= length && std::strncmp(text.GetString() + i, kPrefix, kPrefixLength) == 0
            && text[i + kPrefixLength + 1] == '>') {
            result += text[i + kPrefixLength];
            i += kPrefixLength + 2;
            continue;
        }
        result += text[i];
        ++i;
    }
    return result;
}

CString DropTrailingLeftDown(const CString& text, bool movesRecorded)
{
    static constexpr char kLeftDown[] = "<mlbd>";
    constexpr int kLength = sizeof(kLeftDown) - 1;
    if (!movesRecorded || text.GetLength() < kLength || text.Right(kLength) != kLeftDown)
        return text;
    return text.Left(text.GetLength() - kLength);
}
