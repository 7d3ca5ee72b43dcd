#pragma once
// The decisions of the window, mouse and system tags, apart from their effects.
#include <windows.h>

// <actwin>'s show argument as a ShowWindowAsync command; -1 leaves the show state alone.
int ActWinShowCommand(int show, BOOL iconic);

enum class WinStateAction { None, Minimize, Maximize, Restore, AlwaysOnTop, NotAlwaysOnTop };
// State words are case-sensitive: "max" is no word.
WinStateAction WinStateFromWord(const char* word);

// <shutdown>'s word (any case) and force as ExitWindowsEx flags; false for an unknown word.
bool ShutdownFlagsFromWord(const char* word, int force, UINT* flags);
// Logging off needs no privilege; shutting down, rebooting and powering off do.
bool ShutdownNeedsPrivilege(UINT flags);

// Applets that Windows NT 4 and the 9x systems do not have.
bool IsAppletUnavailable(DWORD majorVersion, const char* applet);

// Hours to add after a date change moved the clock across a daylight-saving boundary: the system
// keeps the UTC time, so the local time shifts by the difference of the two offsets.
int DaylightCorrectionHours(BOOL wasDaylight, BOOL isDaylight, DWORD majorVersion);
SYSTEMTIME AddHours(const SYSTEMTIME& time, int hours);

enum MouseMoveMode { kMoveRelativeToCursor = 0, kMoveRelativeToWindow = 1, kMoveAbsolute = 2 };
// Where <mm>(x, y) puts the cursor. (-1, -1) means "stay" in the absolute mode only; in the
// relative modes it is an ordinary offset.
POINT MouseMoveTarget(int mode, int x, int y, POINT cursor, POINT windowCorner);
