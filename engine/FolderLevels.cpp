/*
 * Creates a folder path parents first, and judges success by what exists at the end.
 */
#include "engine/FolderLevels.h"

#include <windows.h>

bool IsFolder(const CString& path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolderLevels(const CString& path)
{
    const CString full = path.Right(1) == "\\" ? path : path + "\\";
    // C:\a\b yields C:, C:\a and C:\a\b; the added backslash brings in the last.
    for (int end = full.Find('\\', 1); end > 0; end = full.Find('\\', end + 1)) {
        const CString level = full.Left(end);
        if (level.Right(1) != ":" && !IsFolder(level))
            CreateDirectoryA(level, nullptr);
    }
    return IsFolder(full);
}
