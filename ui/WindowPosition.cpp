/*
 * Makes the decisions about a window's saved position and its showing or hiding from plain values,
 * without calling any window itself. The adjusted flag from CorrectWindowPosition is the kind of
 * input RestoreModeFor takes to pick the restore mode.
 */
#include "ui/WindowPosition.h"

namespace {

// A negative value becomes the fallback and one past the limit becomes the limit. The flag is only
// ever raised, so the caller must start it at false.
int Clamp(int value, int fallback, int limit, bool& adjusted)
{
    if (value < 0) {
        adjusted = true;
        return fallback;
    }
    if (value > limit) {
        adjusted = true;
        return limit;
    }
    return value;
}

} // namespace

CRect CorrectWindowPosition(const SavedWindowValues& values, SIZE screen, bool& adjusted)
{
    const SavedWindowValues& d = kDefaultWindowValues;
    int top = Clamp(values.top, d.top, screen.cy, adjusted);
    int bottom = Clamp(values.bottom, d.bottom, screen.cy, adjusted);
    int left = Clamp(values.left, d.left, screen.cx, adjusted);
    int right = Clamp(values.right, d.right, screen.cx, adjusted);
    CRect rect(left, top, right, bottom);
    // Example: left 2000 and right 2500 on a screen 1920 wide both become 1920, so the rectangle
    // is empty and all four defaults are used.
    if (rect.IsRectEmpty()) {
        adjusted = true;
        return CRect(d.left, d.top, d.right, d.bottom);
    }
    return rect;
}

WindowPositionWrite DecideWindowPositionSave(bool maximized, bool minimized, bool visible, bool hideWhenMinimized)
{
    // Tested first, so a maximized window is saved as such whatever the other flags say.
    if (maximized)
        return {true, RestoreMaximized, false};
    if (!minimized && visible)
        return {true, RestoreNormal, true};
    if (hideWhenMinimized)
        return {false, 0, false};
    return {true, RestorePlacement, false};
}

SizeReaction DecideSizeReaction(UINT sizeType, bool hideWhenMinimized, bool startedByDde)
{
    switch (sizeType) {
    case SIZE_RESTORED:
        return {!startedByDde, false};
    case SIZE_MAXIMIZED:
        return {hideWhenMinimized && !startedByDde, false};
    case SIZE_MINIMIZED:
        return {hideWhenMinimized && !startedByDde, hideWhenMinimized};
    default:
        return {false, false};
    }
}

bool HideShowHides(bool visible, bool minimized)
{
    return visible && !minimized;
}

int RestoreModeFor(int nonRestore, bool adjusted)
{
    return nonRestore == RestoreNormal && adjusted ? RestorePlacement : nonRestore;
}

BringBack DecideBringBack(bool visible, bool minimized, bool hiddenByLock)
{
    if (hiddenByLock)
        return BringBack::StayHidden;
    return HideShowHides(visible, minimized) ? BringBack::Front : BringBack::ShowAgain;
}
