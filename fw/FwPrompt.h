#pragma once
// The message boxes the framework itself shows (save questions, file errors, data exchange
// complaints) go through this one function, so the program can route them through its prompts
// and tests can answer them.

#include <windows.h>

// The program's caption: the title of its message boxes.
inline constexpr char kProgramCaption[] = "ORB Keys 3";

using FwMessageBoxFunction = int (*)(HWND owner, const char* text, const char* caption, UINT type);
extern FwMessageBoxFunction g_fwMessageBox;

// g_fwMessageBox with the program's caption.
int FwMessageBox(HWND owner, const char* text, UINT type);

// The print dialog of the print command: the device context of the printer the person chose
// (the caller deletes it), or null when they cancelled.
using FwPrintDialogFunction = HDC (*)(HWND owner);
extern FwPrintDialogFunction g_fwPrintDialog;
