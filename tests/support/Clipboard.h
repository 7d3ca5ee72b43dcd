#pragma once
// The clipboard as a test puts things on it and reads them back.
#include <windows.h>

#include <cstring>
#include <string>

// The clipboard's text, or "<none>".
inline std::string ClipboardText()
{
    std::string text = "<none>";
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// The clipboard block of a format, as bytes (empty without one).
inline std::string ClipboardBlock(UINT format)
{
    std::string bytes;
    if (!OpenClipboard(nullptr))
        return bytes;
    if (HANDLE data = GetClipboardData(format)) {
        bytes.assign(static_cast<const char*>(GlobalLock(data)), GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

// Only these bytes on the clipboard, under the format.
inline void PutClipboard(UINT format, const void* bytes, size_t size)
{
    OpenClipboard(nullptr);
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    SetClipboardData(format, block);
    CloseClipboard();
}

inline void PutClipboardText(const char* text)
{
    PutClipboard(CF_TEXT, text, strlen(text) + 1);
}
