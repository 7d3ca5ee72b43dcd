#pragma once
// CShellLink: a shell shortcut (".lnk") written from, or read into, a CShellLinkInfo, through the
// shell's link object (created in-process on first use; a failed creation stays failed).
// Paths go to the shell in UTF-16, converted from the system code page whole: nothing is cut at
// 260 characters.

#include "fw/CString.h"

#include <windows.h>

#include <string>

// The shell's types, declared here so that this header does not pull in the shell's headers.
struct _ITEMIDLIST;
struct IShellLinkA;
struct IPersistFile;

struct CShellLinkInfo {
    CShellLinkInfo() = default;
    ~CShellLinkInfo();
    CShellLinkInfo(const CShellLinkInfo&) = delete;
    CShellLinkInfo& operator=(const CShellLinkInfo&) = delete;

    CString targetPath;
    _ITEMIDLIST* targetIdList = nullptr;   // owned; freed with the shell's allocator
    CString arguments;
    CString description;
    WORD hotKey = 0;
    CString iconPath;
    int iconIndex = 0;
    int showCommand = SW_SHOW;
    CString workingFolder;
};

class CShellLink {
public:
    CShellLink() = default;
    ~CShellLink();
    CShellLink(const CShellLink&) = delete;
    CShellLink& operator=(const CShellLink&) = delete;

    // Copies the fields (the item-id list too); FALSE when the link object cannot be made.
    BOOL SetInfo(const CShellLinkInfo& info);
    // Writes the shortcut file; TRUE when the shell saved it.
    BOOL Save(const CString& path);
    // Reads a shortcut file: its target path (as stored, no search for a moved target) and its
    // icon location. FALSE when the file cannot be loaded; iconRead FALSE when the icon location
    // could not be read.
    BOOL Load(const CString& path, CString& targetPath, CString& iconPath, int& iconIndex, BOOL& iconRead);

private:
    BOOL RequestInterfaces();

    CShellLinkInfo m_info;
    IShellLinkA* m_link = nullptr;
    IPersistFile* m_file = nullptr;
    int m_requested = 0;
    BOOL m_available = FALSE;
};

// The text of the system code page as UTF-16, whole.
std::wstring WidePath(const CString& path);
