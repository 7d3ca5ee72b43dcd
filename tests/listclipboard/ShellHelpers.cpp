/*
 * Builds the memory layouts and the format enumerator that the shell's drag and clipboard code
 * works with, and reads shortcut files back through COM. FileListBlock lays out the paths and
 * hands them to RawFileListBlock for the header.
 */
#include "ShellHelpers.h"

#include <shlobj.h>

std::string RawFileListBlock(unsigned offset, const std::string& bytes, bool wide)
{
    DROPFILES header = {};
    // Counted from the start of the block and not checked, so a caller can pass an offset that
    // does not fit the bytes.
    header.pFiles = offset;
    header.fWide = wide;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + bytes;
}

std::string FileListBlock(const std::vector<std::string>& paths, bool wide)
{
    std::string bytes;
    for (const std::string& path : paths) {
        for (char c : path) {
            bytes += c;
            if (wide)
                bytes += '\0';
        }
        bytes += std::string(wide ? 2 : 1, '\0');
    }
    // An extra zero ends the list: the path "a" gives 3 bytes in ANSI and 6 in UTF-16. Adding a
    // zero byte per character gives valid UTF-16 for ASCII paths only.
    bytes += std::string(wide ? 2 : 1, '\0');
    return RawFileListBlock(sizeof(DROPFILES), bytes, wide);
}

HRESULT MakeFormatEnumerator(const std::vector<CLIPFORMAT>& formats, IEnumFORMATETC** result)
{
    std::vector<FORMATETC> etcs;
    for (CLIPFORMAT format : formats)
        etcs.push_back({format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(etcs.size()), etcs.data(), result);
}

// COM must already be initialised on the calling thread.
bool ReadShortcutFile(const std::string& path, LinkFields& fields)
{
    IShellLinkA* link = nullptr;
    IPersistFile* file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        link->Release();
        return false;
    }
    std::wstring wide(path.begin(), path.end());
    // A failed load does not return early; the fields are still filled, so callers must check the
    // result first.
    bool loaded = SUCCEEDED(file->Load(wide.c_str(), STGM_READ));
    char text[2048] = {};
    link->GetPath(text, sizeof text, nullptr, 0);
    fields.target = text;
    link->GetArguments(text, sizeof text);
    fields.arguments = text;
    link->GetWorkingDirectory(text, sizeof text);
    fields.folder = text;
    link->GetIconLocation(text, sizeof text, &fields.iconIndex);
    fields.icon = text;
    link->GetDescription(text, sizeof text);
    fields.description = text;
    link->GetShowCmd(&fields.show);
    file->Release();
    link->Release();
    return loaded;
}
