#pragma once
// The decisions of the hyperlink control (dialogs/HyperlinkStatic.h) as plain functions: where the
// control goes when it fits its text, which colour its text takes, what a failed open tells the
// user, and the command line that opens an address with the web browser's own command.

#include "fw/CString.h"

#include <windows.h>

// The control's rectangle (parent coordinates) once it fits a text of `text` size inside its
// non-client `border`. Vertically it keeps its top, or its centre with SS_CENTERIMAGE;
// horizontally its left edge, its centre with SS_CENTER, or its right edge with SS_RIGHT.
RECT PlaceSizedToText(const RECT& current, SIZE text, SIZE border, DWORD style);

struct HyperlinkColors {
    COLORREF link;
    COLORREF visited;
    COLORREF hover;   // kHoverIsHighlight: the system's highlight colour
};
constexpr COLORREF kHoverIsHighlight = static_cast<COLORREF>(-1);

// Hovering wins over visited, visited over the plain link colour.
COLORREF HyperlinkTextColor(const HyperlinkColors& colors, bool hovering, bool visited, COLORREF highlight);

// "Unable to open hyperlink:\n\n" followed by what the shell's (or WinExec's) code means.
CString OpenErrorMessage(int code);

// The web page class's open command cut before its first "%1" in double quotes (at that quote),
// or else before its first %1, then a blank and the address.
CString BrowserCommandLine(const CString& openCommand, const CString& url);
