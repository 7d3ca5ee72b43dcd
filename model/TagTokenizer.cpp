/*
 * Reads macro tag arguments one token at a time: a caller strings the Parse functions together in
 * the order its tag expects, and each moves the shared position just past what it took. ParseParen
 * alone reports a mismatch through its result, which lets ParseOptionalNumber probe for an
 * argument; the other mismatches throw.
 */
#include "model/TagTokenizer.h"

#include <climits>
#include <cstring>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t';
}

int SkipBlanks(const char* text, int position)
{
    // The terminating zero is not a blank, so the scan cannot run past the end of the text.
    while (IsBlank(text[position]))
        ++position;
    return position;
}

bool IsNumberChar(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '-' || ch == '+';
}

// The run's leading sign and the digits after it, as the C library's decimal conversion reads
// them, but clamped to the int range instead of overflowing.
int ConvertNumberRun(const char* run, int length)
{
    int i = 0;
    bool negative = false;
    if (i < length && (run[i] == '-' || run[i] == '+'))
        negative = run[i++] == '-';
    long long value = 0;
    for (; i < length && run[i] >= '0' && run[i] <= '9'; ++i) {
        value = value * 10 + (run[i] - '0');
        // The limit is one above INT_MAX to leave room for INT_MIN: "-9999999999" stops at
        // 2147483648 and negates to -2147483648, while the positive run is cut to 2147483647
        // below. Clamping at each digit keeps value itself from overflowing.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

void ThrowTagError(int code)
{
    throw code;
}

BOOL ParseParen(const char* text, int& position, int open)
{
    const int next = SkipBlanks(text, position);
    if (text[next] != (open ? '(' : ')'))
        return FALSE;
    position = next + 1;
    return TRUE;
}

void ParseComma(const char* text, int& position)
{
    position = SkipBlanks(text, position);
    if (text[position] != ',')
        ThrowTagError(TagErrorSyntax);
    ++position;
}

int ParseNumber(const char* text, int& position)
{
    position = SkipBlanks(text, position);
    int end = position;
    while (IsNumberChar(text[end]))
        ++end;
    if (end == position)
        ThrowTagError(TagErrorNumberExpected);
    const int value = ConvertNumberRun(text + position, end - position);
    // The whole run is consumed even where the conversion stopped early: "5-3" gives 5 and leaves
    // the position after the 3.
    position = end;
    return value;
}

void ParseQuotedString(const char* text, int& position, char* buffer, int bufferSize)
{
    position = SkipBlanks(text, position);
    if (text[position] != '"')
        ThrowTagError(TagErrorStringExpected);
    const char* first = text + position + 1;
    const char* closing = std::strchr(first, '"');
    if (!closing)
        ThrowTagError(TagErrorStringExpected);
    const int length = static_cast<int>(closing - first);
    if (length + 1 > bufferSize)
        ThrowTagError(TagErrorStringTooLong);
    std::memcpy(buffer, first, length);
    buffer[length] = '\0';
    // The 2 covers both quotes: a quoted abc has length 3, needs a buffer of 4 and moves the
    // position by 5.
    position += length + 2;
}

int ParseOptionalNumber(const char* text, int& position)
{
    if (!ParseParen(text, position, 1))
        return 0;
    const int value = ParseNumber(text, position);
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);
    return value;
}
