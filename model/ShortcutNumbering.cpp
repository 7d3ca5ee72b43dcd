#include "model/ShortcutNumbering.h"

#include "model/Settings.h"

#include <set>

namespace {

// "a" .. "z" and "aa" .. "zz".
constexpr int kTextCycleLength = 702;

// The stored state comes from the registry or a settings file, so anything outside the cycles is
// read as the state the numbering knows: letters that are not one or two lower-case letters as
// empty, a key letter that is not one capital as empty, a digit beyond 9 as the wrap past 9 and one
// below the Reset value as the Reset value.
bool IsLower(char ch)
{
    return ch >= 'a' && ch <= 'z';
}

CString StoredTextLetters()
{
    CString letters = GetLastTextShortcutSeq();
    bool valid = (letters.GetLength() == 1 || letters.GetLength() == 2) && IsLower(letters[0]) &&
                 (letters.GetLength() == 1 || IsLower(letters[1]));
    return valid ? letters : CString();
}

int StoredDigit()
{
    int digit = GetLastNumInTextSeq();
    if (digit > 9)
        return 10;
    if (digit < -1)
        return -1;
    return digit;
}

CString StoredKeyLetter()
{
    CString letter = GetLastKeyShortcutSeq();
    bool valid = letter.GetLength() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
    return valid ? letter : CString();
}

std::set<CString> ExceptedTextValues()
{
    std::set<CString> values;
    CString list = GetExceptCharsInSeq();
    CString entry;
    for (int i = 0; i <= list.GetLength(); ++i) {
        char ch = list[i];   // '\0' past the end closes the last entry
        if (ch != ',' && ch != ' ' && ch != '\0') {
            entry += ch;
            continue;
        }
        if (!entry.IsEmpty())
            values.insert(entry);
        entry.Empty();
    }
    return values;
}

// One step along the cycle; the empty value stands for the value before "a".
CString StepOnce(const CString& letters)
{
    if (letters.GetLength() == 2) {
        if (letters[1] < 'z')
            return letters.Left(1) + static_cast<char>(letters[1] + 1);
        if (letters[0] == 'z')
            return "a";
        return CString(static_cast<char>(letters[0] + 1)) + 'a';
    }
    if (letters.IsEmpty())
        return "a";
    if (letters[0] >= 'z')
        return "aa";
    CString next = letters;
    next.SetAt(0, static_cast<char>(letters[0] + 1));
    return next;
}

CString StepBackOnce(const CString& letters)
{
    if (letters.GetLength() == 2) {
        if (letters[1] > 'a')
            return letters.Left(1) + static_cast<char>(letters[1] - 1);
        if (letters[0] == 'a')
            return "z";
        return CString(static_cast<char>(letters[0] - 1)) + 'z';
    }
    if (letters.IsEmpty() || letters[0] <= 'a')
        return CString();
    return CString(static_cast<char>(letters[0] - 1));
}

char NextLetter(char letter)
{
    return letter >= 'Z' ? 'A' : static_cast<char>(letter + 1);
}

struct TextSequenceState {
    CString letters;
    bool useDigit;
    int digit;
};

// The new state is returned as computed rather than read back: in shared-options mode the getters
// answer from the shared file, not with what was just written.
TextSequenceState AdvanceTextSequence()
{
    bool useDigit = GetUseNumInTextSeq() != 0;
    int n = useDigit ? StoredDigit() + 1 : 10;
    CString letters = StoredTextLetters();
    if (letters.IsEmpty() || n >= 10) {
        if (n >= 10)
            n = 0;
        StepTextShortcutSeq(letters);
        SetLastTextShortcutSeq(letters);
    }
    if (useDigit)
        SetLastNumInTextSeq(n);
    return {letters, useDigit, n};
}

char AdvanceKeySequence()
{
    CString stored = StoredKeyLetter();
    char start = stored.IsEmpty() ? 'A' : stored[0];
    char letter = stored.IsEmpty() ? 'A' : NextLetter(start);
    while (IsExceptedKeySeq(letter)) {
        if (!stored.IsEmpty() && letter == start)
            break;
        letter = NextLetter(letter);
        if (stored.IsEmpty() && letter == 'A')
            break;
    }
    SetLastKeyShortcutSeq(CString(letter));
    return letter;
}

} // namespace

BOOL IsExceptedTextSeq(const CString& value)
{
    if (value.IsEmpty())
        return FALSE;
    return ExceptedTextValues().count(value) ? TRUE : FALSE;
}

BOOL IsExceptedKeySeq(char letter)
{
    if (letter == ' ' || letter == ',')
        return FALSE;   // the list's separators
    CString list = GetExceptKeysInSeq();
    list.MakeUpper();
    return list.Find(letter) >= 0 ? TRUE : FALSE;
}

void StepTextShortcutSeq(CString& letters)
{
    std::set<CString> excepted = ExceptedTextValues();
    CString value = letters;
    // One full cycle visits every value once; if all of them are excepted there is nothing to give.
    for (int step = 0; step < kTextCycleLength; ++step) {
        value = StepOnce(value);
        if (!excepted.count(value)) {
            letters = value;
            return;
        }
    }
}

void NextTextShortcutSeq()
{
    AdvanceTextSequence();
}

void PrevTextShortcutSeq()
{
    bool useDigit = GetUseNumInTextSeq() != 0;
    if (useDigit) {
        int digit = StoredDigit() - 1;
        if (digit >= 0) {
            SetLastNumInTextSeq(digit);
            return;
        }
    }
    // Back over excepted values, as the forward step skipped them; the empty value ends the walk.
    std::set<CString> excepted = ExceptedTextValues();
    CString letters = StoredTextLetters();
    do {
        letters = StepBackOnce(letters);
    } while (excepted.count(letters));
    SetLastTextShortcutSeq(letters);
    if (useDigit)
        SetLastNumInTextSeq(9);
}

void NextKeyShortcutSeq()
{
    AdvanceKeySequence();
}

void PrevKeyShortcutSeq()
{
    CString stored = StoredKeyLetter();
    if (stored.IsEmpty())
        return;
    SetLastKeyShortcutSeq(stored[0] == 'A' ? CString() : CString(static_cast<char>(stored[0] - 1)));
}

CString NextAutoTextShortcut()
{
    TextSequenceState state = AdvanceTextSequence();
    CString shortcut = GetLeadingTextShortcut() + state.letters;
    if (state.useDigit)
        shortcut += static_cast<char>('0' + state.digit);
    return shortcut;
}

HotkeyCode NextAutoKeyShortcut()
{
    // A capital letter's character code is its virtual key.
    return (GetLeadingKeyShortcut() & 0xFFFF0000u) | static_cast<WORD>(AdvanceKeySequence());
}
