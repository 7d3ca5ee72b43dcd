#pragma once
// State of the mouse tags that outlives a playback.
#include <windows.h>

#include <atomic>

// Coordinate mode of <mm> (MouseMoveMode): set only by the three mode tags, never reset, so it
// stays in force for later macros. Starts absolute.
extern std::atomic<int> g_mouseMoveMode;
// Where the last <mm> put the cursor; (-1, -1) before the first.
extern std::atomic<POINT> g_mmPoint;
