#pragma once
// Key shortcuts (HotkeyCode) and their text, such as "Ctrl + Alt + F10".
//
// A HotkeyCode holds the virtual key in its low 16 bits and the modifier flags in its high 16 bits;
// 0 means no shortcut. The text is made of the modifier prefixes, always in the order
// "Ctrl + ", "Alt + ", "Ext + ", "Shift + ", and the key's name from HotkeyNameTable or else the
// key's character in the keyboard layout of the foreground window; 0 is "None".

#include "fw/CString.h"

#include <windows.h>

#include <map>

using HotkeyCode = DWORD;

enum HotkeyFlag : DWORD {
    HotkeyShift = 1,
    HotkeyCtrl = 2,
    HotkeyAlt = 4,
    HotkeyExt = 8,
};

// The Enter key of the numeric keypad: Enter with the Ext flag folded into the key value.
constexpr WORD HotkeyNumEnterKey = 0x10D;

constexpr HotkeyCode MakeHotkey(DWORD flags, WORD key) { return (flags << 16) | key; }
constexpr WORD HotkeyKey(HotkeyCode code) { return static_cast<WORD>(code & 0xFFFF); }
constexpr DWORD HotkeyFlags(HotkeyCode code) { return code >> 16; }

struct HotkeyNameRow {
    WORD key;
    const char* name;
};

constexpr int HotkeyNameTableSize = 49;
constexpr int HotkeyExtraKeyTableSize = 5;
// Keys named in shortcut texts.
extern const HotkeyNameRow HotkeyNameTable[HotkeyNameTableSize];
// Keys the key-shortcut edit lets through instead of capturing: Tab, Space, Enter, Esc, Num Enter.
extern const HotkeyNameRow HotkeyExtraKeyTable[HotkeyExtraKeyTableSize];

// Built from the tables on first use; building again is harmless.
extern std::map<WORD, CString> HotkeyNameMap;
extern std::map<WORD, CString> HotkeyExtraKeyMap;
void BuildKeyNameMaps();

// The text of a shortcut. A key without a name comes out as its character in the foreground
// window's keyboard layout (so Tab and Enter give their control characters, Space a blank);
// Shift with a navigation key reads as its numeric-keypad name while Num Lock is on.
CString HotkeyToText(HotkeyCode code);
CString GetHotkeyText(HotkeyCode code);

// Parses a shortcut text; never fails: any other text gives its first character as the key.
HotkeyCode HotkeyFromText(const CString& text);
