/*
 * Computes caret positions and text matches over a plain string, without touching a control.
 * Positions are clipped to the text before they are used as offsets, so one outside it acts as the
 * nearest end. EditMoveTarget maps a selection kind to the line and word helpers, and vertical
 * moves are built from the line helpers. EditFind tries candidate offsets one by one through
 * MatchesAt.
 */
#include "kit/EditText.h"

#include <algorithm>

#include <windows.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

int Clip(const std::string& text, int pos)
{
    return std::clamp(pos, 0, static_cast<int>(text.size()));
}

} // namespace

int EditLineStart(const std::string& text, int pos)
{
    pos = Clip(text, pos);
    // The search starts one before pos because an LF at pos ends the current line rather than
    // starting it. Position 0 is handled apart, since pos - 1 would turn into a huge offset.
    size_t lf = pos > 0 ? text.rfind('\n', static_cast<size_t>(pos - 1)) : std::string::npos;
    return lf == std::string::npos ? 0 : static_cast<int>(lf) + 1;
}

int EditLineEnd(const std::string& text, int pos)
{
    size_t lf = text.find('\n', static_cast<size_t>(Clip(text, pos)));
    return lf == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(lf);
}

int EditLineOf(const std::string& text, int pos)
{
    // Only LFs before pos count, so a caret standing on an LF is still on the line which that LF
    // ends.
    return static_cast<int>(std::count(text.begin(), text.begin() + Clip(text, pos), '\n'));
}

int EditLineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

int EditLineIndex(const std::string& text, int line)
{
    int start = 0;
    for (int i = 0; i < line; ++i) {
        size_t lf = text.find('\n', static_cast<size_t>(start));
        // With no further LF, start stays at the beginning of the last line.
        if (lf == std::string::npos)
            break;
        start = static_cast<int>(lf) + 1;
    }
    return start;
}

int EditMoveLines(const std::string& text, int pos, int lines)
{
    pos = Clip(text, pos);
    int column = pos - EditLineStart(text, pos);
    // Clamping the line means that moving up from the first line or down from the last returns the
    // same position.
    int line = std::clamp(EditLineOf(text, pos) + lines, 0, EditLineCount(text) - 1);
    int start = EditLineIndex(text, line);
    // In "ab\nc\ndef", one line up from position 7 (column 2) goes to the line starting at 3,
    // whose end at 4 limits the result to 4.
    return std::min(start + column, EditLineEnd(text, start));
}

int EditPrevWord(const std::string& text, int pos)
{
    pos = Clip(text, pos);
    // Blanks go first, then the word, so the result is the start of a word even when the caret
    // stood behind blanks.
    while (pos > 0 && IsBlank(text[pos - 1]))
        --pos;
    while (pos > 0 && !IsBlank(text[pos - 1]))
        --pos;
    return pos;
}

int EditNextWord(const std::string& text, int pos)
{
    pos = Clip(text, pos);
    int size = static_cast<int>(text.size());
    // The reverse order of EditPrevWord: the rest of the current word, then the blanks, which ends
    // at the next word's start or the text end.
    while (pos < size && !IsBlank(text[pos]))
        ++pos;
    while (pos < size && IsBlank(text[pos]))
        ++pos;
    return pos;
}

int EditMoveTarget(const std::string& text, int pos, SelectionKind kind, int pageLines)
{
    pos = Clip(text, pos);
    int size = static_cast<int>(text.size());
    switch (kind) {
    case SelectPrevWord: return EditPrevWord(text, pos);
    case SelectNextWord: return EditNextWord(text, pos);
    case SelectPrevChar: return std::max(pos - 1, 0);
    case SelectNextChar: return std::min(pos + 1, size);
    case SelectPrevLine: return EditMoveLines(text, pos, -1);
    case SelectNextLine: return EditMoveLines(text, pos, 1);
    // A page counts as at least one line, so a zero or negative pageLines still moves the caret in
    // the right direction.
    case SelectPrevPage: return EditMoveLines(text, pos, -std::max(pageLines, 1));
    case SelectNextPage: return EditMoveLines(text, pos, std::max(pageLines, 1));
    case SelectLineStart: return EditLineStart(text, pos);
    case SelectLineEnd: return EditLineEnd(text, pos);
    case SelectTextStart: return 0;
    case SelectTextEnd:
    case SelectAll: return size;
    }
    return pos;
}

namespace {

bool IsWordChar(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return IsCharAlphaNumericA(static_cast<CHAR>(u)) || u == '_';
}

// The ANSI code page's lower case of one byte (CharLowerA takes a single character in the pointer).
UINT_PTR Lower(char c)
{
    // Going through unsigned char keeps the upper bits zero; a sign-extended byte from 0x80 up
    // would be taken for a string pointer.
    UINT_PTR byte = static_cast<unsigned char>(c);
    return reinterpret_cast<UINT_PTR>(CharLowerA(reinterpret_cast<LPSTR>(byte))) & 0xFF;
}

bool MatchesAt(const std::string& text, const std::string& what, size_t at, bool matchCase, bool wholeWord)
{
    if (at + what.size() > text.size())
        return false;
    for (size_t i = 0; i < what.size(); ++i) {
        char a = text[at + i];
        char b = what[i];
        if (matchCase ? a != b : Lower(a) != Lower(b))
            return false;
    }
    if (!wholeWord)
        return true;
    // The text's two ends count as word boundaries, and the checks on at and size keep the
    // neighbour reads inside the text.
    bool before = at > 0 && IsWordChar(text[at - 1]);
    bool after = at + what.size() < text.size() && IsWordChar(text[at + what.size()]);
    return !before && !after;
}

} // namespace

int EditFind(const std::string& text, const std::string& what, int from, bool forward, bool matchCase,
             bool wholeWord)
{
    // Besides rejecting an empty search, this keeps the subtraction for last from wrapping below
    // zero.
    if (what.empty() || what.size() > text.size())
        return -1;
    int last = static_cast<int>(text.size() - what.size());
    from = Clip(text, from);
    if (forward) {
        for (int at = from; at <= last; ++at)
            if (MatchesAt(text, what, static_cast<size_t>(at), matchCase, wholeWord))
                return at;
        return -1;
    }
    // The first candidate is the one that ends at from: for "abc" in "abcabc" from 5 it is offset
    // 2, so the match at 3 is passed over and 0 is returned. A negative start skips the loop.
    for (int at = std::min(from - static_cast<int>(what.size()), last); at >= 0; --at)
        if (MatchesAt(text, what, static_cast<size_t>(at), matchCase, wholeWord))
            return at;
    return -1;
}
