#pragma once
// Finding items of the open documents by key shortcut, text shortcut and name. Each finder appends
// its hits to FoundItemList, DefaultItem first, and returns the list's count; the caller empties
// the list after use. All comparisons are exact and case-sensitive.

#include "fw/CString.h"

#include <windows.h>

class CItem;

// The folder's application filter against the window in front: TRUE for an item without a folder
// or in an "All applications" folder; otherwise the foreground window's title (case-insensitive
// substring) decides, by the folder's list of titles.
BOOL PassesFolderWindowFilter(const CItem* item);

using FinderFilter = BOOL (*)(const CItem* item);

// Active items with this key shortcut that pass the filter, in the order they arrived.
int FindItemsByKeyShortcut(DWORD code, FinderFilter filter = PassesFolderWindowFilter);
// Items with this text shortcut, deactivated ones included (DefaultItem only when active).
int FindItemsByTextShortcut(const CString& text);
// Active items with this name and text shortcut.
int FindItemsByNameAndShortcut(const CString& name, const CString& text);
// Items with this name; deactivated ones only when asked (DefaultItem either way).
int FindItemsByName(const CString& name, BOOL includeDeactivated);

// Plays the first item of the open documents with this name (deactivated or not) into the window
// in front; FALSE when there is none.
BOOL RunItemByName(const CString& name);

// The first child window of class "IHWindowClass" (the input window of some programs' main
// windows), or null.
HWND FindInputCaptureWindow(HWND window);
