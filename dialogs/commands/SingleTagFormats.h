#pragma once
// The tag texts the single-tag command dialogs insert, and the rules their OK buttons apply.
// Text values go between the double quotes as typed, without escaping: a tag text is what the
// person would have typed into the macro themselves.

#include "fw/CString.h"

CString FormatActivateWindowTag(const CString& windowTitle, int matchMode, int windowState, int runIfMissing,
                                const CString& macroTextShortcut);
CString FormatSoundFileTag(const CString& soundFile, int count);
CString FormatEmailTag(const CString& address, int windowState);
CString FormatExecuteAppTag(const CString& application, const CString& arguments, int show);
CString FormatExternalMacroTag(const CString& path, int throughClipboard);
CString FormatInsertSpacesTag(const CString& character, int count);
CString FormatWebPageTag(const CString& address, int windowState);
CString FormatMessageBoxTag(int x, int y, const CString& message, const CString& title, int okButton);
CString FormatMouseMoveTag(int x, int y);
CString FormatPauseTag(int x, int y, bool bottomLeftCorner);
CString FormatRunMacroTag(const CString& name);
CString FormatWaitTag(int milliseconds);
CString FormatDialUpTag(const CString& entry);

// Insert spaces accepts exactly one character and a count other than 0.
bool InsertSpacesAccepted(const CString& character, int count);

// The pause dialog's start: coordinates preset by an opener (both 0 or more) are kept; otherwise
// the bottom-left corner is chosen and the coordinates show 0.
struct PauseStart {
    bool corner;
    int x;
    int y;
};
PauseStart DecidePauseStart(int x, int y);
