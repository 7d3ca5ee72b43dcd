/*
 * Holds the decisions of the folder property sheet as free functions on a CFolder, with no window
 * involved. A values struct is read from the folder by one function and written back by its Apply
 * partner straight into the folder's fields. For the opener, SnapshotOf copies the fields and
 * SameProperties compares two such copies, so one has to be taken before the sheet runs and one
 * after it.
 */
#include "dialogs/folders/FolderPropertiesRules.h"

#include "model/Folder.h"

#include <cstring>

bool FolderNeedsPassword(const CFolder& folder)
{
    return folder.m_passwordEnabled && !folder.m_unlocked;
}

PasswordGate CheckFolderPassword(const CFolder& folder, bool confirmed, const CString& typed)
{
    // Checked first, so that a cancelled prompt with no text cannot match an empty password.
    if (!confirmed)
        return PasswordGate::Cancelled;
    return typed == folder.m_password ? PasswordGate::Open : PasswordGate::WrongPassword;
}

FolderGeneralValues GeneralValuesOf(const CFolder& folder)
{
    FolderGeneralValues values;
    values.label = folder.m_label;
    values.description = folder.m_description;
    values.toSubfolders = 1;
    return values;
}

void ApplyGeneralValues(CFolder& folder, const FolderGeneralValues& values)
{
    folder.m_label = values.label;
    folder.m_description = values.description;
}

FolderApplicationValues ApplicationValuesOf(const CFolder& folder)
{
    FolderApplicationValues values;
    values.mode = folder.m_appMode;
    int index = 0;
    for (const CString& title : folder.m_appTitles) {
        // Stops before a sixth title would be written past the array; with two titles, entries 2
        // to 4 stay empty.
        if (index == kFolderTitleCount)
            break;
        values.titles[index++] = title;
    }
    return values;
}

bool TitleEditsEnabled(int mode)
{
    return mode > 0;
}

void ApplyApplicationValues(CFolder& folder, const FolderApplicationValues& values)
{
    folder.m_appMode = static_cast<WORD>(values.mode);
    // The mode is already stored here, and the titles survive for a later switch back to a mode
    // that uses them.
    if (values.mode == AllApplications)
        return;
    folder.m_appTitles.RemoveAll();
    for (const CString& title : values.titles)
        folder.m_appTitles.AddTail(title);
}

CString FontFaceName(const LOGFONTA& font)
{
    // The extra zeroed byte ends the string even when all LF_FACESIZE characters are in use.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, font.lfFaceName, LF_FACESIZE);
    return CString(face);
}

FolderPropertiesSnapshot SnapshotOf(const CFolder& folder)
{
    FolderPropertiesSnapshot snapshot;
    snapshot.label = folder.m_label;
    snapshot.description = folder.m_description;
    snapshot.password = folder.m_password;
    snapshot.passwordEnabled = folder.m_passwordEnabled;
    snapshot.appMode = folder.m_appMode;
    for (const CString& title : folder.m_appTitles)
        snapshot.titles.push_back(title);
    snapshot.fonts[0] = folder.m_textShortcutFont;
    snapshot.fonts[1] = folder.m_descriptionFont;
    snapshot.fonts[2] = folder.m_macroFont;
    return snapshot;
}

bool SameProperties(const FolderPropertiesSnapshot& before, const FolderPropertiesSnapshot& after)
{
    if (before.label != after.label || before.description != after.description ||
        before.password != after.password || before.passwordEnabled != after.passwordEnabled ||
        before.appMode != after.appMode || before.titles != after.titles)
        return false;
    // LOGFONTA is plain data without padding, so one byte comparison covers all three fonts.
    return std::memcmp(before.fonts, after.fonts, sizeof(before.fonts)) == 0;
}
