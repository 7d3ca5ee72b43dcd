#pragma once
// What the item's macro page decides, without a window: the repeat count, the name check, the
// paste-mode check of the macro text, the removal of timing and mouse commands, the times and the
// password taken over from an unlocked folder. The page (ItemPropertiesMacro.cpp) only moves
// values between these rules, its controls and the item.

#include "fw/CString.h"
#include "fw/CTime.h"

#include <windows.h>

#include <optional>

class CItem;

// ---- Repeat count: combo 380 lists "" and "1" to "999", so an entry's index is its count ----
constexpr int kMaxListedRepeat = 999;

// The entry to select for a stored count, or -1 when the count is not listed (0, above 999):
// the combo then shows the count as its text, so it is never lost.
int RepeatEntryForCount(int count);
// The count the combo's text stands for: a decimal number above 0, else the item's previous count.
int RepeatCountFromText(const CString& text, int previousCount);

// ---- Name ----
// An empty name (after trimming) is refused unless blank names are allowed or the item is a template.
bool IsNameAccepted(const CString& trimmedName, bool allowBlankName, bool isTemplate);

// ---- Paste mode ----
// TRUE when the macro text holds a command tag of the tag syntax table (exact, case-sensitive):
// such a macro cannot be pasted through the clipboard.
bool MacroHasCommandTag(const CString& macro);

// ---- Removing commands ----
// A command's span in a macro text: [begin, end).
struct CommandSpan {
    int begin;
    int end;
};
// Where a removal of `tag` stops.
enum class FindResult { Found, NoTag, NoClosingParenthesis };

// The first occurrence of `tag` that stands outside the argument list of another command, and the
// span from it through the first ")" after it that is not inside a quoted string.
FindResult FindCommandSpan(const CString& text, const char* tag, CommandSpan& span);
// The first occurrence of `tag` outside the argument lists of commands, or -1.
int FindTagOutsideArguments(const CString& text, const char* tag);

// The timing commands, in the order they are removed.
extern const char* const kTimingTags[2];            // "<wx>", "<waitfor>"
// The mouse tags without arguments, removed as they stand; then "<mm>" as a command.
extern const char* const kMouseTags[9];
extern const char* const kMouseMoveTag;             // "<mm>"

// The whole removals, as the page applies them step by step to its edit.
CString RemoveTimingCommands(CString text);
CString RemoveMouseCommands(CString text);

// ---- Placement ----
// The window moved the least so that it lies inside the work area, its size kept; a window larger
// than the work area keeps its top left corner inside.
RECT KeepInsideWorkArea(const RECT& window, const RECT& workArea);

// Where the sheet and the "Insert syntax" dialog stand once the dialog opens beside it: the sheet
// with its left edge at the screen's middle and the dialog with its right edge against the sheet,
// both keeping their top and size; but the sheet stays inside the work area (a sheet wider than
// the right half moves left), and so does the dialog.
struct SheetBesideSyntax {
    RECT sheet;
    RECT syntax;
};
SheetBesideSyntax PlaceBesideInsertSyntax(const RECT& sheet, const RECT& syntax, const RECT& workArea,
                                          int screenWidth);

// ---- Times ----
// Items made by older versions carry a placeholder created time in 1978.
bool IsPlaceholderCreatedTime(const CTime& created);

// ---- Fonts ----
// Whether a field of an item in a folder shows the folder's font for it. A font with the look of a
// new folder's (NewFolderFont) was never chosen in the folder's properties: its face draws at the
// dialog font's size where it is a bitmap font, but far smaller where it is scalable, out of line
// with the name above. Such a field keeps the page's own font; a chosen font always shows.
bool ShowsFolderFont(const LOGFONTA& folderFont);

// ---- Password ----
// What the Password dialog opens with: an item in a folder unlocked in this run shows the folder's
// password, which it may not change (only the enabled flag can).
struct PasswordRequest {
    CString password;
    int enabled = 0;
    bool fixedPassword = false;
};
PasswordRequest PasswordRequestFor(const CItem& item);

// What the item holds after the dialog: on OK the answer; then, in an unlocked folder, the
// folder's password whatever the answer. `changed` tells whether password or flag moved.
struct PasswordOutcome {
    CString password;
    int enabled = 0;
    bool changed = false;        // password or flag differ from the item's
    bool marksModified = false;  // OK, or the folder's password taken over
};
PasswordOutcome PasswordAfterDialog(const CItem& item, bool ok, const PasswordRequest& answer);
