/*
 * Builds the tag texts from plain values, without touching windows or shared state. The dialogs
 * call the Format functions once their fields have been read, and nearly all of those pass one
 * format string to Formatted. InsertSpacesAccepted and DecidePauseStart hold the two decisions
 * that go beyond formatting. The spacing after commas differs between tags and is part of each
 * text.
 */
#include "dialogs/commands/SingleTagFormats.h"

#include "model/PathHelpers.h"

#include <cstdarg>

namespace {
// Variable arguments are not converted to match the format, so callers must cast each CString to
// const char* for %s and pass int for %d.
CString Formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}
}  // namespace

CString FormatActivateWindowTag(const CString& windowTitle, int matchMode, int windowState, int runIfMissing,
                                const CString& macroTextShortcut)
{
    // Without runIfMissing the shortcut is dropped but its argument stays: title "Editor", mode 1,
    // state 2 and shortcut "x" give <actwin>("Editor", 1, 2, "").
    CString shortcut = runIfMissing ? macroTextShortcut : CString();
    return Formatted("<actwin>(\"%s\", %d, %d, \"%s\")", static_cast<const char*>(windowTitle), matchMode,
                     windowState, static_cast<const char*>(shortcut));
}

CString FormatSoundFileTag(const CString& soundFile, int count)
{
    return Formatted("<beep>(\"%s\", %d)", static_cast<const char*>(soundFile), count);
}

CString FormatEmailTag(const CString& address, int windowState)
{
    return Formatted("<email>(\"%s\",%d)", static_cast<const char*>(address), windowState);
}

CString FormatExecuteAppTag(const CString& application, const CString& arguments, int show)
{
    // A bare program name has no folder of its own: no working folder rather than the name itself.
    CString folder = application.Find('\\') >= 0 ? GetDirectoryOfPath(application) : CString();
    // The folder is derived, not asked for, and the last argument is fixed at 0. "calc.exe"
    // without arguments and show 1 gives <open>("calc.exe", "", "", 1, 0).
    return Formatted("<open>(\"%s\", \"%s\", \"%s\", %d, 0)", static_cast<const char*>(application),
                     static_cast<const char*>(arguments), static_cast<const char*>(folder), show);
}

CString FormatExternalMacroTag(const CString& path, int throughClipboard)
{
    return Formatted("<extmacro>(\"%s\", %d)", static_cast<const char*>(path), throughClipboard);
}

CString FormatInsertSpacesTag(const CString& character, int count)
{
    return Formatted("<insch>(\"%s\",%d)", static_cast<const char*>(character), count);
}

CString FormatWebPageTag(const CString& address, int windowState)
{
    return Formatted("<www>(\"%s\", %d)", static_cast<const char*>(address), windowState);
}

CString FormatMessageBoxTag(int x, int y, const CString& message, const CString& title, int okButton)
{
    return Formatted("<msg>(%d, %d, \"%s\",\"%s\", %d)", x, y, static_cast<const char*>(message),
                     static_cast<const char*>(title), okButton);
}

CString FormatMouseMoveTag(int x, int y)
{
    return Formatted("<mm>(%d,%d)", x, y);
}

CString FormatPauseTag(int x, int y, bool bottomLeftCorner)
{
    // The corner wins over the coordinates, which are ignored here whatever they hold.
    if (bottomLeftCorner)
        return "<pause>(-1, -1)";
    return Formatted("<pause>(%d, %d)", x, y);
}

CString FormatRunMacroTag(const CString& name)
{
    return Formatted("<run>(\"%s\")", static_cast<const char*>(name));
}

CString FormatWaitTag(int milliseconds)
{
    return Formatted("<wx>(%d)", milliseconds);
}

CString FormatDialUpTag(const CString& entry)
{
    return Formatted("<dialup>(\"%s\")", static_cast<const char*>(entry));
}

bool InsertSpacesAccepted(const CString& character, int count)
{
    // Only zero is refused here; the range of 1 to 300 is enforced by the dialog's exchange.
    return character.GetLength() == 1 && count != 0;
}

PauseStart DecidePauseStart(int x, int y)
{
    // Both must be set: (0, 0) is kept as a point, while (5, -1) counts as no preset and loses its
    // 5.
    if (x >= 0 && y >= 0)
        return {false, x, y};
    return {true, 0, 0};
}
