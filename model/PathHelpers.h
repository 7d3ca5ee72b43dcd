#pragma once
// Paths of the program and its files, and the parts of a path.
//
// The folder functions end in a backslash so that callers append file names directly
// ("templates.ujt", "orbkeys3.reg", the log names). The char* helpers return heap text that the
// caller frees with free(); null means "no such part" (or no memory).

#include "fw/CString.h"

#include <windows.h>

// The folder of the program file, with its trailing backslash.
CString GetProgramDirectory();
// The full path of the program file, in its plain form (see PlainModulePath).
CString GetProgramPath();
// A module path in the form the rest of the program can use: under Wine a program started from a
// network share reports "UNC\server\share\..." (its NT path without the "\??\"), which becomes
// "\\server\share\..."; any other path is left as it is.
CString PlainModulePath(const CString& path);
// The desktop folder, without a trailing backslash; empty when the shell cannot tell.
CString GetDesktopPath();
// The Windows folder, without a trailing backslash.
CString GetWindowsFolder();

// The path up to and including its last backslash; the whole path when it holds none.
CString GetDirectoryOfPath(const CString& path);

// The text after the last '\' or '/'; a copy of the whole text when it holds neither.
char* GetFileNamePart(const char* path);
// The extension of the file-name part (after its last '.'); "" when the name ends in '.';
// null when the name holds no '.', or for an empty or null text.
char* GetFileExtension(const char* path);
// The text before the extension's '.', or a copy when there is no extension.
char* StripExtension(const char* path);

// The position of the last occurrence of part in text (overlapping ones count); -1 when absent
// or when part is empty.
int FindLastSubstring(const CString& text, const CString& part);

// The large or small icon of that index in the file; when the file yields none, the same name in
// the Windows folder, its "system" and its "system32" folders is tried. Null when all fail.
HICON ExtractIconWithFallback(const CString& iconFile, int iconIndex, BOOL large);
