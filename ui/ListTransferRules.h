#pragma once
// What the item list makes of things brought into it from outside, as plain functions: the macro
// texts of dropped texts, files, dial-up entries and QuickLists, the names given to dropped
// files, the drop effects offered to other programs, the dial-up entry in a shell format, and
// the desktop shortcut's file name and arguments. The two prompts at the end go through the
// prompt seam.
//
// The tag language has no escapes: an outside text holding a double quote, CR or LF would end
// its string argument early (or break the tag), so such texts are refused, never stripped.

#include "fw/CString.h"

#include <windows.h>

#include <vector>

class CItem;

// The text holds no double quote, CR or LF.
BOOL IsTagSafeText(const CString& text);

// <www>("text", 0): the item of a dropped text.
CString WwwMacro(const CString& text);
// <dialup>("entry")
CString DialUpMacro(const CString& entryName);
// <open>("path", "", "folder", 0, 0): the item of a dropped file.
CString OpenMacro(const CString& path, const CString& folder);

// The name and description of a dropped file's item: the program's friendly name when the
// registry knows one, else the file name with "Launch EXT file".
struct DroppedFileNaming {
    CString name;
    CString description;
};
DroppedFileNaming NameDroppedFile(const CString& path, const CString& friendlyName);

// The drop effect offered to another program: Ctrl and Shift link, otherwise copy; nothing while
// locked. A move is never offered: the source would delete its own data after the drop.
DWORD DropEffectForKeys(DWORD keyState, BOOL locked);

// The dial-up entry named in a shell format's text ("Entry_Name" ... "Import_Name"), read from
// at most `size` bytes (the text need not end in a zero byte). FALSE when there is none.
BOOL FindDialUpEntryName(const char* text, size_t size, CString& entryName);

// The paths of a file list block (the DROPFILES layout, ANSI or UTF-16), read only within the
// block's `size` bytes; a list or a path that runs past the end is dropped. FALSE when the block
// is not a file list.
BOOL ReadDropFileList(const void* block, size_t size, std::vector<CString>& paths);

// The text of a global memory block, within its size (a block without a zero byte included).
CString ReadBlockText(HGLOBAL block);

// The QuickList macro of the items (numbering 1, 30 rows, every item as text shortcut and name).
// FALSE, with the refused item's name, when a name or text shortcut holds a double quote.
BOOL QuickListMacro(const std::vector<CItem*>& items, CString& macro, CString& refusedName);

// The desktop shortcut of an item: its file name ("Run <shortcut> macro in ORB Keys", with the
// characters a file name cannot hold replaced by '_') and the program's arguments.
CString DesktopShortcutName(const CString& textShortcut);
CString DesktopShortcutFileName(const CString& textShortcut);
CString DesktopShortcutArguments(const CString& documentPath, const CString& textShortcut);

// Where desktop shortcuts go (tests put a folder of their own here); without a trailing backslash.
struct ListTransferSeams {
    CString (*desktopFolder)();
};
extern ListTransferSeams g_listTransferSeams;
void ResetListTransferSeams();

// Message boxes: a dropped text or entry name refused; a QuickList entry refused.
void RefuseOutsideText(HWND owner, const CString& text);
void RefuseQuickListEntry(HWND owner, const CString& itemName);
