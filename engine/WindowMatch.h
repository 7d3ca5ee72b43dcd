#pragma once
// Finding windows by title: the test shared by the window tags, the waits, the recorder, the shell
// events and the folder filters, and the forceful activation the main frame falls back on.
#include <windows.h>

// Longest title pattern that can match: titles are read into 256 bytes, so a longer pattern could
// never equal or be contained in one.
constexpr int kMaxTitlePattern = 255;

// The comparison itself, on a title already read. An empty (or null) pattern never matches; exact
// compares byte for byte, otherwise both texts are folded to lower case (A-Z only) and the pattern
// may stand anywhere in the title.
BOOL MatchTitleText(const char* title, const char* pattern, BOOL exact);

BOOL MatchWindowTitle(HWND window, const char* pattern, BOOL exact);

// First top-level window in enumeration order whose title matches; hidden and minimised windows
// count. Null when none does.
HWND FindWindowByTitle(const char* pattern, BOOL exact);

// Brings a window to the front even when another thread owns the foreground.
void ForceForegroundWindow(HWND window);
