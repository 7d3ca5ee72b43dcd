#pragma once
// CMemFile: a file held in memory, for archives over clipboard blocks and other byte buffers.
// It starts empty (to be written, then taken with GetData or Detach) or as a copy of given
// bytes (to be read). Writing past the end grows it. Errors are reported as by CFile.

#include "fw/CFile.h"

#include <vector>

class CMemFile : public CFile {
public:
    CMemFile() = default;
    CMemFile(const void* data, size_t size);
    // A file read whole into memory, taken without a copy: it reads as the file at path would, and
    // names that path in its errors.
    CMemFile(std::vector<BYTE>&& data, const CString& path);
    ~CMemFile() override = default;

    bool IsOpen() const override { return true; }
    void Close() override {}
    void Abort() override {}

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_data.size(); }
    void Flush() override {}

    const std::vector<BYTE>& GetData() const { return m_data; }
    std::vector<BYTE> Detach();   // takes the bytes and leaves the file empty

private:
    std::vector<BYTE> m_data;
    size_t m_position = 0;
};
