/*
 * Turns dropped texts, files, dial-up entries and item lists into macro text, and derives names,
 * descriptions and shortcut arguments from them. The block readers stay within the given size and
 * copy out plain strings; the macro builders put strings between quotes unchanged. The
 * single-string builders check nothing, so a caller has to apply IsTagSafeText first, while
 * QuickListMacro tests its own strings for quotes. Only the replaceable desktop-folder entry in
 * g_listTransferSeams is kept between calls.
 */
#include "ui/ListTransferRules.h"

#include "fw/CWnd.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/PathHelpers.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <ole2.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <string>

BOOL IsTagSafeText(const CString& text)
{
    return text.Find('"') < 0 && text.Find('\r') < 0 && text.Find('\n') < 0;
}

CString WwwMacro(const CString& text)
{
    CString macro;
    macro.Format("<www>(\"%s\", %d)", static_cast<LPCSTR>(text), 0);
    return macro;
}

CString DialUpMacro(const CString& entryName)
{
    CString macro;
    macro.Format("<dialup>(\"%s\")", static_cast<LPCSTR>(entryName));
    return macro;
}

CString OpenMacro(const CString& path, const CString& folder)
{
    CString macro;
    macro.Format("<open>(\"%s\", \"\", \"%s\", 0, 0)", static_cast<LPCSTR>(path), static_cast<LPCSTR>(folder));
    return macro;
}

DroppedFileNaming NameDroppedFile(const CString& path, const CString& friendlyName)
{
    DroppedFileNaming naming;
    // The helper's buffer is owned here and freed below; when it is null the whole path serves as
    // the file name.
    char* fileName = GetFileNamePart(path);
    CString file = fileName ? CString(fileName) : path;
    free(fileName);
    // A friendly name wins and returns before the extension is fetched, so no second buffer is
    // left to free.
    if (!friendlyName.IsEmpty()) {
        naming.name = friendlyName;
        naming.description = "Launch " + friendlyName;
        return naming;
    }
    naming.name = file;
    char* extension = GetFileExtension(path);
    if (extension) {
        CString upper(extension);
        // ASCII letters only: the user's code page may map others differently.
        for (int i = 0; i < upper.GetLength(); ++i) {
            char c = upper[i];
            if (c >= 'a' && c <= 'z')
                upper.SetAt(i, static_cast<char>(c - 'a' + 'A'));
        }
        naming.description = "Launch " + upper + " file";
    }
    free(extension);
    return naming;
}

DWORD DropEffectForKeys(DWORD keyState, BOOL locked)
{
    if (locked)
        return DROPEFFECT_NONE;
    // Both keys are required: Ctrl alone still gives copy.
    if ((keyState & MK_CONTROL) && (keyState & MK_SHIFT))
        return DROPEFFECT_LINK;
    return DROPEFFECT_COPY;
}

BOOL FindDialUpEntryName(const char* text, size_t size, CString& entryName)
{
    if (!text)
        return FALSE;
    // Only the bytes before the first zero (or the whole block when it has none) are text.
    size_t length = 0;
    while (length < size && text[length])
        ++length;
    std::string data(text, length);
    size_t entry = data.find("Entry_Name");
    size_t import = data.find("Import_Name");
    // The name starts 11 characters after the start of Entry_Name (its 10 characters and one
    // separator) and ends 2 before Import_Name, so a distance under 13 would make the unsigned
    // length wrap around. With the markers at 0 and 17 the name is the 4 characters from 11 to 14;
    // a distance of exactly 13 gives an empty name.
    if (entry == std::string::npos || import == std::string::npos || import < entry + 13)
        return FALSE;
    entryName = CString(data.substr(entry + 11, import - 2 - (entry + 11)).c_str());
    return TRUE;
}

BOOL ReadDropFileList(const void* block, size_t size, std::vector<CString>& paths)
{
    paths.clear();
    if (!block || size < sizeof(DROPFILES))
        return FALSE;
    DROPFILES header;
    std::memcpy(&header, block, sizeof header);
    // The list must begin after the header and inside the block.
    if (header.pFiles < sizeof(DROPFILES) || header.pFiles >= size)
        return FALSE;
    const auto* bytes = static_cast<const unsigned char*>(block);
    size_t at = header.pFiles;
    if (header.fWide) {
        while (at + 2 <= size) {
            std::wstring path;
            bool ended = false;
            for (; at + 2 <= size; at += 2) {
                // Joins two bytes, low one first, so a list at an odd offset needs no unaligned
                // read.
                wchar_t ch = static_cast<wchar_t>(bytes[at] | (bytes[at + 1] << 8));
                if (!ch) {
                    at += 2;
                    ended = true;
                    break;
                }
                path += ch;
            }
            // An empty path is the closing zero of the list; an unterminated one is dropped. The
            // paths read before it stay, and the result is still TRUE.
            if (!ended || path.empty())
                break;
            // The first call only measures. The length is passed explicitly, so the count includes
            // no terminating zero.
            int length = WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0,
                                             nullptr, nullptr);
            std::string narrow(static_cast<size_t>(length > 0 ? length : 0), '\0');
            if (length > 0)
                WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()), narrow.data(), length,
                                    nullptr, nullptr);
            paths.push_back(CString(narrow.c_str()));
        }
        return TRUE;
    }
    while (at < size) {
        size_t end = at;
        while (end < size && bytes[end])
            ++end;
        // With the list at offset 20 and a 4-byte path, the path's zero is at 24 and the next path
        // starts at 25; a zero there ends the list.
        if (end >= size || end == at)
            break;
        paths.push_back(CString(std::string(reinterpret_cast<const char*>(bytes + at), end - at).c_str()));
        at = end + 1;
    }
    return TRUE;
}

CString ReadBlockText(HGLOBAL block)
{
    if (!block)
        return CString();
    size_t size = GlobalSize(block);
    const char* data = static_cast<const char*>(GlobalLock(block));
    if (!data)
        return CString();
    // GlobalSize can exceed the size asked for at allocation, so the text stops at the first zero
    // when there is one.
    size_t length = 0;
    while (length < size && data[length])
        ++length;
    CString text(std::string(data, length).c_str());
    GlobalUnlock(block);
    return text;
}

BOOL QuickListMacro(const std::vector<CItem*>& items, CString& macro, CString& refusedName)
{
    macro = "<qlist>(1, 30, 100, 100, 2, 1, 0, \"QuickList\", "
            "\"Press or click the Shortcut/Hotkey below to run the macro.\"";
    for (CItem* item : items) {
        CString shortcut = item->GetTextShortcut();
        // The first offending item stops the build, and the macro is emptied so that no partial
        // text is returned.
        if (shortcut.Find('"') >= 0 || item->m_name.Find('"') >= 0) {
            refusedName = item->m_name;
            macro.Empty();
            return FALSE;
        }
        macro += ", \"" + shortcut + "\", \"" + item->m_name + "\"";
    }
    macro += ")";
    return TRUE;
}

CString DesktopShortcutName(const CString& textShortcut)
{
    return "Run " + textShortcut + " macro in ORB Keys";
}

CString DesktopShortcutFileName(const CString& textShortcut)
{
    CString name = DesktopShortcutName(textShortcut);
    for (int i = 0; i < name.GetLength(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // The unsigned value keeps bytes from 128 up from counting as negative and so as control
        // characters. The shortcut a/b gives "Run a_b macro in ORB Keys.lnk".
        if (c < 32 || std::strchr("\\/:*?\"<>|", c))
            name.SetAt(i, '_');
    }
    return name + ".lnk";
}

CString DesktopShortcutArguments(const CString& documentPath, const CString& textShortcut)
{
    return "app \"" + documentPath + "\" m:\"" + textShortcut + "\"";
}

namespace {

constexpr ListTransferSeams kProgramSeams = {&GetDesktopPath};

} // namespace

ListTransferSeams g_listTransferSeams = kProgramSeams;

void ResetListTransferSeams()
{
    g_listTransferSeams = kProgramSeams;
}

void RefuseOutsideText(HWND owner, const CString& text)
{
    CString message = LoadResourceString(IDS_OUTSIDE_TEXT_REFUSED);
    // Replace is used rather than Format, so a percent sign in the outside text stays plain text
    // and is not read as a format specifier.
    message.Replace("%s", text);
    g_prompts.messageBox(owner, message, kProgramCaption, MB_OK | MB_ICONWARNING);
}

void RefuseQuickListEntry(HWND owner, const CString& itemName)
{
    CString message = LoadResourceString(IDS_QUICKLIST_ENTRY_REFUSED);
    message.Replace("%s", itemName);
    g_prompts.messageBox(owner, message, kProgramCaption, MB_OK | MB_ICONWARNING);
}
