#pragma once
// Automatic shortcuts for new items.
//
// Text shortcuts are LeadingTextShortcut followed by a letter value ("a" .. "z", "aa" .. "zz", then
// "a" again) and, with UseNumInTextSeq, a digit that counts 0 to 9 within one letter value. Key
// shortcuts are the modifiers of LeadingKeyShortcut with a capital letter "A" .. "Z". The state of
// both sequences lives in the settings (Settings_Advance) and is read afresh on every call, so the
// numbering continues across runs.
//
// Callers test UseTextShortcutsSeq / UseKeyShortcutsSeq themselves. A caller that took a "next"
// value for a new item and then discards the item calls the matching "previous" once; "previous"
// undoes "next" exactly, except for the first value after an empty text sequence.

#include "fw/CString.h"
#include "model/HotkeyText.h"

#include <windows.h>

// Advances the text sequence and returns the new text shortcut.
CString NextAutoTextShortcut();
// Advances the key sequence and returns the new key shortcut.
HotkeyCode NextAutoKeyShortcut();

void NextTextShortcutSeq();
void PrevTextShortcutSeq();
void NextKeyShortcutSeq();
void PrevKeyShortcutSeq();

// One step along the letter cycle, skipping excepted values. When every value is excepted the
// letters are left as they were.
void StepTextShortcutSeq(CString& letters);
// The value equals an entry of ExceptCharsInSeq (entries separated by commas and/or blanks).
BOOL IsExceptedTextSeq(const CString& value);
// The letter occurs in ExceptKeysInSeq (compared in capitals; blanks and commas ignored).
BOOL IsExceptedKeySeq(char letter);
