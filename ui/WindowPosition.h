#pragma once
// The main window's saved position (section "Window Position": NonRestore, top, bottom, left,
// right) and the decisions around it, apart from the window so they can be checked as tables.

#include "fw/CRect.h"

// How the window comes back: 0 restored, 1 maximised, 2 at the saved normal rectangle.
enum NonRestoreMode : int { RestoreNormal = 0, RestoreMaximized = 1, RestorePlacement = 2 };

struct SavedWindowValues {
    int top;
    int bottom;
    int left;
    int right;
};

inline constexpr SavedWindowValues kDefaultWindowValues = {150, 650, 150, 850};

// Negative values take their defaults; values beyond the screen are cut to it. An empty or
// inverted result falls back to the defaults. `adjusted` is set by any correction.
CRect CorrectWindowPosition(const SavedWindowValues& values, SIZE screen, bool& adjusted);

// What SaveWindowPosition writes.
struct WindowPositionWrite {
    bool writeNonRestore;
    int nonRestore;
    bool writeRect;   // top, bottom, left, right of the window
};
WindowPositionWrite DecideWindowPositionSave(bool maximized, bool minimized, bool visible, bool hideWhenMinimized);

// After a size change: whether the position is saved and whether the window then hides.
struct SizeReaction {
    bool save;
    bool hide;
};
SizeReaction DecideSizeReaction(UINT sizeType, bool hideWhenMinimized, bool startedByDde);

// The Hide/Show command: a visible, not minimised window hides; otherwise it comes back in the
// mode of NonRestore, where a corrected saved rectangle turns "restored" into "placement".
bool HideShowHides(bool visible, bool minimized);
int RestoreModeFor(int nonRestore, bool adjusted);

// A second start that only asks for the running window: a window in view comes to the front; a
// minimised or hidden one comes back as the Show command brings it back, unless lock mode keeps
// the main window hidden (then the lockout dialog stays the only window).
enum class BringBack { Front, ShowAgain, StayHidden };
BringBack DecideBringBack(bool visible, bool minimized, bool hiddenByLock);
