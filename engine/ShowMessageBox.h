#pragma once
// The message box of the tag executors: owned by the window in front, so it appears over the
// application the macro drives; shown through the prompts seam.

#include <windows.h>

int ShowMessageBox(const char* text, UINT type = MB_OK, const char* caption = nullptr);
// The same with a text of the string table.
int ShowMessageBox(UINT stringId, UINT type = MB_OK, const char* caption = nullptr);
