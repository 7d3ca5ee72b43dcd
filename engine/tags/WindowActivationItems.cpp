// The text-shortcut side of <actwin>: finding and playing the item that opens the window.
#include "engine/tags/WindowActivation.h"

// Not wired to the item finders yet: no item is found, so <actwin> reports the shortcut as unknown.
bool PlayItemOfTextShortcut(const char*)
{
    return false;
}
