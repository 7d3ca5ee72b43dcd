#pragma once
// The window command dialog's actions: which of its seven fields each one uses, and the tag written.

#include "fw/CString.h"

enum WindowAction {
    WindowMove,
    WindowResize,
    WindowChangeState,
    WindowClose,
    WindowMinimizeAll,
    WindowUndoMinimizeAll,
    WindowMinimizeActive,
    WindowMinimizeActiveFocused,
    WindowMaximizeActive,
    WindowRestoreActive,
    WindowActionCount
};

struct WindowActionControls {
    bool title, matchMode, x, y, width, height, state;
};

// An action outside the list uses none of them.
WindowActionControls WindowActionControlsFor(int action);

struct WindowActionValues {
    CString title;
    int matchMode = 0;
    int x = 0, y = 0, width = 0, height = 0;
    CString state;   // as typed into the state combo box, one of its list texts or not
};

// The tag for the action; empty for an action outside the list.
CString FormatWindowAction(int action, const WindowActionValues& values);
