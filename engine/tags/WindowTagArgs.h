#pragma once
// Argument-list framing shared by the window, system and open tags: their parentheses are required.
#include "engine/TagTokenizer.h"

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
