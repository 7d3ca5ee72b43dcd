#pragma once
// CArchive: the byte stream of documents, templates and clipboard records.
//
// Encoding: integers little-endian; CString as a length prefix and its ANSI bytes; CTime as the
// low 32 bits of its seconds, sign-extended when read back; counts as a WORD, or 0xFFFF and a
// DWORD. String length prefix:
//     below 255             1 byte
//     255 .. 65533          0xFF, then the length as a WORD
//     65534 and above       0xFF 0xFF 0xFF, then the length as a DWORD
// A reader also accepts the marker 0xFF 0xFE 0xFF before a prefix: the string then holds UTF-16
// units, which become ANSI text (code page of the system). Writers never produce it.
//
// Errors: a typed read (>>, ReadCount) that runs out of data, or data that makes no sense,
// throws CArchiveException by value; the file's own failures come through as CFileException.
// A length prefix larger than the data left fails at the end of the data, without reserving
// memory for the length it claims.
//
// For memory blocks (clipboard records), run the archive over a CMemFile. The archive buffers. Close (or Flush) before touching the file again: a storing archive then
// writes what it holds, and a loading archive puts the file position back after the last byte
// it handed out. The destructor flushes too, but swallows the failures that Close would report.

#include "fw/CString.h"
#include "fw/CTime.h"

#include <windows.h>

#include <vector>

class CDocument;
class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }

    void Flush();
    void Close();   // flushes and lets go of the file, which stays open

    // Raw bytes. Read returns how many it got, fewer only at the end of the data.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    void WriteCount(DWORD count);
    DWORD ReadCount();

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(int value);
    CArchive& operator<<(UINT value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(const CString& value);
    CArchive& operator<<(const CTime& value);

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(UINT& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(CString& value);
    CArchive& operator>>(CTime& value);

    // The document being read or written; readers of folder records enter items into it.
    CDocument* m_pDocument = nullptr;

private:
    void WriteUnsigned(DWORD value, UINT size);
    DWORD ReadUnsigned(UINT size);
    void WriteLength(DWORD length);
    DWORD ReadLength(bool& wide);
    CString ReadNarrow(DWORD length);
    CString ReadWide(DWORD length);
    void ReadExactly(void* buffer, UINT count);
    void CheckLoading() const;
    void CheckStoring() const;
    [[noreturn]] void Fail(int cause) const;

    CFile* m_file;
    bool m_loading;
    std::vector<BYTE> m_buffer;
    size_t m_next = 0;   // loading: next byte to hand out; storing: bytes held
    size_t m_end = 0;    // loading: bytes held
};
