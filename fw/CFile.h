#pragma once
// CFile: a binary file on a Win32 handle.
//
// Errors: Open reports failure as FALSE and, when given one, fills a CFileException; the
// throwing constructor and every other operation that fails (also on a file that is not open)
// throw CFileException by value.
// Reading at the end of the file is no error: Read returns the bytes it got, 0 at the end.
// Writes go straight to the system; Flush commits them to the disk.

#include "fw/CFileException.h"
#include "fw/CString.h"

#include <windows.h>

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        // Without a share flag the file is opened for this handle alone.
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0040,
        shareDenyNone = 0x0080,
        modeCreate = 0x0100,      // create, or truncate an existing file...
        modeNoTruncate = 0x0200,  // ...unless this is given too: then open it as it is
        typeText = 0x0400,        // for CStdioFile
        typeBinary = 0x0800,      // for CStdioFile
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(LPCSTR path, UINT flags);   // throws CFileException when the file does not open
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCSTR path, UINT flags, CFileException* error = nullptr);
    virtual bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    virtual void Close();   // throws when the system reports a failure
    virtual void Abort();   // closes, ignoring every failure

    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();

    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

    // The full path given to Open, and its last component.
    const CString& GetFilePath() const { return m_path; }
    CString GetFileName() const;
    HANDLE GetHandle() const { return m_handle; }

protected:
    [[noreturn]] void ThrowLastError() const;
    [[noreturn]] void ThrowError(int cause, LONG osError) const;
    void SetFilePath(const CString& path) { m_path = path; }

private:
    HANDLE CheckedHandle() const;

    HANDLE m_handle = INVALID_HANDLE_VALUE;
    CString m_path;
};
