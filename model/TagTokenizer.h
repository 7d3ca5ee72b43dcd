#pragma once
// The argument tokenizer of the tag executors (and of Edit syntax).
//
// Each function takes a zero-terminated macro text and an in/out position and skips blanks
// (space, CR, LF, tab) first. None understands escapes. Malformed arguments throw an int code
// (TagError); after a throw the position is unspecified. The text is never written to.

#include <windows.h>

enum TagError {
    TagErrorNumberExpected = 1,
    TagErrorStringExpected = 2,      // missing opening or closing double quote
    TagErrorStringTooLong = 3,       // longer than the executor's buffer
    TagErrorFolderWildcard = 16,
    TagErrorOutOfRange = 97,         // a date or time beyond what the calendar can break down
    TagErrorUnavailable = 98,        // the tag has no executor in this build
    TagErrorSyntax = 99,             // "(" or "," or ")" expected
};

[[noreturn]] void ThrowTagError(int code);

// Consumes "(" (open nonzero) or ")" and returns TRUE; otherwise FALSE with the position unchanged.
BOOL ParseParen(const char* text, int& position, int open);
// Consumes ","; anything else throws 99.
void ParseComma(const char* text, int& position);
// Reads the longest run of digits, "-" and "+", converted as a signed decimal number (a sign
// inside the run ends the conversion, a lone sign gives 0) and clamped to the int range.
// An empty run throws 1.
int ParseNumber(const char* text, int& position);
// Reads a double-quoted string into buffer (zero-terminated). Missing quotes throw 2; a string
// that does not fit bufferSize with its terminator throws 3.
void ParseQuotedString(const char* text, int& position, char* buffer, int bufferSize);
// For the date and time tags: 0 when no "(" follows, else "(" number ")".
int ParseOptionalNumber(const char* text, int& position);
