#pragma once
#include "fw/FwPrompt.h"
// The message box of the file, folder, open and FTP tags: owned by the window in front (the
// application the macro plays into), so it shows above it.

#include <windows.h>

// caption null: kProgramCaption. Returns the box's result.
int ShowMessageBox(const char* text, UINT type, const char* caption = nullptr);

// A string-table text of the program's resources ("" when missing).
const char* EngineMessageText(UINT id);
