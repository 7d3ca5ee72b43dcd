/*
 * Builds the exception for a failed file operation: a message made of the file name and the
 * system's reason, plus a cause that groups related system codes. The original code is kept beside
 * the cause, so detail lost in the grouping can still be read.
 */
#include "fw/CFileException.h"

namespace {

CString SystemErrorText(LONG osError)
{
    char* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // text, hence the cast and the LocalFree. Inserts are ignored because no arguments are
    // supplied for them. Trim removes the line break that ends system messages.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(osError), 0,
                                  reinterpret_cast<char*>(&text), 0, nullptr);
    CString result(text, static_cast<int>(length));
    LocalFree(text);
    return result.Trim();
}

CString Describe(LONG osError, const CString& fileName)
{
    // Code 0 is not looked up, so with no file name the message reads (file): error 0. A code
    // without system text falls back to its number in the same way.
    CString reason = osError ? SystemErrorText(osError) : CString();
    if (reason.IsEmpty())
        reason.Format("error %ld", osError);
    CString message;
    message.Format("%s: %s", fileName.IsEmpty() ? "(file)" : fileName.GetString(), reason.GetString());
    return message;
}

} // namespace

CFileException::CFileException(int cause, LONG osError, const CString& fileName)
    : CException(Describe(osError, fileName)), m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

int CFileException::OsErrorToCause(LONG osError)
{
    switch (osError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    // Codes not listed above still give a usable exception, whose m_lOsError tells them apart.
    default:
        return genericException;
    }
}
