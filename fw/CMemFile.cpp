/*
 * Carries out file reads, writes and seeks on a byte vector with one position shared by them all.
 * The position may lie past the end: a read there gives nothing, and a write first fills the gap
 * with zeros.
 */
#include "fw/CMemFile.h"

#include <cstring>

CMemFile::CMemFile(std::vector<BYTE>&& data, const CString& path) : m_data(std::move(data))
{
    SetFilePath(path);
}

CMemFile::CMemFile(const void* data, size_t size)
{
    if (data && size > 0) {
        const BYTE* bytes = static_cast<const BYTE*>(data);
        m_data.assign(bytes, bytes + size);
    }
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // The comparison keeps the unsigned subtraction from wrapping when the position is past the
    // end. With 10 bytes, position 8 and count 5, two bytes are read.
    size_t available = m_position < m_data.size() ? m_data.size() - m_position : 0;
    size_t done = count < available ? count : available;
    if (done > 0)
        memcpy(buffer, m_data.data() + m_position, done);
    m_position += done;
    return static_cast<UINT>(done);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    // With 4 bytes, position 6 and count 2, the vector grows to 8 and bytes 4 and 5 become zero.
    if (m_position + count > m_data.size())
        m_data.resize(m_position + count);
    memcpy(m_data.data() + m_position, buffer, count);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    if (from == current)
        base = static_cast<LONGLONG>(m_position);
    else if (from == end)
        base = static_cast<LONGLONG>(m_data.size());
    // A value of from other than current or end counts from the start.
    LONGLONG target = base + offset;
    if (target < 0)
        ThrowError(CFileException::badSeek, ERROR_NEGATIVE_SEEK);
    m_position = static_cast<size_t>(target);
    return m_position;
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> data;
    data.swap(m_data);
    m_position = 0;
    return data;
}
