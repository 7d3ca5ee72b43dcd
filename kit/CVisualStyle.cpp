/*
 * Holds one current colour scheme and a cache of solid brushes, one per colour, for the whole
 * program. SetVisualStyle empties the cache, replaces the scheme and then redraws, so painting
 * picks up the new colours. A brush handle is valid only until the next switch and should be
 * fetched anew for each painting.
 */
#include "kit/CVisualStyle.h"

#include <map>

namespace {

VisualStyle MakeStyle(int look)
{
    switch (look) {
    case LookClassic:
        // System colours are read when the style is made, not at each use.
        return {LookClassic, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_ACTIVECAPTION),
                GetSysColor(COLOR_CAPTIONTEXT), GetSysColor(COLOR_BTNFACE), false, false};
    case LookOffice2003:
        return {LookOffice2003, RGB(196, 218, 250), RGB(89, 135, 214), RGB(255, 255, 255),
                RGB(158, 190, 245), true, true};
    default:
        return {LookOfficeXP, RGB(239, 237, 230), RGB(212, 208, 200), RGB(0, 0, 0),
                RGB(228, 226, 218), true, false};
    }
}

VisualStyle g_current = MakeStyle(LookOfficeXP);
std::map<COLORREF, HBRUSH> g_brushes;

BOOL CALLBACK RedrawThreadWindow(HWND hwnd, LPARAM)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // TRUE carries the enumeration on to the next top-level window.
    return TRUE;
}

} // namespace

int LookFromAppLook(int appLook)
{
    if (appLook == LookClassic || appLook == LookOffice2003)
        return appLook;
    return LookOfficeXP;
}

const VisualStyle& CurrentVisualStyle()
{
    return g_current;
}

void SetVisualStyle(int look)
{
    for (auto& entry : g_brushes)
        DeleteObject(entry.second);
    g_brushes.clear();
    g_current = MakeStyle(LookFromAppLook(look));
    // Reaches only windows of the calling thread, so the switch belongs on the thread that owns
    // them.
    EnumThreadWindows(GetCurrentThreadId(), &RedrawThreadWindow, 0);
}

HBRUSH VisualStyleBrush(COLORREF colour)
{
    auto it = g_brushes.find(colour);
    if (it != g_brushes.end())
        return it->second;
    HBRUSH brush = CreateSolidBrush(colour);
    g_brushes[colour] = brush;
    return brush;
}
