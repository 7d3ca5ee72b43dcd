/*
 * Works out the link's placement, colour, error text and fallback command from the arguments
 * alone, with no window calls and no state kept between calls. The control gathers the inputs and
 * applies the results.
 */
#include "dialogs/HyperlinkRules.h"

RECT PlaceSizedToText(const RECT& current, SIZE text, SIZE border, DWORD style)
{
    int width = text.cx + border.cx;
    int height = text.cy + border.cy;
    RECT placed = current;

    // Centring on a 30 pixel high rectangle at top 10 with a height of 16 gives top 10 + (30 - 16)
    // / 2 = 17 and bottom 33.
    if (style & SS_CENTERIMAGE)
        placed.top = current.top + (current.bottom - current.top - height) / 2;
    placed.bottom = placed.top + height;

    // SS_CENTER and SS_RIGHT are values of the type field, not bits: SS_SIMPLE holds both bits.
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        // With left 20, right 120 and width 60 the left edge becomes 40 here, and 60 under
        // SS_RIGHT.
        placed.left = current.left + (current.right - current.left - width) / 2;
        break;
    case SS_RIGHT:
        placed.left = current.right - width;
        break;
    default:
        break;
    }
    placed.right = placed.left + width;
    return placed;
}

COLORREF HyperlinkTextColor(const HyperlinkColors& colors, bool hovering, bool visited, COLORREF highlight)
{
    if (hovering)
        return colors.hover == kHoverIsHighlight ? highlight : colors.hover;
    return visited ? colors.visited : colors.link;
}

namespace {

struct OpenError {
    int code;
    const char* text;
};

const OpenError kOpenErrors[] = {
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

} // namespace

CString OpenErrorMessage(int code)
{
    CString message = "Unable to open hyperlink:\n\n";
    for (const OpenError& e : kOpenErrors) {
        if (e.code == code)
            return message + e.text;
    }
    // Codes missing from the table are shown by number, so 7 gives "Unknown Error (7) occurred."
    message.AppendFormat("Unknown Error (%d) occurred.", code);
    return message;
}

CString BrowserCommandLine(const CString& openCommand, const CString& url)
{
    // The quoted form is tried first: cutting at the bare %1 would leave an unmatched quote before
    // the address. Whatever follows the placeholder is dropped, and a command without one is kept
    // whole.
    int cut = openCommand.Find("\"%1\"");
    if (cut < 0)
        cut = openCommand.Find("%1");
    CString command = cut < 0 ? openCommand : openCommand.Left(cut);
    return command + " " + url;
}
