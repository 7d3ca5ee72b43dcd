#pragma once
// The help viewer, as a seam: tests record the calls in place of opening help windows.

#include "fw/CString.h"

#include <windows.h>

struct HelpSeam {
    // HTML Help's entry: command 0x0000 shows a topic file, 0x000F a numbered context.
    HWND (*htmlHelp)(HWND caller, const char* file, UINT command, DWORD_PTR data);
};
extern HelpSeam g_help;
// The help file every window opens: "orbkeys3.chm" in the program folder, set at start-up.
extern CString g_helpFilePath;

constexpr UINT kHelpDisplayTopic = 0x0000;
constexpr UINT kHelpContext = 0x000F;
