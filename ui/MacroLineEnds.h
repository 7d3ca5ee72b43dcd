#pragma once
// The two forms of a macro's text: an item stores its macro with CR LF line ends; the pane's editor
// works on it with LF alone and no CR. The pane and the editor convert on load, on save and for
// every comparison with the item.

#include "fw/CString.h"

#include <string>

// Every CR directly followed by LF becomes LF; a CR standing alone is kept as it is.
inline CString CrLfToLf(const CString& text)
{
    std::string result;
    const char* p = text;
    for (; *p; ++p) {
        if (*p == '\r' && p[1] == '\n')
            continue;
        result += *p;
    }
    return CString(result.c_str());
}

// Every LF becomes CR LF; nothing else changes (editor text holds no CR).
inline CString LfToCrLf(const CString& text)
{
    std::string result;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            result += '\r';
        result += *p;
    }
    return CString(result.c_str());
}
