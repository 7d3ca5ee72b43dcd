/*
 * Wraps one Win32 file handle and turns system failures into CFileException. Open translates the
 * flag bits into CreateFileA arguments and records the full path, which later errors carry. The
 * other operations that need an open file get the handle from CheckedHandle, so using a closed
 * file throws instead of reaching the system.
 */
#include "fw/CFile.h"

#include <algorithm>

namespace {

DWORD AccessFor(UINT flags)
{
    // The access mode is a two-bit value, not separate flags, and modeRead is 0. For example
    // modeCreate | modeWrite | shareExclusive is 0x0111, and the mask leaves 1, modeWrite.
    switch (flags & 0x3) {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

// The flags say what others are denied while Win32 wants what they are allowed, so each is
// inverted: shareDenyWrite becomes FILE_SHARE_READ. shareDenyNone wins over the rest, and no share
// flag at all means exclusive.
DWORD ShareFor(UINT flags)
{
    if (flags & CFile::shareDenyNone)
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    if ((flags & CFile::shareDenyWrite) && (flags & CFile::shareDenyRead))
        return 0;
    if (flags & CFile::shareDenyWrite)
        return FILE_SHARE_READ;
    if (flags & CFile::shareDenyRead)
        return FILE_SHARE_WRITE;
    return 0;
}

DWORD DispositionFor(UINT flags)
{
    if (!(flags & CFile::modeCreate))
        return OPEN_EXISTING;
    return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

CString FullPath(LPCSTR path)
{
    char buffer[MAX_PATH * 4];
    DWORD length = GetFullPathNameA(path, sizeof buffer, buffer, nullptr);
    if (length == 0 || length >= sizeof buffer)
        return CString(path);
    return CString(buffer, static_cast<int>(length));
}

} // namespace

CFile::CFile(LPCSTR path, UINT flags)
{
    CFileException error(CFileException::none, 0, CString());
    if (!Open(path, flags, &error))
        throw error;
}

CFile::~CFile()
{
    CFile::Abort();
}

BOOL CFile::Open(LPCSTR path, UINT flags, CFileException* error)
{
    Abort();
    // Set before CreateFileA, so the error of a failed open can name the file and no other system
    // call comes between the failure and GetLastError.
    m_path = FullPath(path ? path : "");
    m_handle = CreateFileA(path ? path : "", AccessFor(flags), ShareFor(flags), nullptr, DispositionFor(flags),
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handle != INVALID_HANDLE_VALUE)
        return TRUE;
    LONG osError = static_cast<LONG>(GetLastError());
    if (error)
        *error = CFileException(CFileException::OsErrorToCause(osError), osError, m_path);
    return FALSE;
}

void CFile::Close()
{
    HANDLE handle = m_handle;
    // Cleared before CloseHandle, so when this throws the object already counts as closed and the
    // destructor does not close the handle again. Closing a closed file does nothing.
    m_handle = INVALID_HANDLE_VALUE;
    if (handle != INVALID_HANDLE_VALUE && !CloseHandle(handle))
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    HANDLE handle = CheckedHandle();
    DWORD done = 0;
    if (count > 0 && !ReadFile(handle, buffer, count, &done, nullptr))
        ThrowLastError();
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    HANDLE handle = CheckedHandle();
    DWORD done = 0;
    if (count > 0 && !WriteFile(handle, buffer, count, &done, nullptr))
        ThrowLastError();
    if (done != count)
        ThrowError(CFileException::diskFull, ERROR_DISK_FULL);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    // SeekPosition has the same values as FILE_BEGIN, FILE_CURRENT and FILE_END, so it passes
    // straight through. Offsets are signed: Seek(-4, end) lands four bytes before the end.
    if (!SetFilePointerEx(CheckedHandle(), distance, &position, from))
        ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER zero{};
    LARGE_INTEGER position;
    if (!SetFilePointerEx(CheckedHandle(), zero, &position, FILE_CURRENT))
        ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(CheckedHandle(), &size))
        ThrowLastError();
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::Flush()
{
    if (!FlushFileBuffers(CheckedHandle()))
        ThrowLastError();
}

CString CFile::GetFileName() const
{
    int slash = (std::max)(m_path.ReverseFind('\\'), m_path.ReverseFind('/'));
    return m_path.Mid(slash + 1);
}

void CFile::ThrowLastError() const
{
    LONG osError = static_cast<LONG>(GetLastError());
    ThrowError(CFileException::OsErrorToCause(osError), osError);
}

void CFile::ThrowError(int cause, LONG osError) const
{
    throw CFileException(cause, osError, m_path);
}

HANDLE CFile::CheckedHandle() const
{
    if (m_handle == INVALID_HANDLE_VALUE)
        ThrowError(CFileException::invalidFile, ERROR_INVALID_HANDLE);
    return m_handle;
}
