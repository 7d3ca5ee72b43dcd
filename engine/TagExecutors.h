/*
 * Gives the tag table one common shape of function to point at, so that a macro's bracketed name
 * can be turned into a call. LookupTagName in engine/TagTables.cpp finds the row for a name, and
 * the row's handler is one of these functions. Text and position go in, and the moved position,
 * the typed output and its length come back through the same parameter list. Each signature must
 * stay identical to TagHandler, or the table no longer compiles. A new executor needs a row in
 * that table as well as a declaration here, because the lookup knows only the rows.
 */
#pragma once
// The tag executors of g_tagHandlerTable, one TagHandler each (contract in engine/TagTables.h),
// grouped by the file under engine/tags/ that defines them.

#include "engine/TagTables.h"

// Date and time tags (engine/tags/DateTimeTags.cpp)
void ExecDate(const char* text, int& position, char* output, int& outputLength, int flag);
// Bound to "td:dow". The colon is an ordinary character of the map key, so the lookup compares the
// whole name and never splits it into a group and a field.
void ExecTdDow(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecTdD(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecTdM(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecTdY(const char* text, int& position, char* output, int& outputLength, int flag);
// "td:dlz" has a row and an executor of its own. It is not "td:d" with an option, and an unknown
// ending such as "td:dx" does not fall back to ExecTdD.
void ExecTdDlz(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecTdMlz(const char* text, int& position, char* output, int& outputLength, int flag);
// The row's name is plain "time", without the "ct:" that the executors after it carry in theirs.
void ExecTime(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtH12(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtH24(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtH12lz(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtH24lz(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtM(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtS(const char* text, int& position, char* output, int& outputLength, int flag);
// Bound to "ct:mlz", while ExecTdMlz is bound to "td:mlz". Only the prefix tells the two apart, so
// it must be kept when rows are copied.
void ExecCtMlz(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtSlz(const char* text, int& position, char* output, int& outputLength, int flag);
// The one executor that stands in two rows of the table, which is why 80 rows need only 79
// functions. A change here affects both names.
void ExecCtAmPm(const char* text, int& position, char* output, int& outputLength, int flag);

// Flow, wait and message tags (engine/tags/FlowTags.cpp)
void ExecWx(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWaitFor(const char* text, int& position, char* output, int& outputLength, int flag);
// "pause" is also the name of a row in g_keyTable. LookupTagName asks for executors first, so
// <pause> in a macro runs this function and not the key.
void ExecPause(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecInsCh(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMsg(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMsgOff(const char* text, int& position, char* output, int& outputLength, int flag);
// Bound to the name "'", a single apostrophe, so the tag is written <'> in a macro.
void ExecComment(const char* text, int& position, char* output, int& outputLength, int flag);
// Bound to "run". Names match as a whole, so "rundlg" goes to ExecRunDlg and is never taken for
// "run" with something after it.
void ExecRun(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecExtMacro(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecExitMacro(const char* text, int& position, char* output, int& outputLength, int flag);

// Open, web and mail tags (engine/tags/OpenTags.cpp)
void ExecOpen(const char* text, int& position, char* output, int& outputLength, int flag);
// Defined with the open tags, although its name "fileopen" belongs to the same family as
// "filecreate" and "filecopy", whose executors are in FileTags.cpp.
void ExecFileOpen(const char* text, int& position, char* output, int& outputLength, int flag);
// Like ExecFileOpen, it lives apart from the other "fld" executors, which are in FileTags.cpp.
void ExecFldOpen(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWww(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecEmail(const char* text, int& position, char* output, int& outputLength, int flag);

// File and folder tags (engine/tags/FileTags.cpp)
void ExecFileCreate(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFileCopy(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFileMove(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFileDel(const char* text, int& position, char* output, int& outputLength, int flag);
// The folder executors are bound to names that begin with "fld", as in "fldcreate". A macro that
// spells out "foldercreate" finds no row, and its "<" stays literal text.
void ExecFldCreate(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFldCopy(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFldMove(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFldDel(const char* text, int& position, char* output, int& outputLength, int flag);

// Window, mouse and system tags (engine/tags/WindowTags.cpp)
void ExecActWin(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinMove(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinResize(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinState(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinClose(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinMinAll(const char* text, int& position, char* output, int& outputLength, int flag);
// Bound to "winuminall", with no "n" after the "u", unlike the function's name. Macros are matched
// against the table's spelling, so renaming the row would turn the tag in existing macros into
// literal text.
void ExecWinUnMinAll(const char* text, int& position, char* output, int& outputLength, int flag);
// "winmin", "winminall" and "winminactive" are three separate rows with three executors. The exact
// match keeps the short name from catching the longer ones.
void ExecWinMin(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinMinActive(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinMax(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecWinRestore(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFindFilesDlg(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFindCompDlg(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecRunDlg(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecContextMenu(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecRecBinEmpty(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecShutdown(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecSetSysTime(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecSetSysDate(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecBeep(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecCtrlPanel(const char* text, int& position, char* output, int& outputLength, int flag);
// The row's name is "mlbd". This and the five declarations after it differ by one or two letters,
// so check both columns of the table when touching one: a swapped pair still compiles, as all have
// the same type.
void ExecMlbd(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMlbu(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMmbd(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMmbu(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMrbd(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMrbu(const char* text, int& position, char* output, int& outputLength, int flag);
// The names of the three mouse move tags contain underscores, here "mousemove_relative_pos", which
// the function names drop.
void ExecMouseMoveRelativePos(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMouseMoveRelativeWin(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMouseMoveAbsolute(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecMm(const char* text, int& position, char* output, int& outputLength, int flag);

// Dial-up tags (engine/tags/DialUpTag.cpp)
void ExecDialUp(const char* text, int& position, char* output, int& outputLength, int flag);

// FTP tags (engine/tags/FtpTags.cpp)
void ExecFtpGetFile(const char* text, int& position, char* output, int& outputLength, int flag);
// The FTP names join prefix and verb with an underscore, as in "ftp_putfile". The underscore is
// part of the key, so "ftpputfile" is not found.
void ExecFtpPutFile(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFtpDelFile(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFtpRenameFile(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFtpCreateDir(const char* text, int& position, char* output, int& outputLength, int flag);
void ExecFtpDelDir(const char* text, int& position, char* output, int& outputLength, int flag);

// QuickList tags (engine/tags/QuickListTag.cpp)
void ExecQList(const char* text, int& position, char* output, int& outputLength, int flag);
