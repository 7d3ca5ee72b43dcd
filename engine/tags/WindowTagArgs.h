#pragma once
// Argument-list framing shared by the window, system and open tags: their parentheses are required.
#include "model/TagTokenizer.h"

inline void RequireOpenParen(const char* text, int& position)
{
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
}

inline void RequireCloseParen(const char* text, int& position)
{
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);
}

// "(a, b, c)": three numbers in their required parentheses.
inline void ParseThreeNumbers(const char* text, int& position, int& a, int& b, int& c)
{
    RequireOpenParen(text, position);
    a = ParseNumber(text, position);
    ParseComma(text, position);
    b = ParseNumber(text, position);
    ParseComma(text, position);
    c = ParseNumber(text, position);
    RequireCloseParen(text, position);
}

// ("text", number): a quoted text and a number in their required parentheses; gives the number.
inline int ParseTextAndNumber(const char* text, int& position, char* out, int outSize)
{
    RequireOpenParen(text, position);
    ParseQuotedString(text, position, out, outSize);
    ParseComma(text, position);
    int number = ParseNumber(text, position);
    RequireCloseParen(text, position);
    return number;
}
