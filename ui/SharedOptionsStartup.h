#pragma once
// The shared-options step of start-up: a network installation reads its settings file once,
// after the main window exists, and from then on the getters answer from it.

#include <windows.h>

// Reads the settings file into the shared-options cache and sets g_sharedOptions from the
// result. The main window read the gesture dead zone while it was made, before this step, so it
// is read again here: a shared MADeadZone counts. The result is g_sharedOptions.
BOOL ApplySharedOptions(LPCSTR path);
