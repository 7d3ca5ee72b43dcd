#pragma once
// <actwin>: activating a window by title, with the items of a text shortcut as the way to open it.
#include <windows.h>

// Activates the first window whose title matches and applies the show argument; when none is
// there, plays the items of the text shortcut (unless it is empty or "NO") and activates the
// window if it appeared. False when the macro must not go on: the user was told why.
bool ActivateWindowOrFallBack(const char* title, int match, int show, const char* shortcut);

class CItem;

// Plays the item of this text shortcut, letting the user choose among several. False when no item
// has the shortcut.
bool PlayItemOfTextShortcut(const char* shortcut);

// The chooser among several items of FoundItemList ("Duplicate Items", owned by the window in
// front); null when the user closed it. Tests put their own answer in place.
extern CItem* (*g_chooseActWinItem)(HWND owner);
