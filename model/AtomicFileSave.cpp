/*
 * Writes through a temporary file that is moved over the target only after the callback, flush and
 * close have succeeded.
 */
#include "model/AtomicFileSave.h"

#include "fw/CFile.h"
#include "fw/CFileException.h"

#include <windows.h>

#include <algorithm>

namespace {

CString FolderOf(const CString& path)
{
    // The later of the two separators wins, and it stays in the result so that a root such as
    // "C:\" keeps its meaning.
    int slash = (std::max)(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash < 0 ? CString(".") : path.Left(slash + 1);
}

[[noreturn]] void ThrowLastError(const CString& path)
{
    LONG error = static_cast<LONG>(GetLastError());
    throw CFileException(CFileException::OsErrorToCause(error), error, path);
}

} // namespace

void SaveFileAtomically(const CString& path, const std::function<void(CFile&)>& write)
{
    char temporary[MAX_PATH] = {};
    // Passing 0 makes the system choose a unique name and create the file.
    if (!GetTempFileNameA(FolderOf(path), "orb", 0, temporary))
        ThrowLastError(path);
    CFile file;
    try {
        CFileException error(CFileException::none, 0, temporary);
        if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite, &error))
            throw error;
        write(file);
        file.Flush();
        file.Close();
        if (!MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            ThrowLastError(path);
    } catch (...) {
        // The handle has to go before the deletion, which an open file can block.
        file.Abort();
        DeleteFileA(temporary);
        throw;
    }
}
