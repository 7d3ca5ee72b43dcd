/*
 * Builds and reads the bytes of a clipboard data file in memory, with no disk or clipboard access.
 * Writing puts a four-byte id in front of the block; reading splits the two again and decides
 * which format the data goes under, trying the caller's two ids first, then text, then the shape
 * of the bytes.
 */
#include "ui/ClipboardDataFile.h"

#include "model/DocumentScanner.h"

#include <cstring>

namespace {

constexpr char kExtension[] = ".clx";
// Windows hands out the ids of registered clipboard formats from 0xC000 to 0xFFFF.
constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr UINT kLastRegisteredFormat = 0xFFFF;

} // namespace

CString ClipboardDataFileName(const CString& chosen)
{
    if (chosen.Right(4) == kExtension)
        return chosen;
    return chosen + kExtension;
}

std::vector<BYTE> ClipboardDataFileBytes(UINT format, const BYTE* block, size_t size)
{
    std::vector<BYTE> bytes(4 + size);
    auto id = static_cast<INT32>(format);
    memcpy(bytes.data(), &id, 4);
    // An empty block gives a file of just the four id bytes, and `block` is then not read.
    if (size)
        memcpy(bytes.data() + 4, block, size);
    return bytes;
}

LoadedClipboardData ReadClipboardDataFile(const std::vector<BYTE>& file, UINT itemFormat, UINT folderFormat)
{
    LoadedClipboardData loaded;
    if (file.size() < 4)
        return loaded;
    INT32 id = 0;
    memcpy(&id, file.data(), 4);
    auto format = static_cast<UINT>(id);
    loaded.data.assign(file.begin() + 4, file.end());
    if (format == 0) {
        loaded.result = LoadedClipboardData::NoData;
        return loaded;
    }
    loaded.result = LoadedClipboardData::Ready;
    loaded.format = format;
    if (format == itemFormat || format == folderFormat)
        return loaded;
    if (format == CF_TEXT) {
        // A reader of the text stops at its zero byte: there must be one.
        if (loaded.data.empty() || loaded.data.back() != 0)
            loaded.data.push_back(0);
        return loaded;
    }
    bool registered = format >= kFirstRegisteredFormat && format <= kLastRegisteredFormat;
    // The item shape is tried first, so bytes that pass both scans become an item. Example: a file
    // with id 0xC123, read when itemFormat is 0xC0A5, is in the registered range and is returned
    // under 0xC0A5 if ScanItemBlock accepts it.
    if (registered && ScanItemBlock(loaded.data.data(), loaded.data.size())) {
        loaded.format = itemFormat;
        return loaded;
    }
    if (registered && ScanFolderBlock(loaded.data.data(), loaded.data.size())) {
        loaded.format = folderFormat;
        return loaded;
    }
    loaded.result = LoadedClipboardData::UnknownFormat;
    loaded.data.clear();
    return loaded;
}
