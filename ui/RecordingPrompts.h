#pragma once
// The recorder's own prompt: the open-file dialog that picks the program to start when the window
// chosen for a recording is not open. Tests put their answer here.

#include "fw/CString.h"

#include <windows.h>

struct RecordingPrompts {
    // An .exe chosen by the user into `path`; false when cancelled.
    bool (*chooseProgram)(HWND owner, CString& path);
};
extern RecordingPrompts g_recordingPrompts;

void ResetRecordingPrompts();
