#pragma once
// Giving the keyboard back to the user's window once a window of ours that took it has closed.

#include <windows.h>

// Brings `window` to the front so that the keys typed next reach it again.
void HandFocusBack(HWND window);

// The same, while our window `closing` still holds the keyboard, right before it closes or hides:
// after the close it may be too late (see the .cpp). HandFocusBack still follows the close.
void HandFocusBackBeforeClose(HWND window, HWND closing);
