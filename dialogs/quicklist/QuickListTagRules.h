#pragma once
// What the QuickList dialog and the QuickList wizard share: the QuickList's options, its rows, the
// <qlist> tag they make, the rules of the position check boxes and the row list's buttons.
//
// The tag is written as the popup reads it: the numbering (1 numbers, 2 letters, 3 none), the rows
// shown, x, y, the position mode, always on top, remain open, the title, the help text, then a
// text shortcut and a name per row. Texts go in as they stand: the tag language has no escapes.

#include "fw/CString.h"

#include <vector>

// The help text a new QuickList starts with.
extern const char kQuickListDefaultHelp[];

// The choices of the rows combo box ("5" .. "25", "All"), in its order.
extern const char* const kQuickListRowChoices[];
constexpr int kQuickListRowChoiceCount = 6;
constexpr int kQuickListAllRows = 5;   // the index of "All"

// The numbering radio group's indexes.
enum QuickListNumberingIndex { QuickListNumeric = 0, QuickListAlpha = 1, QuickListNoNumbering = 2 };

// The popup's position modes as the tag carries them.
enum QuickListPositionMode { QuickListAtXY = 0, QuickListAtMouse = 1, QuickListCentred = 2 };

struct QuickListRow {
    CString shortcut;
    CString name;
    bool operator==(const QuickListRow&) const = default;
};

struct QuickListOptions {
    int numberingIndex = QuickListNoNumbering;
    int rowsIndex = kQuickListAllRows;
    int x = 100;
    int y = 100;
    int positionMode = QuickListAtXY;
    int alwaysOnTop = 0;
    int remainOpen = 0;
    CString title = "QuickList";
    CString help = kQuickListDefaultHelp;
};

// The whole tag: "<qlist>(...)" with one shortcut and name pair per row, top row first.
CString FormatQuickListTag(const QuickListOptions& options, const std::vector<QuickListRow>& rows);

// The rows value of the tag for a combo index: 5 for "5" .. 30 for "All".
int QuickListRowsValue(int rowsIndex);

// The position mode the two check boxes stand for: the centre wins over the mouse position.
int QuickListPositionModeOf(int centre, int useMousePosition);

// Which position controls the user may change.
struct QuickListPositionControls {
    bool xyEnabled;
    bool useMouseEnabled;
    bool centreEnabled;
};
// At opening, from the two check boxes: X and Y only while neither is ticked, "Use mouse
// position" only while the centre is clear; "Center of screen" always.
QuickListPositionControls QuickListPositionControlsOf(int centre, int useMousePosition);
// A click on one of the two boxes: while the clicked box is ticked, X, Y and the other box are
// disabled, otherwise enabled; the clicked box stays usable, so it can always be cleared again.
QuickListPositionControls QuickListPositionControlsAfterClick(bool centreClicked, int ticked);

// A preset position mode on the way into the dialog's two check boxes: 2 ticks the centre and
// clears the mouse position; any other value leaves the mouse position as it is.
void SplitQuickListPositionPreset(int& useMousePosition, int& centre);

// Up and Down: row `row` swaps with its neighbour `step` away (-1 up, +1 down). The row's new
// index, or -1 when it cannot move (no such row, the first row up, the last row down).
int MoveQuickListRow(std::vector<QuickListRow>& rows, int row, int step);
