#pragma once
// Shell blocks and shortcut files for the tests, built in a file of their own: the shell's headers
// and the program's toolbar names cannot share one translation unit.

#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

// A DROPFILES block with the paths, UTF-16 (as the shell makes it) or ANSI.
std::string FileListBlock(const std::vector<std::string>& paths, bool wide = true);
// A DROPFILES block whose file list starts at `offset` and holds the raw bytes.
std::string RawFileListBlock(unsigned offset, const std::string& bytes, bool wide);
// An enumerator of the formats, each offered as global memory.
HRESULT MakeFormatEnumerator(const std::vector<CLIPFORMAT>& formats, IEnumFORMATETC** result);

struct LinkFields {
    std::string target, arguments, folder, icon, description;
    int iconIndex = -1;
    int show = -1;
};
// Reads a shortcut file through the shell; false when it cannot be loaded.
bool ReadShortcutFile(const std::string& path, LinkFields& fields);
