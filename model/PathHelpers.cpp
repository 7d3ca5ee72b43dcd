/*
 * Finds the folders of the program, Windows and the desktop, splits paths into their parts, and
 * loads icons with a fallback to the system folders. The text helpers share one rule for where a
 * file name starts, so a dot in a folder name is never taken for an extension. Their results come
 * from malloc, while the folder functions return CString values.
 */
#include "model/PathHelpers.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>

namespace {

// Long-path systems allow module paths beyond MAX_PATH; past this the path is refused as broken.
constexpr DWORD kLongestPath = 32768;

// The length is given separately so that StripExtension can copy just the front of a path; the
// terminator is added here.
char* CopyToHeap(const char* text, size_t length)
{
    auto* copy = static_cast<char*>(malloc(length + 1));
    if (!copy)
        return nullptr;
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

// The file-name part starts after the last separator of either kind.
const char* FileNameStart(const char* path)
{
    const char* start = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/')
            start = p + 1;
    }
    return start;
}

// The last '.' of the file-name part, or null.
const char* ExtensionDot(const char* path)
{
    // Searching from the file name on means that "C:\v1.2\notes" has no extension.
    return strrchr(FileNameStart(path), '.');
}

// Both icons must come out; the one not asked for is destroyed so a list refresh leaks nothing.
HICON ExtractOneIcon(const char* file, int iconIndex, BOOL large)
{
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    UINT extracted = ExtractIconExA(file, iconIndex, &largeIcon, &smallIcon, 1);
    HICON wanted = large ? largeIcon : smallIcon;
    HICON other = large ? smallIcon : largeIcon;
    if (other)
        DestroyIcon(other);
    // One icon of each size is requested, so a full success counts 2, and UINT_MAX signals an
    // error. With a count of 1, the wanted icon is destroyed too and the caller gets null.
    if (extracted > 1 && extracted != UINT_MAX)
        return wanted;
    if (wanted)
        DestroyIcon(wanted);
    return nullptr;
}

} // namespace

CString GetProgramPath()
{
    CString path;
    // The buffer grows from 260 to 520, 1040 and so on. A length equal to the size means the path
    // was cut off, so only a smaller one is accepted.
    for (DWORD size = MAX_PATH; size <= kLongestPath; size *= 2) {
        DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), path.GetBuffer(static_cast<int>(size)), size);
        if (length == 0) {
            path.ReleaseBuffer(0);
            return path;
        }
        if (length < size) {
            path.ReleaseBuffer(static_cast<int>(length));
            return PlainModulePath(path);
        }
    }
    path.ReleaseBuffer(0);
    return path;
}

CString PlainModulePath(const CString& path)
{
    // A module path is always a full path, so one that starts with "UNC\\" can only be this.
    const char* text = path;
    if (_strnicmp(text, "UNC\\", 4) == 0)
        return CString("\\\\") + (text + 4);
    return path;
}

CString GetProgramDirectory()
{
    return GetDirectoryOfPath(GetProgramPath());
}

CString GetWindowsFolder()
{
    CString folder;
    UINT size = MAX_PATH;
    for (;;) {
        UINT length = GetWindowsDirectoryA(folder.GetBuffer(static_cast<int>(size)), size);
        // On success the length excludes the terminator and is below the size; otherwise it is the
        // size needed. A failure returns 0, which ends the loop with an empty text.
        if (length < size) {
            folder.ReleaseBuffer(static_cast<int>(length));
            return folder;
        }
        size = length + 1;   // the size needed, terminator included
    }
}

CString GetDesktopPath()
{
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &list)) || !list)
        return CString();
    char buffer[MAX_PATH] = "";   // the shell's own limit for this call
    BOOL found = SHGetPathFromIDListA(list, buffer);
    CoTaskMemFree(list);
    if (!found)
        return CString();
    CString path(buffer);
    // A drive root such as "C:\" has three characters and keeps its backslash, without which it
    // would no longer name the root.
    if (path.GetLength() > 3)
        path.TrimRight('\\');
    return path;
}

CString GetDirectoryOfPath(const CString& path)
{
    int slash = path.ReverseFind('\\');
    if (slash < 0)
        return path;
    return path.Left(slash + 1);
}

char* GetFileNamePart(const char* path)
{
    if (!path)
        return nullptr;
    const char* name = FileNameStart(path);
    return CopyToHeap(name, strlen(name));
}

char* GetFileExtension(const char* path)
{
    if (!path || !*path)
        return nullptr;
    const char* dot = ExtensionDot(path);
    if (!dot)
        return nullptr;
    return CopyToHeap(dot + 1, strlen(dot + 1));
}

char* StripExtension(const char* path)
{
    if (!path)
        return nullptr;
    const char* dot = ExtensionDot(path);
    // Only the last extension goes: "x.tar.gz" becomes "x.tar".
    return CopyToHeap(path, dot ? static_cast<size_t>(dot - path) : strlen(path));
}

int FindLastSubstring(const CString& text, const CString& part)
{
    if (part.IsEmpty())
        return -1;
    int last = -1;
    // Searching on from hit + 1 finds overlapping matches: "aa" in "aaa" is found at 0, then at 1,
    // and 1 is returned.
    for (int hit = text.Find(part); hit >= 0; hit = text.Find(part, hit + 1))
        last = hit;
    return last;
}

HICON ExtractIconWithFallback(const CString& iconFile, int iconIndex, BOOL large)
{
    if (HICON icon = ExtractOneIcon(iconFile, iconIndex, large))
        return icon;
    int slash = iconFile.ReverseFind('\\');
    CString name = slash < 0 ? iconFile : iconFile.Mid(slash + 1);
    CString windows = GetWindowsFolder();
    // Each piece starts with a backslash because GetWindowsFolder returns none: "C:\Windows" +
    // "\system32\" + "a.dll". The returned icon belongs to the caller, who must destroy it.
    for (const char* folder : {"\\", "\\system\\", "\\system32\\"}) {
        if (HICON icon = ExtractOneIcon(windows + folder + name, iconIndex, large))
            return icon;
    }
    return nullptr;
}
