/*
 * Works out where a docked bar's sizing strip lies, which hit code it reports and what size a drag
 * leads to, from nothing but its arguments. Each function switches on the dock side, and a side
 * other than the four docked ones falls to a neutral default, so callers need no separate floating
 * case.
 */
#include "kit/DockingBarSizing.h"

#include "fw/CControlBar.h"

#include <algorithm>

CRect SizingStrip(int side, const CRect& client)
{
    CRect strip = client;
    switch (side) {
    case CControlBar::dockLeft:
        // The limit keeps the strip inside a client area thinner than the strip: for left 0 and
        // right 3 it starts at 0, not at -2.
        strip.left = (std::max)(client.left, client.right - kSizingStripWidth);
        return strip;
    case CControlBar::dockRight:
        strip.right = (std::min)(client.right, client.left + kSizingStripWidth);
        return strip;
    case CControlBar::dockTop:
        strip.top = (std::max)(client.top, client.bottom - kSizingStripWidth);
        return strip;
    case CControlBar::dockBottom:
        strip.bottom = (std::min)(client.bottom, client.top + kSizingStripWidth);
        return strip;
    default:
        return CRect();
    }
}

CRect InsideSizingStrip(int side, const CRect& client)
{
    // Starts as the full client area, which is also the result for a floating bar.
    CRect inside = client;
    const CRect strip = SizingStrip(side, client);
    switch (side) {
    case CControlBar::dockLeft:
        inside.right = strip.left;
        break;
    case CControlBar::dockRight:
        inside.left = strip.right;
        break;
    case CControlBar::dockTop:
        inside.bottom = strip.top;
        break;
    case CControlBar::dockBottom:
        inside.top = strip.bottom;
        break;
    default:
        break;
    }
    return inside;
}

int SizingHitCode(int side)
{
    switch (side) {
    case CControlBar::dockLeft:
        return HTRIGHT;
    case CControlBar::dockRight:
        return HTLEFT;
    case CControlBar::dockTop:
        return HTBOTTOM;
    case CControlBar::dockBottom:
        return HTTOP;
    default:
        return HTNOWHERE;
    }
}

int DraggedDockedSize(int side, int startSize, POINT from, POINT to)
{
    switch (side) {
    case CControlBar::dockLeft:
        return startSize + (to.x - from.x);
    case CControlBar::dockRight:
        // The bar grows towards smaller x, so the sign flips: 200 thick, dragged from x 500 to
        // 480, gives 220.
        return startSize - (to.x - from.x);
    case CControlBar::dockTop:
        return startSize + (to.y - from.y);
    case CControlBar::dockBottom:
        return startSize - (to.y - from.y);
    default:
        return startSize;
    }
}

int ClampDockedSize(int wanted, int minimum, int room)
{
    // The outer maximum is applied last so that the minimum wins: with a minimum of 80, a room of
    // 500 caps 400 at 300, while a room of 250 leaves 50 and yields 80.
    return (std::max)(minimum, (std::min)(wanted, room - kDocumentRoom));
}
