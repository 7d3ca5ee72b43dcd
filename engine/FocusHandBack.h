#pragma once
// Giving the keyboard back to the user's window once a window of ours that took it has closed.

#include <windows.h>

// Brings `window` to the front so that the keys typed next reach it again.
void HandFocusBack(HWND window);
