// Clipboard data files: the clipboard's folder, items or text saved to a ".clx" file, and such a
// file put back on the clipboard.
#include "ui/MainFrame.h"

#include "fw/FwPrompt.h"
#include "model/ClipboardRecords.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ClipboardDataFile.h"
#include "ui/LockAndTraySeam.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

CString SystemReason(DWORD error)
{
    char text[512] = {};
    // IGNORE_INSERTS is needed because some system texts hold places for arguments that are not
    // supplied here. An error without a system text becomes its number, such as "error 1234".
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                        sizeof(text), nullptr))
        wsprintfA(text, "error %lu", error);
    CString reason(text);
    // System texts end in a line break, which would otherwise split the message this reason is
    // placed in.
    reason.TrimRight();
    return reason;
}

// The message with its "%s" places filled in order.
CString Formatted(UINT stringId, const CString& first, const CString& second = CString())
{
    std::string text(LoadResourceString(stringId).GetString());
    for (const CString* value : {&first, &second}) {
        size_t place = text.find("%s");
        // A text with fewer places than values ends the loop early, so a message with one place
        // can be given the first value alone.
        if (place == std::string::npos)
            break;
        text.replace(place, 2, value->GetString());
    }
    return CString(text.c_str());
}

// Writes the bytes through a temporary file beside the target, which then replaces it, so a
// failed save never leaves half a file under the name. 0, or the system's error.
DWORD WriteWhole(const CString& path, const std::vector<BYTE>& bytes)
{
    CString temporary = path + ".tmp";
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
              && written == bytes.size();
    DWORD error = ok ? 0 : GetLastError();
    // The handle is closed before the move: the file was opened without sharing, and Windows will
    // not rename it while it is open.
    CloseHandle(file);
    if (ok && !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error)
        DeleteFileA(temporary);
    return error;
}

} // namespace

BOOL CMainFrame::HasClipboardData()
{
    // While another program holds the clipboard open this answers FALSE, the same as for a
    // clipboard with nothing to save.
    if (!OpenClipboard(m_hWnd))
        return FALSE;
    UINT item = GetItemClipboardFormat();
    UINT folder = GetFolderClipboardFormat();
    BOOL found = FALSE;
    // The enumeration starts at 0 and returns 0 after the last format; it works only while the
    // clipboard is open.
    for (UINT format = EnumClipboardFormats(0); format && !found; format = EnumClipboardFormats(format))
        found = format == CF_TEXT || format == item || format == folder;
    CloseClipboard();
    return found;
}

void CMainFrame::OnUpdateSaveClipboardData(CCmdUI* ui)
{
    // Each update opens the clipboard for a moment, so this must not run while the frame itself
    // holds it open.
    ui->Enable(HasClipboardData());
}

void CMainFrame::OnSaveClipboardData()
{
    if (!HasClipboardData())
        return;
    CString chosen;
    if (!g_lockAndTray.chooseSaveFile(m_hWnd, chosen))
        return;
    CString path = ClipboardDataFileName(chosen);
    // The question is about the final file name, the one WriteWhole will replace, and not about
    // the name as it was chosen.
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES
        && g_prompts.messageBox(m_hWnd, Formatted(IDS_CLX_REPLACE, path), kProgramCaption,
                                MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The clipboard is opened only after the dialog and the question, because no other program can
    // use it while it is open. Its contents may have changed since the first check, so the bytes
    // can still turn out empty below.
    if (!OpenClipboard(m_hWnd))
        return;
    std::vector<BYTE> bytes;
    // The order is the preference: folder, then item, then plain text. The first block that can be
    // locked is saved and the rest are left out, so a clipboard with both an item and text gives
    // an item file.
    for (UINT format : {GetFolderClipboardFormat(), GetItemClipboardFormat(), static_cast<UINT>(CF_TEXT)}) {
        // The block stays the clipboard's property: it is unlocked but not freed here, and its
        // bytes are taken before CloseClipboard.
        HGLOBAL block = IsClipboardFormatAvailable(format) ? GetClipboardData(format) : nullptr;
        const BYTE* data = block ? static_cast<const BYTE*>(GlobalLock(block)) : nullptr;
        if (!data)
            continue;
        bytes = ClipboardDataFileBytes(format, data, GlobalSize(block));
        GlobalUnlock(block);
        break;
    }
    CloseClipboard();
    if (bytes.empty())
        return;
    if (DWORD error = WriteWhole(path, bytes))
        g_prompts.messageBox(m_hWnd, Formatted(IDS_CLX_CANNOT_WRITE, path, SystemReason(error)), kProgramCaption,
                             MB_OK | MB_ICONERROR);
}

void CMainFrame::OnLoadClipboardData()
{
    CString path;
    if (!g_lockAndTray.chooseOpenFile(m_hWnd, path))
        return;
    std::ifstream in(path.GetString(), std::ios::binary);
    std::vector<BYTE> file;
    // A file that cannot be opened leaves the vector empty, and the reader below decides what that
    // means.
    if (in)
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    LoadedClipboardData loaded = ReadClipboardDataFile(file, GetItemClipboardFormat(), GetFolderClipboardFormat());
    if (loaded.result == LoadedClipboardData::NoData)
        return;
    if (loaded.result != LoadedClipboardData::Ready) {
        UINT message = loaded.result == LoadedClipboardData::NotAFile ? IDS_CLX_CANNOT_READ : IDS_CLX_UNKNOWN_FORMAT;
        g_prompts.messageBox(m_hWnd, Formatted(message, path), kProgramCaption, MB_OK | MB_ICONERROR);
        return;
    }
    // The clipboard takes only movable memory. Empty data still gets one zero byte, since a
    // movable block of size 0 cannot be locked.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, loaded.data.empty() ? 1 : loaded.data.size());
    BYTE* data = block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr;
    if (!data) {
        if (block)
            GlobalFree(block);
        return;
    }
    if (!loaded.data.empty())
        memcpy(data, loaded.data.data(), loaded.data.size());
    GlobalUnlock(block);
    // The block is ours until SetClipboardData succeeds, so each failure from here on frees it;
    // after success the system owns it.
    if (!OpenClipboard(m_hWnd)) {
        GlobalFree(block);
        return;
    }
    // The old contents go only once the new block is filled, so an earlier failure leaves them in
    // place. Emptying also makes the frame the clipboard's owner.
    EmptyClipboard();
    if (!SetClipboardData(loaded.format, block))
        GlobalFree(block);
    CloseClipboard();
}
