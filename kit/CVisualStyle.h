#pragma once
// Visual styles of the kit: the classic look, the flat look and the banded look. A style is a
// set of colours and flat or raised borders that the bars and the document tabs draw with.
//
// The program keeps its choice as the workspace value AppLook: 10 classic, 20 flat, 30 banded.

#include <windows.h>

enum VisualLook : int { LookClassic = 10, LookOfficeXP = 20, LookOffice2003 = 30 };

struct VisualStyle {
    int look;
    COLORREF barFace;        // toolbars, status bar, docking bar captions
    COLORREF caption;        // docking bar caption strip
    COLORREF captionText;
    COLORREF tabBack;        // document tab strip background
    bool flatButtons;        // flat toolbar buttons (raised in the classic look)
    bool tabAutoColours;     // each document tab in a colour of its own
};

// The look that a stored AppLook value selects: 10 classic, 30 banded, anything else flat.
int LookFromAppLook(int appLook);
const VisualStyle& CurrentVisualStyle();
// Makes `look` the current style (the old one is dropped) and redraws every window of the thread.
void SetVisualStyle(int look);
// The brush of a colour of the current style, kept until the style changes.
HBRUSH VisualStyleBrush(COLORREF colour);
