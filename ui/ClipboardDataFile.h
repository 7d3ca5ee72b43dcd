#pragma once
// Clipboard data files (".clx"): a copied folder, copied items or a text kept in a file. The file
// is the int32 clipboard format id followed by the bytes of the clipboard's block for it.
//
// A loaded file is outside input: its id is taken only as text (CF_TEXT) or a registered format;
// a registered id of another run (ids change when Windows restarts) is placed under this run's
// item or folder format when its bytes have that record's shape.

#include "fw/CString.h"

#include <windows.h>

#include <vector>

// The name the file is saved under: ".clx" appended unless the chosen name ends in it (the
// extension in capitals included, so "A.CLX" becomes "A.CLX.clx").
CString ClipboardDataFileName(const CString& chosen);

// The file's bytes for a clipboard block of `format`.
std::vector<BYTE> ClipboardDataFileBytes(UINT format, const BYTE* block, size_t size);

struct LoadedClipboardData {
    enum Result { Ready, NoData, NotAFile, UnknownFormat };
    Result result = NotAFile;
    UINT format = 0;          // Ready: the format to put the data on the clipboard under
    std::vector<BYTE> data;   // Ready: the block's bytes
};
// What a loaded file puts on the clipboard. NoData (an id of 0) ends the load silently; NotAFile
// is a file shorter than the id.
LoadedClipboardData ReadClipboardDataFile(const std::vector<BYTE>& file, UINT itemFormat, UINT folderFormat);
