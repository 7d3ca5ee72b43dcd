#pragma once
// Folder paths made real level by level, without any temporary file.

#include "fw/CString.h"

bool IsFolder(const CString& path);
// Creates every missing level of the path (a trailing backslash is allowed); levels that cannot
// be folders (a drive, a server or share name) fail quietly. True when the whole path is a folder.
bool CreateFolderLevels(const CString& path);
