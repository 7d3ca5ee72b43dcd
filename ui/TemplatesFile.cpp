/*
 * Reads and writes the template items as a raw 32-bit count followed by archived records. The
 * count bypasses the archive in both directions, so it must be handled before the archive is
 * opened.
 */
#include "ui/TemplatesFile.h"

#include "fw/CArchive.h"
#include "fw/CFile.h"
#include "model/Item.h"
#include "model/ItemList.h"
#include "model/PathHelpers.h"

CString TemplatesFilePath()
{
    // The program folder ends in a backslash already.
    return GetProgramDirectory() + "templates.ujt";
}

namespace {

// Replaces an earlier .bak, and returns the FALSE that LoadTemplatesFile passes on as its result.
BOOL KeepDamagedCopy(CFile& file, LPCSTR path)
{
    file.Close();   // our own handle would keep the copy out
    CopyFileA(path, CString(path) + ".bak", FALSE);
    return FALSE;
}

} // namespace

BOOL LoadTemplatesFile(LPCSTR path, ItemList& list)
{
    CFile file;
    if (!file.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return TRUE;   // no templates and no message
    if (file.GetLength() == 0)
        return TRUE;
    INT32 count = 0;
    if (file.Read(&count, sizeof(count)) != sizeof(count) || count < 0)
        return KeepDamagedCopy(file, path);
    // Holds the item still being read and is null once the list has it, so the catch block deletes
    // only an item the list does not hold.
    CItem* item = nullptr;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        for (INT32 i = 0; i < count; ++i) {
            item = new CItem;
            item->SerializeTemplate(ar);
            list.AddTail(item);
            item = nullptr;
        }
        ar.Close();
    } catch (...) {
        // Any failure of the record reader counts as damage: what was read is kept.
        delete item;
        return KeepDamagedCopy(file, path);
    }
    return TRUE;
}

BOOL SaveTemplatesFile(LPCSTR path, const ItemList& list)
{
    CString temporary = CString(path) + ".tmp";
    try {
        CFile file;
        if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite))
            return FALSE;
        INT32 count = list.GetCount();
        file.Write(&count, sizeof(count));
        CArchive ar(&file, CArchive::store, 4096);
        for (CItem* item : list)
            item->SerializeTemplate(ar);
        // Closing the archive writes out its buffer, so it must come before the file is closed.
        ar.Close();
        file.Close();
    } catch (...) {
        DeleteFileA(temporary);
        return FALSE;
    }
    // The old file is replaced only here, after the new one is complete.
    if (MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return TRUE;
    DeleteFileA(temporary);
    return FALSE;
}
