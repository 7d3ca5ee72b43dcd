#pragma once
// How a docked bar is sized by hand: a thin strip along its inner edge (the edge that faces the
// document area) takes the mouse, and dragging it changes the bar's docked size. These are the
// rules behind CDockingBar's strip, plain functions over the dock side and sizes; the side is a
// CControlBar::DockSide.

#include "fw/CRect.h"

#include <windows.h>

// The width of the sizing strip, in pixels.
constexpr int kSizingStripWidth = 5;
// What a docked bar always leaves of the frame to the document area beside it.
constexpr int kDocumentRoom = 200;

// The sizing strip of a bar docked on `side` whose client area is `client` (empty when floating).
CRect SizingStrip(int side, const CRect& client);
// The rest of the client area, where the caption and the content go.
CRect InsideSizingStrip(int side, const CRect& client);
// The hit-test code that makes the system show the sizing cursor over the strip of a bar docked on
// `side` (HTRIGHT for a bar on the left, and so on); HTNOWHERE when floating.
int SizingHitCode(int side);
// The size a bar docked on `side` asks for when its strip, grabbed at `from` while the bar was
// `startSize` thick, is dragged to `to` (screen points): the edge follows the pointer.
int DraggedDockedSize(int side, int startSize, POINT from, POINT to);
// `wanted` kept between `minimum` (what the bar's caption and content need) and what leaves
// kDocumentRoom of `room`, the frame's free extent across the bar's edge. In a frame too small for
// both the minimum wins.
int ClampDockedSize(int wanted, int minimum, int room);
