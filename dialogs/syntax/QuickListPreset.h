#pragma once
// The values of a <qlist> command read back for Edit syntax, as the Insert QuickList dialog takes
// them.

#include "fw/CString.h"

#include <vector>

struct QuickListPreset {
    int numberingIndex = 2;       // 0 numeric, 1 alpha, 2 none
    int rowsIndex = 5;            // 0..4 for 5..25 rows, 5 for all
    int x = 100;
    int y = 100;
    int useMousePosition = 0;     // 2: centre of the screen
    int alwaysOnTop = 0;
    int remainOpen = 0;
    CString title = "QuickList";
    CString help = "Press or click the Shortcut/Hotkey below to run the macro.";
    std::vector<CString> shortcuts;   // one row per entry, with the name of the same index
    std::vector<CString> names;
};
