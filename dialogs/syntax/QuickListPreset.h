#pragma once
// What the QuickList dialog opens with: the catalogue's choices for a new QuickList, or the values
// of a <qlist> command that is being edited again. The dialog shows them as they stand.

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

// A new QuickList from the catalogue or the frequently used commands: alpha numbering, all rows,
// at the mouse, on top and open until closed.
QuickListPreset CatalogueQuickListPreset();
