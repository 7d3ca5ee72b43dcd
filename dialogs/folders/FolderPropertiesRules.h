#pragma once
// The rules of the folder property sheet, page by page, apart from its windows: the password asked
// before the sheet, what each page shows of the folder and what its OK writes back, and how the
// opener tells that the folder changed (the password and the fonts are written at once, so a
// cancelled sheet may still have changed it).

#include "fw/CString.h"

#include <windows.h>

#include <vector>

class CFolder;

// ---- Before the sheet ----
// A protected folder that was not unlocked in this run asks for its password.
bool FolderNeedsPassword(const CFolder& folder);

enum class PasswordGate {
    Open,            // the sheet may be shown
    WrongPassword,   // message 501, then the sheet ends with nothing changed
    Cancelled,       // the prompt was cancelled: the sheet ends with nothing changed
};
// The prompt's answer: `confirmed` is its OK, `typed` the text, compared exactly.
PasswordGate CheckFolderPassword(const CFolder& folder, bool confirmed, const CString& typed);

// ---- General page ----
struct FolderGeneralValues {
    CString label;
    CString description;
    int toSubfolders = 1;   // the box starts checked at every opening
};
FolderGeneralValues GeneralValuesOf(const CFolder& folder);
// OK: label and description as typed (no trimming; an empty label is kept).
void ApplyGeneralValues(CFolder& folder, const FolderGeneralValues& values);

// ---- Applications page ----
constexpr int kFolderTitleCount = 5;
struct FolderApplicationValues {
    int mode = -1;                       // the combo's index: all, listed only, not listed
    CString titles[kFolderTitleCount];   // the first five titles of the folder, in list order
};
FolderApplicationValues ApplicationValuesOf(const CFolder& folder);
// The title edits take input only for a mode that uses the list.
bool TitleEditsEnabled(int mode);
// OK: the mode is stored; a mode that uses the list replaces the list with the five texts, empty
// ones included; "All applications" leaves the old list as it was.
void ApplyApplicationValues(CFolder& folder, const FolderApplicationValues& values);

// ---- Advanced page ----
// The face name shown beside a font's label.
CString FontFaceName(const LOGFONTA& font);

// ---- The opener ----
// Everything of the folder the sheet can change, to compare before and after.
struct FolderPropertiesSnapshot {
    CString label;
    CString description;
    CString password;
    int passwordEnabled = 0;
    int appMode = 0;
    std::vector<CString> titles;
    LOGFONTA fonts[3] = {};
};
FolderPropertiesSnapshot SnapshotOf(const CFolder& folder);
bool SameProperties(const FolderPropertiesSnapshot& before, const FolderPropertiesSnapshot& after);
