/*
 * Converts a shortcut code to text and back, using key names from HotkeyNameMap, which is filled
 * from the table on first use. Going to text, the modifiers are written first, then the key is
 * adjusted for what Ctrl or Shift did to it, then named. Going back, modifiers are searched for
 * anywhere in the text and the key is what follows the last separator. The adjustment is not
 * undone in parsing, so a code does not always survive the round trip. The text also depends on
 * the current Num Lock state and keyboard layout.
 */
#include "model/HotkeyText.h"

#include "platform/Seams.h"

// Names must stay unique: parsing walks the map in key order, so a repeated name would give the
// lower key.
const HotkeyNameRow HotkeyNameTable[HotkeyNameTableSize] = {
    {8, "Back"},
    {19, "Pause"},
    {20, "Caps Lock"},
    {27, "Esc"},
    {33, "Page Up"},
    {34, "Page Down"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {44, "Print Screen"},
    {45, "Insert"},
    {46, "Delete"},
    {91, "Left Win"},
    {92, "Right Win"},
    {93, "Application"},
    {96, "Num 0"},
    {97, "Num 1"},
    {98, "Num 2"},
    {99, "Num 3"},
    {100, "Num 4"},
    {101, "Num 5"},
    {102, "Num 6"},
    {103, "Num 7"},
    {104, "Num 8"},
    {105, "Num 9"},
    {106, "Num *"},
    {107, "Num +"},
    {109, "Num -"},
    {110, "Num ."},
    {111, "Num /"},
    {112, "F1"},
    {113, "F2"},
    {114, "F3"},
    {115, "F4"},
    {116, "F5"},
    {117, "F6"},
    {118, "F7"},
    {119, "F8"},
    {120, "F9"},
    {121, "F10"},
    {122, "F11"},
    {123, "F12"},
    {144, "Num Lock"},
    {145, "Scroll"},
    {231, "fls_rctrl"},
    {232, "fls_ralt"},
};

// Fills HotkeyExtraKeyMap only, which neither conversion consults, so a name added here does not
// change any shortcut text.
const HotkeyNameRow HotkeyExtraKeyTable[HotkeyExtraKeyTableSize] = {
    {9, "Tab"},
    {32, "Space"},
    {13, "Enter"},
    {27, "Esc"},
    {HotkeyNumEnterKey, "Num Enter"},
};

std::map<WORD, CString> HotkeyNameMap;
std::map<WORD, CString> HotkeyExtraKeyMap;

namespace {

struct Prefix {
    DWORD flag;
    const char* text;
};

// The array order is the order in the text, not that of the flag bits: flags 3 give "Ctrl + Shift
// + ".
const Prefix kPrefixes[] = {
    {HotkeyCtrl, "Ctrl + "},
    {HotkeyAlt, "Alt + "},
    {HotkeyExt, "Ext + "},
    {HotkeyShift, "Shift + "},
};

const char kKeySeparator[] = " + ";

void BuildMapsOnFirstUse()
{
    if (HotkeyNameMap.empty())
        BuildKeyNameMaps();
}

// With Ctrl held, Windows reports Pause as Cancel and Num Lock as Pause; name the keys the user
// actually pressed.
WORD CtrlDisplayKey(WORD key)
{
    if (key == VK_CANCEL)
        return VK_PAUSE;
    if (key == VK_PAUSE)
        return VK_NUMLOCK;
    return key;
}

// With Num Lock on, Shift turns the keypad digits into navigation keys; show the digit pressed.
WORD ShiftNumLockDisplayKey(WORD key)
{
    switch (key) {
    case VK_PRIOR: return VK_NUMPAD9;
    case VK_NEXT: return VK_NUMPAD3;
    case VK_END: return VK_NUMPAD1;
    case VK_HOME: return VK_NUMPAD7;
    case VK_LEFT: return VK_NUMPAD4;
    case VK_UP: return VK_NUMPAD8;
    case VK_RIGHT: return VK_NUMPAD6;
    case VK_DOWN: return VK_NUMPAD2;
    case VK_CLEAR: return VK_NUMPAD5;
    default: return key;
    }
}

bool IsNumLockOn()
{
    BYTE state[256] = {};
    g_keyboard.getKeyboardState(state);
    // The low bit is the toggle state; the high bit would tell whether the key is held down.
    return (state[VK_NUMLOCK] & 1) != 0;
}

CString KeyCharacter(WORD key)
{
    // The mask drops the high bits, where Windows marks dead keys.
    auto ch = static_cast<char>(MapVirtualKeyExA(key, MAPVK_VK_TO_CHAR, g_keyboard.foregroundLayout()) & 0xFF);
    // No character in this layout: nothing is shown rather than a zero byte inside the text.
    return ch ? CString(ch) : CString();
}

} // namespace

void BuildKeyNameMaps()
{
    for (const HotkeyNameRow& row : HotkeyNameTable)
        HotkeyNameMap[row.key] = row.name;
    for (const HotkeyNameRow& row : HotkeyExtraKeyTable)
        HotkeyExtraKeyMap[row.key] = row.name;
}

// For example, 0x00060079 has flags 6 (Ctrl 2 and Alt 4) and key 121, which gives "Ctrl + Alt +
// F10".
CString HotkeyToText(HotkeyCode code)
{
    BuildMapsOnFirstUse();
    if (code == 0)
        return "None";
    DWORD flags = HotkeyFlags(code);
    CString text;
    for (const Prefix& prefix : kPrefixes) {
        if (flags & prefix.flag)
            text += prefix.text;
    }
    WORD key = HotkeyKey(code);
    if (flags & HotkeyCtrl)
        key = CtrlDisplayKey(key);
    // Num Lock is tested last, so the keyboard state is read only for Shift with a navigation key.
    // With Num Lock on, Shift and Home (36) come out as "Shift + Num 7".
    if ((flags & HotkeyShift) && ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_CLEAR) && IsNumLockOn())
        key = ShiftNumLockDisplayKey(key);
    auto name = HotkeyNameMap.find(key);
    return text + (name != HotkeyNameMap.end() ? name->second : KeyCharacter(key));
}

CString GetHotkeyText(HotkeyCode code)
{
    return HotkeyToText(code);
}

HotkeyCode HotkeyFromText(const CString& text)
{
    BuildMapsOnFirstUse();
    if (text.IsEmpty() || text == "None")
        return 0;
    DWORD flags = 0;
    // The search is case-sensitive and ignores position. No key name in the table contains one of
    // these four words in this spelling, so a name cannot set a flag.
    if (text.Find("Ctrl") >= 0)
        flags |= HotkeyCtrl;
    if (text.Find("Shift") >= 0)
        flags |= HotkeyShift;
    if (text.Find("Alt") >= 0)
        flags |= HotkeyAlt;
    if (text.Find("Ext") >= 0)
        flags |= HotkeyExt;
    int separator = -1;
    // Takes the last full separator. In "Ctrl + Num +" the final plus has no blank after it, so
    // the key part is "Num +".
    for (int hit = text.Find(kKeySeparator); hit >= 0; hit = text.Find(kKeySeparator, hit + 1))
        separator = hit;
    CString keyPart = separator < 0 ? text : text.Mid(separator + 3);
    for (const auto& [key, name] : HotkeyNameMap) {
        if (name == keyPart)
            return MakeHotkey(flags, key);
    }
    // "Ctrl + A" gives 0x00020041. The unsigned cast keeps characters above 127 from being
    // sign-extended into the key.
    return MakeHotkey(flags, static_cast<unsigned char>(keyPart.GetAt(0)));
}
